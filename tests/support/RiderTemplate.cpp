/*
 * Builds the level document in one pass: the floor lambda lays out places and, as it goes, appends
 * each occupant to the shared characters array, storing the entry's index in the place. The floors
 * must therefore be built before the final object copies that array.
 */
#include "support/RiderTemplate.h"

#include <algorithm>
#include <cctype>

namespace Liftwell::Testing {

std::string FloorGroup(int n) {
    // The groups wrap after twelve floors: floor 0 gives Group1, floor 11 Group12 and floor 12
    // Group1 again.
    return "Group" + std::to_string(n % 12 + 1);
}

nlohmann::ordered_json RiderLevelJson(
    const std::string& type, const nlohmann::ordered_json& rider,
    const std::vector<std::vector<std::string>>& floorTexts, int placesPerFloor,
    const std::function<nlohmann::ordered_json(int floor, const std::string& text)>& occupant) {
    using J = nlohmann::ordered_json;
    J characters = J::array();
    // Must be the first entry, as floor 0 refers to the rider by index 0.
    characters.push_back(rider);
    const float width = static_cast<float>(placesPerFloor);
    auto floor = [&](int index, const std::vector<std::string>& occupants, bool player) {
        J places = J::array();
        for (int p = 0; p < placesPerFloor; ++p) {
            // Centres the places on the part, one unit apart: three places stand at x = -1, 0 and
            // 1.
            J place = {{"position", {-width / 2 + 0.5f + static_cast<float>(p), 0, 0}},
                       {"character", nullptr}};
            if (player && p == 0) {
                // Texts beyond placesPerFloor are never read, so they get neither a place nor a
                // character entry.
                place["character"] = 0;
            } else if (!player && static_cast<size_t>(p) < occupants.size()) {
                // The size before the push is the index the new entry will have.
                place["character"] = characters.size();
                characters.push_back(occupant(index, occupants[static_cast<size_t>(p)]));
            }
            places.push_back(place);
        }
        // The part's inner edge stays at x = 1.3 for any width: three places put its centre at 1.5
        // + 1.3 = 2.8.
        return J{{"category", FloorGroup(index)},
                 {"position", {0, 2 * index, 0}},
                 {"parts", J::array({J{{"location", "Right"},
                                       {"position", {width / 2 + 1.3f, 0, 0}},
                                       {"width", width},
                                       {"places", places}}})}};
    };
    J floors = J::array();
    floors.push_back(floor(0, {}, true));
    for (size_t f = 0; f < floorTexts.size(); ++f)
        floors.push_back(floor(static_cast<int>(f) + 1, floorTexts[f], false));
    J cabin = {{"kind", type},
               {"side", "Left"},
               {"width", 2},
               {"position", {0, 0, 0}},
               {"places", J::array({J{{"position", {-0.5, 0, 0}}, {"character", nullptr}},
                                    J{{"position", {0.5, 0, 0}}, {"character", nullptr}}})}};
    std::string name = type;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return J{
        {"Id", 1},
        {"Name", name + "-test"},
        {"Type", type},
        {"ElevatorSide", "Left"},
        {"Floors", static_cast<int>(floors.size())},
        {"MaxSteps", -1},
        {"Template", {{"characters", characters}, {"floors", floors}, {"elevators", J::array({cabin})}}}};
}

}  // namespace Liftwell::Testing
