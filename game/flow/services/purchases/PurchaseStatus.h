#pragma once
// PurchaseStatus: whether the player owns an IAPItem. NA means "not known" (UpdateItem keeps the
// status it had).

namespace Halvex::Core {

enum class PurchaseStatus { NA = 0, Purchased = 1, NotPurchased = 2 };

}  // namespace Halvex::Core
