/*
 * Writes the store's answer into a catalogue item and rebuilds its displayed price.
 */
#include "game/flow/services/purchases/IAPItem.h"

#include <fmt/format.h>

#include "game/flow/services/purchases/IAPManager.h"

namespace Halvex::Core {

void IAPItem::UpdateItem(ItemType itemType, double itemPrice, const std::string& isoCurrencySymbol,
                         PurchaseStatus purchaseStatus) {
    Price = itemPrice;
    Type = itemType;
    if (!isoCurrencySymbol.empty()) ISOCurrencySymbol = isoCurrencySymbol;
    if (purchaseStatus != PurchaseStatus::NA) Status = purchaseStatus;
    // Formatted last, from the code now held, so an empty incoming code still gets a symbol: 3.49
    // with "USD" held gives "3.49 $".
    PriceString = fmt::format("{:.2f} {}", Price, IAPManager::GetCurrencySymbol(ISOCurrencySymbol));
}

}  // namespace Halvex::Core
