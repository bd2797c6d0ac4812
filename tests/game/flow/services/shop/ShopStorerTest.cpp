/*
 * Checks the saved shop record: what is selected, opened and bought, and how that is written, read
 * back and matched against the catalogue. Load takes the stored text from a key-value store and
 * falls back to a fresh record made from the catalogue when there is none or it cannot be read.
 * Opening and buying keep separate lists, and the queries for what can be bought or is still
 * closed combine those lists with the catalogue's order. The tests use a small catalogue and an
 * in-memory store, and watch the log to see whether a load passed quietly.
 */
#include "game/flow/services/shop/ShopStorer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace Halvex::Core {
namespace {

using Engine::CaptureLog;
using Engine::LogLevel;
using Ids = std::vector<int32_t>;

// The two properties in which the catalogue elements of these tests differ.
struct Entry {
    int32_t Id;
    bool IsOpen;
};

// Keeps the entries in the order given, because the ready-to-buy and closed lists follow catalogue
// order. The id goes into each name, so a test can tell from the name which element it got.
std::shared_ptr<ShopSettings> Catalogue(const std::vector<Entry>& skins,
                                        const std::vector<Entry>& backgrounds) {
    auto settings = std::make_shared<ShopSettings>();
    for (const Entry& e : skins) {
        ShopElement skin;
        skin.Id = e.Id;
        skin.Name = "skin " + std::to_string(e.Id);
        skin.IsOpen = e.IsOpen;
        settings->Skins.push_back(skin);
    }
    for (const Entry& e : backgrounds) {
        ShopElement background;
        background.Id = e.Id;
        background.Name = "background " + std::to_string(e.Id);
        background.Type = ShopElementType::Background;
        background.IsOpen = e.IsOpen;
        settings->Backgrounds.push_back(background);
    }
    return settings;
}

// Reduces elements to their ids in the same order, so a failed comparison prints short lists of
// numbers.
Ids IdsOf(const std::vector<ShopElement>& elements) {
    Ids ids;
    for (const ShopElement& e : elements) ids.push_back(e.Id);
    return ids;
}

class ShopStorerTest : public ::testing::Test {
protected:
    // Reads whatever _records holds at that moment; a test that wants a saved game writes the text
    // first.
    std::unique_ptr<ShopStorer> Load() { return ShopStorer::Load(_records, _settings); }

    // Skins 0, 1 open and 2 closed; backgrounds 0 open, 5 closed, 3 open, 4 closed.
    std::shared_ptr<ShopSettings> _settings =
        Catalogue({{0, true}, {1, true}, {2, false}}, {{0, true}, {5, false}, {3, true}, {4, false}});
    Engine::MemoryKeyValueStore _records;
};

TEST_F(ShopStorerTest, AFreshRecordSelectsAndOwnsTheFirstElementsAndOpensWhatTheCatalogueOpens) {
    CaptureLog log;
    auto shop = Load();
    // Spelled out rather than taken from StoreKey: records are found by this key and read by the
    // member names below, so a renamed one would lose what was saved earlier.
    EXPECT_STREQ(shop->Key(), "shopStorerPlayerPrefs");
    EXPECT_EQ(
        shop->ToStoredText(),
        R"({"_currentSkinId":0,"_currentBackgroundId":0,"_isShowNotification":false,)"
        R"("_numberOfIndicatorImpressions":0,"OpenedSkins":[0,1],"BoughtSkins":[0],"OpenedWeapons":[0,3],)"
        R"("BoughtBackgrounds":[0]})");
    // The record refers to the catalogue it was given and holds no copy.
    EXPECT_EQ(&shop->Settings(), _settings.get());
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(ShopStorerTest, AFreshRecordOwnsSkinZeroEvenWhenTheCatalogueDoesNotOpenIt) {
    auto shop = std::make_unique<ShopStorer>(Catalogue({{0, false}, {1, true}}, {{0, false}}));
    // Owning and opening are separate: skin 0 is bought from the start, but the opened list takes
    // in just what the catalogue marks as open, here skin 1.
    EXPECT_EQ(shop->GetBoughtSkins(), Ids{0});
    EXPECT_EQ(shop->GetOpenedSkins(), Ids{1});
    EXPECT_EQ(shop->GetBoughtBackgrounds(), Ids{0});
    EXPECT_EQ(shop->GetOpenedBackgrounds(), Ids{});
}

TEST_F(ShopStorerTest, EveryFieldSurvivesASaveAndALoad) {
    ShopStorer shop(_settings);
    shop.SetCurrentSkinId(2);
    shop.SetCurrentBackgroundId(3);
    shop.SetIsShowNotification(true);
    shop.SetNumberOfIndicatorImpressions(4);
    shop.OpenSkin(2);
    shop.BuySkin(2);
    shop.OpenBackground(5);
    shop.BuyBackground(3);
    // New ids go to the end of their list, so background 5 follows 3. The opened backgrounds are
    // stored under the member name OpenedWeapons.
    const std::string text = shop.ToStoredText();
    EXPECT_EQ(text, R"({"_currentSkinId":2,"_currentBackgroundId":3,"_isShowNotification":true,)"
                    R"("_numberOfIndicatorImpressions":4,"OpenedSkins":[0,1,2],"BoughtSkins":[0,2],)"
                    R"("OpenedWeapons":[0,3,5],"BoughtBackgrounds":[0,3]})");

    _records.WriteText(ShopStorer::StoreKey, text);
    CaptureLog log;
    auto loaded = Load();
    // Comparing the whole text again covers every field at once, including those without a check
    // of their own below.
    EXPECT_EQ(loaded->ToStoredText(), text);
    EXPECT_EQ(loaded->CurrentSkinId(), 2);
    EXPECT_TRUE(loaded->IsShowNotification());
    EXPECT_EQ(&loaded->Settings(), _settings.get());
    // Skin 2 and background 3 are both in the catalogue, so the load has nothing to warn about.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(ShopStorerTest, OpeningOrBuyingTwiceKeepsOneEntryAndNotifiesBothTimes) {
    struct Case {
        const char* Name;
        std::function<void(ShopStorer&, int32_t)> Add;
        // The lambdas for this state their return type as const Ids&. Without it they would return
        // a copy, and the reference std::function hands on would point to a destroyed temporary.
        std::function<const Ids&(const ShopStorer&)> List;
        Ids Expected;
    };
    // In the background cases id 2 is not in the catalogue and is added all the same: these calls
    // do not check ids. It lands behind 3, which shows that the lists are not sorted.
    const Case cases[] = {
        {"OpenSkin",
         [](ShopStorer& s, int32_t id) { s.OpenSkin(id); },
         [](const ShopStorer& s) -> const Ids& { return s.GetOpenedSkins(); },
         {0, 1, 2}},
        {"BuySkin",
         [](ShopStorer& s, int32_t id) { s.BuySkin(id); },
         [](const ShopStorer& s) -> const Ids& { return s.GetBoughtSkins(); },
         {0, 2}},
        {"OpenBackground",
         [](ShopStorer& s, int32_t id) { s.OpenBackground(id); },
         [](const ShopStorer& s) -> const Ids& { return s.GetOpenedBackgrounds(); },
         {0, 3, 2}},
        {"BuyBackground",
         [](ShopStorer& s, int32_t id) { s.BuyBackground(id); },
         [](const ShopStorer& s) -> const Ids& { return s.GetBoughtBackgrounds(); },
         {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new record for each case, since the four methods would otherwise build on each other's
        // lists.
        ShopStorer shop(_settings);
        std::vector<ShopStorer*> senders;
        shop.OnDataChanged.Subscribe([&](ShopStorer* sender) { senders.push_back(sender); });
        c.Add(shop, 2);
        c.Add(shop, 2);
        EXPECT_EQ(c.List(shop), c.Expected);
        // The second call changes no list but still notifies, and both times the sender is the
        // record itself.
        EXPECT_EQ(senders, (std::vector<ShopStorer*>{&shop, &shop}));
    }
}

TEST_F(ShopStorerTest, ReadyToBuyAreTheOpenedSkinsNotOwnedInCatalogueOrder) {
    ShopStorer shop(_settings);
    // Skins 0 and 1 are open and 0 is owned, which leaves 1.
    EXPECT_EQ(IdsOf(shop.GetReadyToBuy()), Ids{1});
    shop.OpenSkin(2);
    EXPECT_EQ(IdsOf(shop.GetReadyToBuy()), (Ids{1, 2}));
    shop.BuySkin(1);
    EXPECT_EQ(IdsOf(shop.GetReadyToBuy()), Ids{2});
    shop.BuySkin(7);  // owned without being opened: never ready to buy
    shop.BuySkin(2);
    // Skins 1 and 2 are now bought as well, so every opened skin is owned. Skin 7 has no influence
    // on the result.
    EXPECT_TRUE(shop.GetReadyToBuy().empty());
}

TEST_F(ShopStorerTest, ClosedBackgroundsFollowTheCatalogueUntilEveryOneIsOpened) {
    ShopStorer shop(_settings);
    // The methods named after weapons work on the backgrounds. The result is 5 before 4 because
    // the catalogue lists them that way, so the first closed one is not the one with the lowest
    // id.
    EXPECT_EQ(IdsOf(shop.GetClosedWeapons()), (Ids{5, 4}));
    EXPECT_EQ(shop.GetFirstClosedWeaponId(), 5);
    EXPECT_EQ(shop.GetFirstClosedWeapon().Name, "background 5");

    shop.OpenBackground(5);
    EXPECT_EQ(shop.GetFirstClosedWeaponId(), 4);
    shop.OpenBackground(4);
    EXPECT_TRUE(shop.GetClosedWeapons().empty());
    // -1 stands for no closed background, as 0 is a real id.
    EXPECT_EQ(shop.GetFirstClosedWeaponId(), -1);
    const ShopElement none = shop.GetFirstClosedWeapon();
    EXPECT_TRUE(none.IsEmpty());
    // The empty element also has Id 0, the same as the first background, so callers must ask
    // IsEmpty and not look at the id.
    EXPECT_EQ(none.Id, 0);
    EXPECT_FALSE(none.IsOpen || none.RewardedOnly || none.TemplateBundle || none.BackgroundSprite);
}

TEST_F(ShopStorerTest, ASelectionTheCatalogueNoLongerHasFallsBackToTheFirstElementAndKeepsWhatIsOwned) {
    // Saved when the catalogue still had skin 9 and background 7.
    _records.WriteText(ShopStorer::StoreKey,
                       R"({"_currentSkinId":9,"_currentBackgroundId":7,"OpenedSkins":[0,1,9],)"
                       R"("BoughtSkins":[0,9],"OpenedWeapons":[0,7],"BoughtBackgrounds":[0,7]})");
    CaptureLog log;
    // The stored text lacks the notification flag and the impression count, yet it is accepted:
    // the owned ids below come from it and not from a fresh record.
    auto shop = Load();
    EXPECT_EQ(shop->CurrentSkinId(), 0);
    EXPECT_EQ(shop->CurrentBackgroundId(), 0);
    EXPECT_EQ(shop->CurrentSkin().Name, "skin 0");
    // Only the selection is corrected. Ids 9 and 7 stay in the lists, so purchases are not lost
    // when an element leaves the catalogue.
    EXPECT_EQ(shop->GetBoughtSkins(), (Ids{0, 9}));
    EXPECT_EQ(shop->GetOpenedSkins(), (Ids{0, 1, 9}));
    EXPECT_EQ(shop->GetOpenedBackgrounds(), (Ids{0, 7}));
    EXPECT_EQ(shop->GetBoughtBackgrounds(), (Ids{0, 7}));
    EXPECT_TRUE(log.Contains("the selected skin 9 is not in the shop catalogue", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("the selected background 7 is not in the shop catalogue", LogLevel::Warning));
}

TEST_F(ShopStorerTest, UnreadableTextGivesAFreshRecordFromTheCatalogue) {
    // Valid JSON with a string where a number belongs, so it is the type of the value that makes
    // the record unreadable.
    _records.WriteText(ShopStorer::StoreKey, R"({"_currentSkinId":"two"})");
    CaptureLog log;
    auto shop = Load();
    EXPECT_EQ(shop->CurrentSkinId(), 0);
    EXPECT_EQ(shop->GetOpenedSkins(), (Ids{0, 1}));
    EXPECT_EQ(&shop->Settings(), _settings.get());
    // The warning names the store key, which tells which record was given up.
    EXPECT_TRUE(log.Contains("shopStorerPlayerPrefs", LogLevel::Warning));
}

TEST_F(ShopStorerTest, RefusesToWorkWithoutACatalogue) {
    // Both ways of making a record refuse a null catalogue, so Settings() can return a reference.
    EXPECT_THROW(ShopStorer(nullptr), std::invalid_argument);
    EXPECT_THROW(ShopStorer::Load(_records, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Halvex::Core
