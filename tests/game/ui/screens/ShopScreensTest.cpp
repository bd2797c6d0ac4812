// The shop, the settings popup and the purchase layer over the whole game: what the cells show and
// what buying, selecting, the switches and the no-ads purchase change, in the records too.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Node.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/board/Character.h"
#include "game/core/board/CharacterPlace.h"
#include "game/flow/content/Background.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/screens/UIBackgroundSwatch.h"
#include "game/ui/screens/UIBannersBackgroundCanvas.h"
#include "game/ui/screens/UICharacterFigure.h"
#include "game/ui/screens/UIIAPCanvas.h"
#include "game/ui/screens/UILockedElevatorPlaceWorldCanvas.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "game/ui/screens/UINoAdsIAPView.h"
#include "game/ui/screens/UINoInternetConnectionPopup.h"
#include "game/ui/screens/UISettingsView.h"
#include "game/ui/screens/UIShopElement.h"
#include "game/ui/screens/UIShopView.h"
#include "tests/game/ui/screens/ScreenFlowFixture.h"

using namespace Halvex;
using namespace Halvex::FrameworkUI;
using namespace Halvex::FrameworkUI::HyperCasual;
using Look = UIShopElement::Look;

namespace {

// Drives the shop, the settings, the no-ads offer, the banner strip and the lock badge through a
// running game, then checks the views together with the services and stored records behind them. A
// test starts the game, opens a view, steps simulated time until it is up, calls the button
// handlers directly and reads the outcome. Services are resolved again at each access instead of
// being kept in the fixture. Switches() sets how the simulated publisher will answer, so a test
// sets it before the tap that depends on it.
class ShopScreens : public Testing::ScreenFlowFixture {
protected:
    Core::DataStorer& Data() { return AppScope().Resolve<Core::DataStorer>(); }
    Core::ShopStorer& ShopRecord() { return AppScope().Resolve<Core::ShopStorer>(); }
    Core::ShopSettings& Catalogue() { return AppScope().Resolve<Core::ShopSettings>(); }
    Publisher::PublisherSettings& Switches() { return app->Publisher().Settings(); }
    UIShopView& Shop() { return Get<UIShopView>(); }

    // Steps half a second after the request, so that a caller can read the cells as soon as this
    // returns.
    void OpenShop() {
        Flow().ShowShop();
        World().StepSeconds(0.5);
    }
    // The cell of the catalogue entry `id` in the open shop.
    UIShopElement& Cell(bool skin, int32_t id) {
        // The flag picks the list and the id is compared only inside it. Empty entries are
        // skipped.
        for (auto& cell : skin ? Shop().SkinElements() : Shop().BackgroundElements())
            if (cell && cell->Id() == id) return *cell;
        // Throwing lets callers take a plain reference; gtest reports the exception, with the id,
        // as a failure of that test.
        throw std::runtime_error("no cell for id " + std::to_string(id));
    }
    // The saved shop record, as stored.
    std::string StoredShop() { return app->Records().ReadText(Core::ShopStorer::StoreKey, ""); }
    // Waits out a rewarded advertisement or a purchase's confirm step.
    void WaitForThePublisher() { World().StepSeconds(5); }
};

TEST_F(ShopScreens, EveryOpeningShowsEachCatalogueEntryOnceAndPutsTheBadgeOut) {
    Start(1);
    // The badge is lit by hand so that the first opening has something to put out.
    ShopRecord().SetIsShowNotification(true);
    // The sizes are read before the first visit and serve both: cells left over from one visit
    // would make the second count too large.
    const size_t skins = Catalogue().Skins.size(), backgrounds = Catalogue().Backgrounds.size();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        OpenShop();
        EXPECT_TRUE(Shop().Displayed);
        EXPECT_FALSE(ShopRecord().IsShowNotification());
        EXPECT_EQ(Shop().SkinElements().size(), skins);
        EXPECT_EQ(Shop().BackgroundElements().size(), backgrounds);
        EXPECT_TRUE(Shop().ShowsSkins());
        // Closing destroys the cells; the next opening builds them afresh.
        Shop().OnBackgroundsButtonClick();
        // The shop is closed while it shows the backgrounds. Closed from the skins, the ShowsSkins
        // check below would pass without any reset.
        Shop().ClickCloseButtonHandler();
        World().StepSeconds(0.5);
        EXPECT_FALSE(Shop().Displayed);
        EXPECT_TRUE(Shop().ShowsSkins()) << "the shop opens on the skins again";
        // Counts in the node tree and not in the view's lists, so a cell that was dropped from the
        // lists but left in the tree would be found.
        EXPECT_EQ(Shop().GetNode().GetComponentsInChildren<UIShopElement>(true).size(), 0u);
    }
}

TEST_F(ShopScreens, EachCellShowsItsElementAsPlayWillShowIt) {
    Start(1);
    OpenShop();
    // The expected look comes from the same catalogue entry that names the cell, so entries added
    // to the catalogue are covered without touching the test.
    for (const Core::ShopElement& entry : Catalogue().Skins) {
        SCOPED_TRACE(entry.Name);
        auto* figure = Cell(true, entry.Id).GetNode().GetComponentInChildren<UICharacterFigure>(true);
        ASSERT_TRUE(figure);
        // A bundle is asked for its template by category; the shop's figure is expected to wear
        // the Group1 one for every skin.
        EXPECT_EQ(figure->Look(), entry.TemplateBundle->GetTemplate(Core::Category::Group1).Prefab);
        EXPECT_TRUE(figure->GetNode().ActiveSelf());
    }
    for (const Core::ShopElement& entry : Catalogue().Backgrounds) {
        SCOPED_TRACE(entry.Name);
        auto* swatch = Cell(false, entry.Id).GetNode().GetComponentInChildren<UIBackgroundSwatch>(true);
        ASSERT_TRUE(swatch);
        EXPECT_EQ(swatch->Look(), entry.BackgroundSprite);
    }
}

TEST_F(ShopScreens, BuyingForCoinsNeedsTheWholePriceThenPutsTheSkinInUseAndSavesIt) {
    Start(1);
    const Core::ShopElement* skin = nullptr;
    // Takes the first open skin with a coin price from the catalogue, so no id or price is fixed
    // here. Free entries and those sold only for an advertisement have no coin path to test.
    for (const Core::ShopElement& entry : Catalogue().Skins)
        if (entry.IsOpen && !entry.RewardedOnly && entry.Price > 0) {
            skin = &entry;
            break;
        }
    ASSERT_TRUE(skin);
    // Works on the edge of the price: with a price of 500, a balance of 499 must be refused and
    // 500 must buy and leave 0.
    Data().SetMoney(skin->Price - 1);
    OpenShop();
    UIShopElement& cell = Cell(true, skin->Id);
    EXPECT_EQ(cell.ShownLook(), Look::CanBuy);
    EXPECT_TRUE(cell.ShowsNotEnough());
    EXPECT_FALSE(cell.BuyForMoneyButton()->IsEnable());
    EXPECT_FALSE(cell.BuyForRewardedButton()->GetNode().ActiveSelf());
    // Calls the shop's handler past the disabled button, so the refusal has to come from the shop
    // itself and not just from the button's state.
    Shop().OnBuyButtonClickHandler(cell);
    EXPECT_EQ(Data().Money(), skin->Price - 1);
    EXPECT_FALSE(ShopRecord().IsSkinBought(skin->Id));

    Data().SetMoney(skin->Price);
    Shop().OnSkinsButtonClick();  // any refresh of the list
    Shop().Hide();
    OpenShop();
    // A new reference is needed: closing destroyed the cell that `cell` refers to, so `cell` must
    // not be used from here on.
    UIShopElement& affordable = Cell(true, skin->Id);
    EXPECT_FALSE(affordable.ShowsNotEnough());
    ASSERT_TRUE(affordable.BuyForMoneyButton()->IsEnable());
    // This time the click goes in through the cell, which has to pass it on to the shop for the
    // purchase to happen.
    affordable.OnBuyButtonClick();
    EXPECT_EQ(Data().Money(), 0);
    EXPECT_EQ(ShopRecord().CurrentSkinId(), skin->Id);
    EXPECT_EQ(affordable.ShownLook(), Look::Used);
    // Buying also selects, so entry 0 leaves use but stays owned: its look is Bought, not CanBuy.
    EXPECT_EQ(Cell(true, 0).ShownLook(), Look::Bought);
    // The level wears the skin and the record is stored already.
    auto* look = Level().AllCharacters.front()->GetNode().GetComponent<Core::CharacterCategoryTemplate>();
    // The level that is already loaded must change its look at once, with no restart; its first
    // character stands for the rest.
    EXPECT_EQ(look->TemplateBundle(), skin->TemplateBundle);
    // Nothing has closed the shop or asked for a save since the click, so finding the new id in
    // the stored text shows that the purchase wrote it.
    EXPECT_NE(StoredShop().find("\"_currentSkinId\":" + std::to_string(skin->Id)), std::string::npos);
    EXPECT_NE(app->Records().ReadText(Core::DataStorer::StoreKey, "").find("\"_money\":0"),
              std::string::npos);

    // Using an owned skin again selects it without paying.
    Cell(true, 0).OnUseButtonClick();
    EXPECT_EQ(ShopRecord().CurrentSkinId(), 0);
    EXPECT_EQ(Cell(true, 0).ShownLook(), Look::Used);
    // The two looks trade places, which shows that a bought skin stays owned when another one is
    // chosen.
    EXPECT_EQ(Cell(true, skin->Id).ShownLook(), Look::Bought);
    EXPECT_EQ(Data().Money(), 0);
}

TEST_F(ShopScreens, ARewardedBackgroundIsTakenOnlyForAWatchedAdvertisement) {
    Start(1);
    const Core::ShopElement* background = nullptr;
    // There is no break, so the last open background sold for an advertisement is the one used;
    // the test needs just one.
    for (const Core::ShopElement& entry : Catalogue().Backgrounds)
        if (entry.IsOpen && entry.RewardedOnly) background = &entry;
    ASSERT_TRUE(background);
    OpenShop();
    Shop().OnBackgroundsButtonClick();
    // One cell serves all three attempts below, because the shop stays open between them and its
    // cells live as long as it does.
    UIShopElement& cell = Cell(false, background->Id);
    // A cell offers one way to pay: here the advertisement button shows and the coin button is
    // hidden, the reverse of the coin skin in the test above.
    EXPECT_TRUE(cell.BuyForRewardedButton()->GetNode().ActiveSelf());
    EXPECT_FALSE(cell.BuyForMoneyButton()->GetNode().ActiveSelf());

    // Closed halfway, and with no video ready: nothing changes, and the shop says why.
    Switches().RewardedClosesEarly = true;
    cell.OnBuyButtonClick();
    WaitForThePublisher();
    EXPECT_FALSE(ShopRecord().IsBackgroundBought(background->Id));
    EXPECT_NE(Shop().Message().find("NOT WATCHED"), std::string::npos);
    // The first obstacle is taken away before the second is set, so each refusal has one cause and
    // its message can be matched to it.
    Switches().RewardedClosesEarly = false;
    Switches().RewardedReady = false;
    cell.OnBuyButtonClick();
    WaitForThePublisher();
    EXPECT_FALSE(ShopRecord().IsBackgroundBought(background->Id));
    EXPECT_NE(Shop().Message().find("NO VIDEO"), std::string::npos);

    // With both obstacles gone the same click must succeed, so the earlier refusals left nothing
    // behind that blocks a new attempt.
    Switches().RewardedReady = true;
    cell.OnBuyButtonClick();
    WaitForThePublisher();
    EXPECT_TRUE(ShopRecord().IsBackgroundBought(background->Id));
    EXPECT_EQ(ShopRecord().CurrentBackgroundId(), background->Id);
    EXPECT_EQ(cell.ShownLook(), Look::Used);
    // The NO VIDEO text of the previous attempt has to be cleared by the success.
    EXPECT_EQ(Shop().Message(), "");
    // The backdrop is looked up in the gameplay scene, because the choice must reach what stands
    // behind the shop and not just the record.
    auto* backdrop =
        World().FindRoot(Core::AppLoader::kGameplayScene)->GetComponentInChildren<Core::Background>(true);
    ASSERT_TRUE(backdrop && backdrop->Shown());
    EXPECT_EQ(backdrop->Shown()->Id, background->Id);
    EXPECT_NE(StoredShop().find("\"_currentBackgroundId\":" + std::to_string(background->Id)),
              std::string::npos);
}

TEST_F(ShopScreens, TheSwitchesWriteTheOptionsAndTheSoundAndClosingSaves) {
    Start();
    // Vibration is turned off before the popup opens while sound keeps its starting value, so the
    // switches must come up in different positions. Switches that ignored the options would fail
    // one of the two checks below.
    Data().SetIsVibrationsOn(false);
    Flow().ShowSettings();
    World().StepSeconds(0.5);
    auto& settings = Get<UISettingsView>();
    ASSERT_TRUE(settings.Displayed);
    // Turns a row name into a path, so "SoundRow" gives "Content/SoundRow/Switch". The names have
    // to match the nodes of the settings layout.
    auto toggle = [&](const char* row) {
        return settings.GetNode()
            .Find(std::string("Content/") + row + "/Switch")
            ->GetComponent<Engine::UI::Toggle>();
    };
    EXPECT_FALSE(toggle("VibrationRow")->IsOn());
    EXPECT_TRUE(toggle("SoundRow")->IsOn());

    // One switch goes on and two go off, and the options are read while the popup is still open:
    // each flip must take effect at once, not on closing.
    toggle("VibrationRow")->SetIsOn(true);
    toggle("SoundRow")->SetIsOn(false);
    toggle("MusicRow")->SetIsOn(false);
    EXPECT_TRUE(Data().IsVibrationsOn());
    EXPECT_FALSE(Data().IsSoundOn());
    EXPECT_FALSE(Data().IsMusicOn());
    EXPECT_TRUE(AppScope().Resolve<Core::ISoundManager>().IsMute());

    settings.ClickHideSettingsButtonHandler();
    World().StepSeconds(0.5);
    EXPECT_FALSE(settings.Displayed);
    // The stored text is read only after the popup has closed, since closing is the step that is
    // expected to save.
    const std::string stored = app->Records().ReadText(Core::DataStorer::StoreKey, "");
    EXPECT_NE(stored.find("\"_isSoundOn\":false"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"_isVibrationsOn\":true"), std::string::npos) << stored;
}

TEST_F(ShopScreens, ThePrivacyButtonIsOfferedOnlyWithAGivenConsent) {
    struct Case {
        Publisher::ConsentType Consent;
        bool Privacy;
    };
    // PA and NPA both count as given consent, UA and UNKNOWN do not. The privacy button and the
    // terms block exclude each other, so each case checks that one is active and the other is not.
    for (const Case& c :
         {Case{Publisher::ConsentType::PA, true}, Case{Publisher::ConsentType::NPA, true},
          Case{Publisher::ConsentType::UA, false}, Case{Publisher::ConsentType::UNKNOWN, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Consent));
        Start();
        // The consent is set before the popup opens, because its layout is read straight after
        // opening.
        Switches().Consent = c.Consent;
        Flow().ShowSettings();
        World().StepSeconds(0.5);
        auto& settings = Get<UISettingsView>();
        EXPECT_EQ(settings.ShouldShowPrivacySettings(), c.Privacy);
        EXPECT_EQ(settings.GetNode().Find("Content/PrivacySettingsButton")->ActiveSelf(), c.Privacy);
        EXPECT_EQ(settings.GetNode().Find("Content/TermsAndPolicy")->ActiveSelf(), !c.Privacy);
        // The popup is closed before the next case starts the game again.
        settings.Hide();
        World().StepSeconds(0.5);
    }
}

TEST_F(ShopScreens, TheLegalPagesOpenInTheBrowser) {
    Start();
    Flow().ShowSettings();
    World().StepSeconds(0.5);
    auto& settings = Get<UISettingsView>();
    settings.ClickTermsOfUseButtonHandler();
    settings.ClickPrivacyPolicyButtonHandler();
    const auto& opened = World().GetApplication().OpenedUrls();
    // The count is asserted first because the two lines below index into the list; it also shows
    // that each button opened exactly one page.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], Switches().TermsOfUseUrl);
    EXPECT_EQ(opened[1], Switches().PrivacyPolicyUrl);
}

TEST_F(ShopScreens, TheNoAdsPurchaseAddsCoinsClosesTheOfferAndHidesTheMenuButton) {
    Start();
    // The flow hands the canvas out under a more general type. Casting to a reference throws when
    // it is another canvas, so the test stops here and not on a null pointer later.
    auto& iap = dynamic_cast<UIIAPCanvas&>(*Flow().IAPCanvas());
    Engine::Node& noAdsButton = *Get<UIMainMenuView>().GetNode().Find("LeftEntries/NoAdsButton");
    EXPECT_TRUE(noAdsButton.ActiveSelf());
    // Read before the offer opens, because showing it is what raises the count by one.
    const int32_t shownBefore = Data().NoAdsDisplayedCount();
    iap.ShowNoAdsPopupUsedButton();
    World().StepSeconds(0.5);
    UINoAdsIAPView& offer = *iap.NoAdsView();
    ASSERT_TRUE(offer.Displayed);
    EXPECT_EQ(Data().NoAdsDisplayedCount(), shownBefore + 1);

    offer.ClickBuyButtonHandler();
    WaitForThePublisher();
    // The balance starts at 0, so it must equal the reward exactly; the stored text below has the
    // same amount as 1500.
    EXPECT_EQ(Data().Money(), UINoAdsIAPView::kRewardMoney);
    EXPECT_FALSE(offer.Displayed);
    EXPECT_TRUE(AppScope().Resolve<Core::IAdsManager>().IsNoAds());
    // This is the button found before the purchase: it has to disappear from the menu as it
    // stands, without the menu being opened again.
    EXPECT_FALSE(noAdsButton.ActiveSelf());
    EXPECT_NE(app->Records().ReadText(Core::DataStorer::StoreKey, "").find("\"_money\":1500"),
              std::string::npos);
}

TEST_F(ShopScreens, ACancelledFailedOrOfflinePurchaseSaysSoAndChangesNothing) {
    struct Case {
        Publisher::PurchaseResult Outcome;
        bool Offline;
        const char* Says;
    };
    // The third case pairs a Success outcome with no connection. No coins may arrive even so,
    // which shows that being offline stops the purchase before its outcome counts. Its message is
    // empty because the no-connection popup does the telling.
    for (const Case& c : {Case{Publisher::PurchaseResult::Cancelled, false, UINoAdsIAPView::kCancelled},
                          Case{Publisher::PurchaseResult::Failed, false, UINoAdsIAPView::kFailed},
                          Case{Publisher::PurchaseResult::Success, true, ""}}) {
        SCOPED_TRACE(c.Says);
        Start();
        Switches().PurchaseOutcome = c.Outcome;
        Switches().Offline = c.Offline;
        auto& iap = dynamic_cast<UIIAPCanvas&>(*Flow().IAPCanvas());
        iap.ShowNoAdsPopupUsedButton();
        World().StepSeconds(0.5);
        iap.NoAdsView()->ClickBuyButtonHandler();
        WaitForThePublisher();
        EXPECT_EQ(Data().Money(), 0);
        EXPECT_FALSE(AppScope().Resolve<Core::IAdsManager>().IsNoAds());
        EXPECT_TRUE(iap.NoAdsView()->Displayed) << "the offer stays open";
        EXPECT_EQ(iap.NoAdsView()->Message(), c.Says);
        // The popup must show in the offline case and stay hidden in the other two, so a cancelled
        // or failed purchase is not passed off as a lost connection.
        EXPECT_EQ(iap.NoInternetConnectionPopup()->Displayed, c.Offline);
    }
}

TEST_F(ShopScreens, TheStripBacksTheBannerAndGivesWayToTheNoAdsOffer) {
    Start();  // the simulated banner reports 150 pixels
    // The sizes checked below rest on this height, so a change to the simulated banner stops the
    // test here with a clear cause.
    ASSERT_EQ(Switches().BannerHeight, 150);
    auto& strip = Get<UIBannersBackgroundCanvas>();
    UISpecialNoAdsPanel& panel = *strip.Panel();
    ASSERT_TRUE(AppScope().Resolve<Core::IAdsManager>().BannerIsActive())
        << "the purchase layer shows the banner";
    EXPECT_TRUE(panel.Displayed);
    EXPECT_EQ(panel.RectTr()->SizeDelta().y, 150);
    // The strip sits at half its height: 150 / 2 = 75.
    EXPECT_EQ(panel.RectTr()->AnchoredPosition().y, 75);
    // A height of 0 (the banner going) is ignored; the last height stays.
    strip.UpdateAdHeight(0);
    EXPECT_EQ(panel.RectTr()->SizeDelta().y, 150);
    // The last height belongs to the class and not to one canvas, so it is read without an
    // instance.
    EXPECT_EQ(UIBannersBackgroundCanvas::backgroundLastHeight, 150);

    // Its close button offers the purchase, and the purchase takes the strip away with the banner.
    panel.ClickCloseButtonHandler();
    World().StepSeconds(0.5);
    auto& iap = dynamic_cast<UIIAPCanvas&>(*Flow().IAPCanvas());
    ASSERT_TRUE(iap.NoAdsView()->Displayed);
    iap.NoAdsView()->ClickBuyButtonHandler();
    WaitForThePublisher();
    EXPECT_FALSE(panel.Displayed);
    EXPECT_FALSE(AppScope().Resolve<Core::IAdsManager>().BannerIsActive());
}

TEST_F(ShopScreens, TheLockBadgeOpensItsPlaceOnlyAfterAWatchedAdvertisement) {
    Start(10);  // default/011 has a locked cabin place
    auto* scene = World().FindRoot(Core::AppLoader::kGameplayScene);
    UILockedElevatorPlaceWorldCanvas* badge = nullptr;
    // Looks through every badge in the scene and keeps the last one that is visible and belongs to
    // a place still closed.
    for (auto* b : scene->GetComponentsInChildren<UILockedElevatorPlaceWorldCanvas>(true))
        if (b->Place() && b->Place()->Closed && b->GetNode().ActiveInHierarchy()) badge = b;
    ASSERT_TRUE(badge);
    Core::CharacterPlace& place = *badge->Place();
    // The order of the steps matters: the one that opens the place has to come last, because the
    // two before it expect a closed place.
    struct Step {
        bool Ready, ClosesEarly, Opens;
    };
    // None ready: the tap does nothing; closed halfway: no reward; watched: the place opens.
    for (const Step& step : {Step{false, false, false}, Step{true, true, false}, Step{true, false, true}}) {
        // Packs the step into one number for the failure trace: 0 for no video ready, 3 for closed
        // early, 1 for watched to the end.
        SCOPED_TRACE(step.Ready + 2 * step.ClosesEarly);
        Switches().RewardedReady = step.Ready;
        Switches().RewardedClosesEarly = step.ClosesEarly;
        badge->ClickUnlockButtonHandler();
        WaitForThePublisher();
        EXPECT_EQ(place.Closed, !step.Opens);
        EXPECT_EQ(badge->GetNode().ActiveSelf(), !step.Opens);
    }
}

}  // namespace
