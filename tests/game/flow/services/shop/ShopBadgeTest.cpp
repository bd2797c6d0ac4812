/*
 * Checks when continuing after a level raises the shop's notification flag.
 * ShopBadge::OnLevelContinued weighs the current level, the money and the number of invitations
 * already shown; when one is due it returns true, sets the flag and raises the count by one. The
 * tests write that state straight into the two records, make the call and compare all three
 * results.
 */
#include "game/flow/services/shop/ShopBadge.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {
namespace {

class ShopBadgeTest : public ::testing::Test {
protected:
    // Declared before _shop because members are built in declaration order and ShopStorer refuses
    // a null catalogue.
    std::shared_ptr<ShopSettings> _settings = std::make_shared<ShopSettings>();
    ShopStorer _shop{_settings};
    DataStorer _data;
};

TEST_F(ShopBadgeTest, OneThresholdPerContinue) {
    struct Case {
        int32_t Impressions, Level, Money;
        bool Due;
    };
    // After the first invitation the next one costs 500 coins for each already shown: with 2
    // shown, 999 is too little and 1000 is enough. With none shown, the level alone decides.
    const Case cases[] = {
        {0, 0, 5000, false},                   // the first level is not finished yet
        {0, 1, 0, true},     {0, 3, 0, true},  // skipped past level 1: still invited once
        {1, 4, 499, false},  {1, 4, 500, true},   {2, 4, 999, false},
        {2, 4, 1000, true},  {3, 4, 1499, false}, {3, 4, 1500, true},
        {4, 4, 1999, false}, {4, 4, 2000, true},  {5, 4, 100000, false},  // every invitation has been shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "impressions " << c.Impressions << ", level " << c.Level << ", money " << c.Money);
        // The records are shared by all cases, so the flag a due case raised must be cleared
        // before the next one.
        _shop.SetIsShowNotification(false);
        _shop.SetNumberOfIndicatorImpressions(c.Impressions);
        _data.SetCurrentBasicLevel(c.Level);
        _data.SetMoney(c.Money);
        EXPECT_EQ(ShopBadge::OnLevelContinued(_shop, _data), c.Due);
        EXPECT_EQ(_shop.IsShowNotification(), c.Due);
        EXPECT_EQ(_shop.NumberOfIndicatorImpressions(), c.Impressions + (c.Due ? 1 : 0));
    }
}

TEST_F(ShopBadgeTest, ARichPlayerPassesOneThresholdAtEachOfTwoContinues) {
    _data.SetCurrentBasicLevel(7);
    _data.SetMoney(2000);
    _shop.SetNumberOfIndicatorImpressions(1);

    // 2000 coins cover the thresholds of 500 and 1000 together, yet one call moves the count by
    // just one, from 1 to 2.
    EXPECT_TRUE(ShopBadge::OnLevelContinued(_shop, _data));
    EXPECT_TRUE(_shop.IsShowNotification());
    EXPECT_EQ(_shop.NumberOfIndicatorImpressions(), 2);

    _shop.SetIsShowNotification(false);  // the player opened the shop
    EXPECT_TRUE(ShopBadge::OnLevelContinued(_shop, _data));
    EXPECT_TRUE(_shop.IsShowNotification());
    EXPECT_EQ(_shop.NumberOfIndicatorImpressions(), 3);
}

}  // namespace
}  // namespace Halvex::Core
