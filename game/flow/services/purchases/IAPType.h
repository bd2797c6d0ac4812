#pragma once
// IAPType: where a purchase offer was shown, as the purchase analytics report it.

namespace Halvex::Core {

enum class IAPType { Store = 0, NoAdsPopup = 1, PremiumPopup = 2 };

}  // namespace Halvex::Core
