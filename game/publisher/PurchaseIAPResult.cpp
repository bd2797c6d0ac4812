/*
 * Turns purchase result codes into their names and back; parsing compares with the text from
 * ToString, so both directions share one spelling.
 */
#include "game/publisher/PurchaseIAPResult.h"

namespace Halvex::Publisher {

std::string_view ToString(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Success:
            return "Success";
        case PurchaseResult::Cancelled:
            return "Cancelled";
        case PurchaseResult::Failed:
            return "Failed";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return "Failed";
}

std::optional<PurchaseResult> ParsePurchaseResult(std::string_view name) {
    for (PurchaseResult r : {PurchaseResult::Success, PurchaseResult::Cancelled, PurchaseResult::Failed})
        if (ToString(r) == name) return r;
    return std::nullopt;
}

}  // namespace Halvex::Publisher
