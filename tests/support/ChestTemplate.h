#pragma once
// ChestTemplate: the text of a small chest level file for tests: the key bearer on the first floor
// (place 0, nearest the shaft) with a key of KeyCategory, each floor above with its chests from the
// shaft outwards, a cabin of two places on the left. A chest is written "3" (a Group3 lock that
// keeps the key, 10 coins) or "3>5" (a Group3 lock handing over a Group5 key); "3>5:40" sets the
// coins. Json() gives the document to break for bad-input tests.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Liftwell::Testing {

struct ChestTemplate {
    int KeyCategory = 3;
    std::vector<std::vector<std::string>> Floors;  // floors 1, 2, …: the chests of each
    int PlacesPerFloor = 3;

    nlohmann::ordered_json Json() const;
    std::string Text() const { return Json().dump(); }
};

}  // namespace Liftwell::Testing
