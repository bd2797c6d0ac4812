/*
 * Writes a tower level document by giving RiderLevelJson the player's entry and a callback that
 * turns each enemy text into an entry.
 */
#include "support/TowerTemplate.h"

#include "support/RiderTemplate.h"

namespace Liftwell::Testing {

namespace {
std::string WeaponOf(const std::string& enemy) {
    // back() on an empty string is undefined, so a space stands in and leads to the default.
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
    const nlohmann::ordered_json player = {
        {"kind", "ArmedPlayer"}, {"category", "Group1"}, {"level", PlayerLevel}, {"weapon", PlayerWeapon}};
    return RiderLevelJson("Tower", player, Floors, PlacesPerFloor, [](int floor, const std::string& enemy) {
        // stoi stops at the first non-digit, so "12g" gives level 12; a text without a leading
        // number throws.
        return nlohmann::ordered_json{{"kind", "ArmedEnemy"},
                                      {"category", FloorGroup(floor)},
                                      {"level", std::stoi(enemy)},
                                      {"weapon", WeaponOf(enemy)}};
    });
}

}  // namespace Liftwell::Testing
