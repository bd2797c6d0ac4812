/*
 * Turns short chest strings and a few numbers into the JSON of a chest level with one empty
 * two-place cabin. All characters go into one list and places refer to them by index; the player
 * is entry 0, on a floor of its own below the chest floors. Building the floors also fills that
 * list, so the result is put together last.
 */
#include "support/ChestTemplate.h"

namespace Liftwell::Testing {

namespace {
using J = nlohmann::ordered_json;

// "3>5:40" -> a Group3 lock, a Group5 key handed over, 40 coins.
J ChestEntry(const std::string& text) {
    int lock = 0, next = 0, coins = 10;
    const size_t arrow = text.find('>'), colon = text.find(':');
    // A missing mark is npos, the largest value, so the smaller position ends the lock number, or
    // the whole text does. Text that does not start with a number makes stoi throw.
    lock = std::stoi(text.substr(0, std::min(arrow, colon)));
    // With no colon the length comes out huge and substr stops at the end, so "3>5" still gives 5.
    if (arrow != std::string::npos) next = std::stoi(text.substr(arrow + 1, colon - arrow - 1));
    if (colon != std::string::npos) coins = std::stoi(text.substr(colon + 1));
    return {{"kind", "Chest"},
            {"category", "Group" + std::to_string(lock)},
            {"nextCategory", next ? "Group" + std::to_string(next) : std::string("Unknown")},
            {"reward", {{"Type", "Money"}, {"Value", coins}}}};
}
}  // namespace

nlohmann::ordered_json ChestTemplate::Json() const {
    J characters = J::array();
    characters.push_back({{"kind", "ChestPlayer"}, {"category", "Group" + std::to_string(KeyCategory)}});
    const float width = static_cast<float>(PlacesPerFloor);
    auto floor = [&](int index, const std::vector<std::string>& chests, bool player) {
        J places = J::array();
        // Places are one unit apart and centred: four of them sit at -1.5, -0.5, 0.5 and 1.5.
        // Chests beyond PlacesPerFloor are left out, and spare places stay null.
        for (int p = 0; p < PlacesPerFloor; ++p) {
            J place = {{"position", {-width / 2 + 0.5f + static_cast<float>(p), 0, 0}},
                       {"character", nullptr}};
            if (player && p == 0) {
                place["character"] = 0;
            } else if (!player && static_cast<size_t>(p) < chests.size()) {
                // The size before the push is the index the new chest will get.
                place["character"] = characters.size();
                characters.push_back(ChestEntry(chests[static_cast<size_t>(p)]));
            }
            places.push_back(place);
        }
        // Categories repeat after twelve floors: index 11 gives Group12 and index 12 Group1 again.
        return J{{"category", "Group" + std::to_string(index % 12 + 1)},
                 {"position", {0, 2 * index, 0}},
                 {"parts", J::array({J{{"location", "Right"},
                                       {"position", {width / 2 + 1.3f, 0, 0}},
                                       {"width", width},
                                       {"places", places}}})}};
    };
    J floors = J::array();
    floors.push_back(floor(0, {}, true));
    for (size_t f = 0; f < Floors.size(); ++f)
        floors.push_back(floor(static_cast<int>(f) + 1, Floors[f], false));
    J cabin = {{"kind", "Chest"},
               {"side", "Left"},
               {"width", 2},
               {"position", {0, 0, 0}},
               {"places", J::array({J{{"position", {-0.5, 0, 0}}, {"character", nullptr}},
                                    J{{"position", {0.5, 0, 0}}, {"character", nullptr}}})}};
    return J{
        {"Id", 1},
        {"Name", "chest-test"},
        {"Type", "Chest"},
        {"ElevatorSide", "Left"},
        {"Floors", static_cast<int>(floors.size())},
        {"MaxSteps", -1},
        {"Template", {{"characters", characters}, {"floors", floors}, {"elevators", J::array({cabin})}}}};
}

}  // namespace Liftwell::Testing
