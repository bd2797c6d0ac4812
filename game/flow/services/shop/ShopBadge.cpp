#include "game/flow/services/shop/ShopBadge.h"

#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

bool ShopBadge::OnLevelContinued(ShopStorer& shop, const DataStorer& data) {
    const int32_t impressions = shop.NumberOfIndicatorImpressions();
    bool due = false;
    if (impressions == 0) {
        // At least, not exactly, level 1: a player who skipped past the first level still gets
        // the first invitation instead of none ever.
        due = data.CurrentBasicLevel() >= 1;
    } else if (impressions >= 1 && impressions < MaxImpressions) {
        due = data.Money() >= MoneyThresholds[static_cast<size_t>(impressions - 1)];
    }
    if (!due) return false;
    shop.SetIsShowNotification(true);
    shop.SetNumberOfIndicatorImpressions(impressions + 1);
    return true;
}

}  // namespace Halvex::Core
