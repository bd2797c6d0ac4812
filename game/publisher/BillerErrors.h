#pragma once
// BillerErrors: how the store's start-up ended, as the billing-ready event reports it. NO_ERROR is
// success; the others name why purchases are unavailable this run. A plain enumeration.

#include <optional>
#include <string_view>

namespace Halvex::Publisher {

enum class BillerErrors {
    NO_ERROR = 0,
    BILLING_UNAVAILABLE = 1,
    SERVICE_DISCONNECTED = 2,
    NETWORK_ERROR = 3,
    PRODUCTS_NOT_FOUND = 4,
    UNKNOWN_ERROR = 5,
};

// The value's name as written in logs and settings ("NETWORK_ERROR").
std::string_view ToString(BillerErrors error);
std::optional<BillerErrors> ParseBillerErrors(std::string_view name);
// "NO_ERROR, BILLING_UNAVAILABLE, ..." for messages that list the accepted names.
std::string_view BillerErrorsNames();

}  // namespace Halvex::Publisher
