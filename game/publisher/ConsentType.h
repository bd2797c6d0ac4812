#pragma once
// ConsentType: the player's advertising consent as the privacy settings report it (UA: under age,
// NPA: non-personalised ads, PA: personalised ads, NE: consent not required, UNKNOWN: not asked).
// A plain enumeration; the numbers are the library's.

#include <optional>
#include <string_view>

namespace Halvex::Publisher {

enum class ConsentType { UA = 0, NPA = 1, PA = 2, NE = 3, UNKNOWN = 4 };

std::string_view ToString(ConsentType consent);
std::optional<ConsentType> ParseConsentType(std::string_view name);

}  // namespace Halvex::Publisher
