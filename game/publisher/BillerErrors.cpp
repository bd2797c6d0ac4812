/*
 * Converts between error values and their names by searching one table in both directions. An
 * unlisted value reads as UNKNOWN_ERROR, while an unlisted name gives an empty optional, so
 * callers can tell a bad name from the name UNKNOWN_ERROR.
 */
#include "game/publisher/BillerErrors.h"

#include <array>
#include <utility>

namespace Halvex::Publisher {

namespace {
// A new enumerator needs a row here, a larger array size and its name in BillerErrorsNames, which
// repeats the list by hand.
constexpr std::array<std::pair<BillerErrors, std::string_view>, 6> kNames = {{
    {BillerErrors::NO_ERROR, "NO_ERROR"},
    {BillerErrors::BILLING_UNAVAILABLE, "BILLING_UNAVAILABLE"},
    {BillerErrors::SERVICE_DISCONNECTED, "SERVICE_DISCONNECTED"},
    {BillerErrors::NETWORK_ERROR, "NETWORK_ERROR"},
    {BillerErrors::PRODUCTS_NOT_FOUND, "PRODUCTS_NOT_FOUND"},
    {BillerErrors::UNKNOWN_ERROR, "UNKNOWN_ERROR"},
}};
}  // namespace

std::string_view ToString(BillerErrors error) {
    for (const auto& [value, name] : kNames)
        if (value == error) return name;
    return "UNKNOWN_ERROR";
}

std::optional<BillerErrors> ParseBillerErrors(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

std::string_view BillerErrorsNames() {
    return "NO_ERROR, BILLING_UNAVAILABLE, SERVICE_DISCONNECTED, NETWORK_ERROR, PRODUCTS_NOT_FOUND, "
           "UNKNOWN_ERROR";
}

}  // namespace Halvex::Publisher
