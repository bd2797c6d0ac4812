#pragma once
// IAPButtonID: which button led to a purchase offer, sent by number in the purchase analytics.

namespace Halvex::Core {

enum class IAPButtonID { Null = 0, Store = 1, NoAds = 2 };

}  // namespace Halvex::Core
