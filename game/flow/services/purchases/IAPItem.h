#pragma once
// IAPItem: one product of the purchase catalogue with what the store said about it. Value type;
// the catalogue's items are owned by IAPManager.

#include <string>

#include "game/flow/services/purchases/ItemType.h"
#include "game/flow/services/purchases/PurchaseStatus.h"

namespace Halvex::Core {

struct IAPItem {
    std::string Id;
    std::string Name;
    double Price = 0;
    std::string ISOCurrencySymbol;
    std::string PriceString = "NA";
    ItemType Type = ItemType::NA;
    PurchaseStatus Status = PurchaseStatus::NA;

    // Takes the store's answer: an empty ISO code keeps the one held, a status of NA keeps the
    // status; then PriceString becomes the price with two decimals, a space and the currency's
    // symbol ("3.49 $", "2.99 €").
    void UpdateItem(ItemType itemType, double itemPrice, const std::string& isoCurrencySymbol,
                    PurchaseStatus purchaseStatus);
};

}  // namespace Halvex::Core
