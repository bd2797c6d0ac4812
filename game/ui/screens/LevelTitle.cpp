/*
 * Formats zero-based indices as one-based titles padded to two digits, with Level and Stage both
 * going through Numbered.
 */
#include "game/ui/screens/LevelTitle.h"

#include <fmt/format.h>

namespace Halvex::FrameworkUI::HyperCasual {

std::string LevelTitle::Level(int index) {
    return Numbered("LEVEL", index);
}

std::string LevelTitle::Stage(int index) {
    return Numbered("STAGE", index);
}

std::string LevelTitle::Numbered(const char* word, int index) {
    int number = index + 1;
    // Index 8 gives 9 and so "09", while index 99 gives "100" with no padding.
    return number < 10 ? fmt::format("{} 0{}", word, number) : fmt::format("{} {}", word, number);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
