/*
 * Builds the level document in memory from the template's fields. Characters form one flat list
 * and places refer to them by index, so the floor lambda both appends to that list and returns the
 * floor; the root object is put together last, when the list is complete. The player is added
 * first because the first floor refers to index 0.
 */
#include "support/TowerTemplate.h"

namespace Liftwell::Testing {

namespace {
// The last character picks the weapon: "5g" gives Gun, while the digit in "5" falls to Melee. The
// blank keeps back() from being called on an empty string.
std::string WeaponOf(const std::string& enemy) {
    switch (enemy.empty() ? ' ' : enemy.back()) {
        case 'g':
            return "Gun";
        case 'm':
            return "MachineGun";
        case 'f':
            return "Flamethrower";
        default:
            return "Melee";
    }
}
}  // namespace

nlohmann::ordered_json TowerTemplate::Json() const {
    using J = nlohmann::ordered_json;
    J characters = J::array();
    characters.push_back(
        {{"kind", "ArmedPlayer"}, {"category", "Group1"}, {"level", PlayerLevel}, {"weapon", PlayerWeapon}});
    const float width = static_cast<float>(PlacesPerFloor);
    auto floor = [&](int index, const std::vector<std::string>& occupants, bool player) {
        J places = J::array();
        for (int p = 0; p < PlacesPerFloor; ++p) {
            J place = {{"position", {-width / 2 + 0.5f + static_cast<float>(p), 0, 0}},
                       {"character", nullptr}};
            if (player && p == 0) {
                place["character"] = 0;
            } else if (!player && static_cast<size_t>(p) < occupants.size()) {
                // Read before the push, so it is the new entry's own index: with just the player
                // listed, the first enemy gets 1.
                place["character"] = characters.size();
                // Groups wrap after twelve: floor 11 is Group12, floor 12 Group1 again. stoi stops
                // at the weapon letter, so "5g" gives level 5; text without a leading number
                // throws.
                characters.push_back({{"kind", "ArmedEnemy"},
                                      {"category", "Group" + std::to_string(index % 12 + 1)},
                                      {"level", std::stoi(occupants[static_cast<size_t>(p)])},
                                      {"weapon", WeaponOf(occupants[static_cast<size_t>(p)])}});
            }
            places.push_back(place);
        }
        // With three places the part's centre is at x = 2.8 and its left edge at 1.3, clear of the
        // cabin, which ends at 1.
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
    J cabin = {{"kind", "Tower"},
               {"side", "Left"},
               {"width", 2},
               {"position", {0, 0, 0}},
               {"places", J::array({J{{"position", {-0.5, 0, 0}}, {"character", nullptr}},
                                    J{{"position", {0.5, 0, 0}}, {"character", nullptr}}})}};
    return J{
        {"Id", 1},
        {"Name", "tower-test"},
        {"Type", "Tower"},
        {"ElevatorSide", "Left"},
        {"Floors", static_cast<int>(floors.size())},
        {"MaxSteps", -1},
        {"Template", {{"characters", characters}, {"floors", floors}, {"elevators", J::array({cabin})}}}};
}

}  // namespace Liftwell::Testing
