#pragma once
// TowerTemplate: the text of a small tower level file for tests: the player on the first floor
// (place 0, nearest the shaft), each floor above with its enemies from the shaft outwards, a cabin
// of two places on the left. Enemies are written "5" (a melee enemy of level 5) or "5g", "5m",
// "5f" (gun, machine gun, flamethrower). Json() gives the document to break for bad-input tests.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Liftwell::Testing {

struct TowerTemplate {
    int PlayerLevel = 5;
    std::string PlayerWeapon = "Melee";
    std::vector<std::vector<std::string>> Floors;  // floors 1, 2, …: the enemies of each
    int PlacesPerFloor = 3;

    nlohmann::ordered_json Json() const;
    std::string Text() const { return Json().dump(); }
};

}  // namespace Liftwell::Testing
