#pragma once
// LevelTitle: the level numbers a player reads. Indices are zero-based, the player sees index + 1,
// with a leading "0" below 10: index 6 reads "LEVEL 07", index 9 "LEVEL 10"; tournament stages read
// "STAGE 03"; bonus levels "EXTRA LEVEL". Plain functions.

#include <string>

namespace Halvex::FrameworkUI::HyperCasual {

struct LevelTitle {
    static constexpr const char* Extra = "EXTRA LEVEL";

    static std::string Level(int index);
    static std::string Stage(int index);
    // "LEVEL 07" (or "STAGE …") with an explicit word.
    static std::string Numbered(const char* word, int index);
};

}  // namespace Halvex::FrameworkUI::HyperCasual
