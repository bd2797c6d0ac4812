/*
 * Turns background patterns into the names shop content uses and back, with ToString as the single
 * table both directions read.
 */
#include "game/flow/services/shop/ShopBackgroundLook.h"

namespace Halvex::Core {

const char* ToString(BackgroundPattern pattern) {
    switch (pattern) {
        case BackgroundPattern::None:
            return "None";
        case BackgroundPattern::Dots:
            return "Dots";
        case BackgroundPattern::Stripes:
            return "Stripes";
        case BackgroundPattern::Clouds:
            return "Clouds";
        case BackgroundPattern::Hills:
            return "Hills";
        case BackgroundPattern::Stars:
            return "Stars";
        case BackgroundPattern::Waves:
            return "Waves";
    }
    // Reached only by a value outside the enum; "?" reads back as nullopt.
    return "?";
}

// The match is exact, so "dots" gives nullopt. A new pattern must join this list as well, or it
// has a name but cannot be read.
std::optional<BackgroundPattern> BackgroundPatternFromName(std::string_view name) {
    for (BackgroundPattern p : {BackgroundPattern::None, BackgroundPattern::Dots, BackgroundPattern::Stripes,
                                BackgroundPattern::Clouds, BackgroundPattern::Hills, BackgroundPattern::Stars,
                                BackgroundPattern::Waves})
        if (name == ToString(p)) return p;
    return std::nullopt;
}

}  // namespace Halvex::Core
