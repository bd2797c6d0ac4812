/*
 * Converts a PartLocation to its name and back. The lookup compares with ToString's own output, so
 * both directions share one spelling; matching is case-sensitive.
 */
#include "game/flow/content/PartLocation.h"

namespace Halvex::Core {

const char* ToString(PartLocation value) {
    switch (value) {
        case PartLocation::Left:
            return "Left";
        case PartLocation::Right:
            return "Right";
    }
    return "?";
}

std::optional<PartLocation> PartLocationFromName(std::string_view name) {
    // A new location must be added to this list as well as to ToString, or its name will not be
    // found.
    for (PartLocation v : {PartLocation::Left, PartLocation::Right})
        if (name == ToString(v)) return v;
    return std::nullopt;
}

}  // namespace Halvex::Core
