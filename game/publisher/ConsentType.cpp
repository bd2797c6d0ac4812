/*
 * Converts consent values to names and back. Parsing compares the name with ToString of each
 * listed value, so a value left out of that list cannot be parsed.
 */
#include "game/publisher/ConsentType.h"

namespace Halvex::Publisher {

std::string_view ToString(ConsentType consent) {
    switch (consent) {
        case ConsentType::UA:
            return "UA";
        case ConsentType::NPA:
            return "NPA";
        case ConsentType::PA:
            return "PA";
        case ConsentType::NE:
            return "NE";
        case ConsentType::UNKNOWN:
            return "UNKNOWN";
    }
    // Reached by a number outside the enumerators, such as one cast from an integer.
    return "UNKNOWN";
}

std::optional<ConsentType> ParseConsentType(std::string_view name) {
    for (ConsentType c :
         {ConsentType::UA, ConsentType::NPA, ConsentType::PA, ConsentType::NE, ConsentType::UNKNOWN})
        if (ToString(c) == name) return c;
    return std::nullopt;
}

}  // namespace Halvex::Publisher
