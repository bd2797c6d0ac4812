#pragma once
// ItemType: what kind of store product an IAPItem is. NA until the store has answered.

namespace Halvex::Core {

enum class ItemType { Consumable = 0, NonConsumable = 1, Subscription = 2, NA = 3 };

}  // namespace Halvex::Core
