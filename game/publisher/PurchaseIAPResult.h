#pragma once
// PurchaseIAPResult: the outcome of one purchase as the billing reports it: the result code and
// the product's identifier. A value type; PurchaseResult is its result code.

#include <optional>
#include <string>
#include <string_view>

namespace Halvex::Publisher {

enum class PurchaseResult {
    Success = 0,
    Cancelled = 1,  // the player declined the confirm step
    Failed = 2,     // the store refused (not ready, unknown product, a purchase already open)
};

std::string_view ToString(PurchaseResult result);
std::optional<PurchaseResult> ParsePurchaseResult(std::string_view name);

struct PurchaseIAPResult {
    PurchaseResult Result = PurchaseResult::Failed;
    std::string Id;
};

}  // namespace Halvex::Publisher
