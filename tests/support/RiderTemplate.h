#pragma once
// RiderTemplate: the level document the tower and chest test templates share: the rider on the
// first floor (place 0, nearest the shaft), each floor above with its occupants from the shaft
// outwards, a cabin of two places on the left.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Liftwell::Testing {

// "Group<n % 12 + 1>": floor n's category.
std::string FloorGroup(int n);

// `type` is the level's type and its cabin's kind ("Tower"); the level is named "<type>-test" in
// lower case. `floors[f]` lists the occupants of floor f + 1 as texts; `occupant` writes the entry
// of one that finds a place (floor index, text).
nlohmann::ordered_json RiderLevelJson(
    const std::string& type, const nlohmann::ordered_json& rider,
    const std::vector<std::vector<std::string>>& floors, int placesPerFloor,
    const std::function<nlohmann::ordered_json(int floor, const std::string& text)>& occupant);

}  // namespace Liftwell::Testing
