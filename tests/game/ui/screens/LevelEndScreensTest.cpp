// The level end screens over the whole game: the completed screen's payouts, claims and continue,
// the failed screens' revives and restarts, and what reaches the records at each moment.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/special/IMoneyCollector.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/storage/DataStorer.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/screens/AdNotice.h"
#include "game/ui/screens/LevelPayout.h"
#include "game/ui/screens/UIChestLevelFailedView.h"
#include "game/ui/screens/UIDynamicRewardedPanel.h"
#include "game/ui/screens/UIGameplayView.h"
#include "game/ui/screens/UILevelCompletedCanvas.h"
#include "game/ui/screens/UILevelCompletedView.h"
#include "game/ui/screens/UILevelFailedCanvas.h"
#include "game/ui/screens/UILevelFailedView.h"
#include "game/ui/screens/UILevelReviveView.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "tests/game/ui/screens/ScreenFlowFixture.h"

using namespace Halvex;
using namespace Halvex::FrameworkUI::HyperCasual;

namespace {

// The coins a chest level's key bearer holds, for the failed chest view.
class CoinBearer : public Engine::Component, public Core::IMoneyCollector {
public:
    int32_t CollectedMoney() const override { return 40; }
};

// Moves that run a level out of its 7 moves without winning: the first two of the solution, then
// back and forth between the two finished floors (the first three main-line levels and the first
// bonus level take 7 moves).
const std::vector<int> kOutOfMoves = {2, 1, 2, 1, 2, 1, 2};

// The accessors ask for their object on each call instead of storing it, so they can be used again
// after a reload or a second Start. A reference taken from one belongs to the scene or application
// it came from.
class LevelEndScreens : public Testing::ScreenFlowFixture {
protected:
    Core::DataStorer& Data() { return AppScope().Resolve<Core::DataStorer>(); }
    Publisher::PublisherServices& Publisher() { return app->Publisher(); }
    UILevelCompletedView& Completed() { return Get<UILevelCompletedView>(); }
    UILevelFailedCanvas& Failed() { return Get<UILevelFailedCanvas>(); }
    // Gives the placement of the advertisement now on screen, or an empty string when there is
    // none; the tests wait for the end of an advertisement by waiting for that empty string.
    std::string Playing() {
        auto ad = Publisher().Ads().Current();
        return ad ? ad->Placement : "";
    }
    // A notice node that is missing or inactive counts as no notice, so text left in a hidden node
    // is not reported.
    std::string Notice(FrameworkUI::UIBaseView& view) {
        Engine::Node* notice = view.GetNode().Find("AdNotice");
        return notice && notice->ActiveSelf() ? notice->GetComponent<Engine::UI::Text>()->GetText() : "";
    }
    // Starts the current level and sends the cabin to each floor in turn, each move waited out.
    void Play(const std::vector<int>& floors, bool start = true) {
        // Passing false for start goes on with a level that is already under way, as after a
        // revive, where StartGame must not run a second time.
        if (start) {
            Game().StartGame();
            World().StepSeconds(0.5);
            // A fatal assertion inside a helper leaves only the helper; the calling test carries
            // on with its next line.
            ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
        }
        // The cast to a reference throws when the first elevator is of another type, and at()
        // below does the same for a floor index the level does not have.
        auto& cabin = dynamic_cast<Core::SimpleElevator&>(*Level().Elevators[0]);
        for (int floor : floors) {
            cabin.MoveTo(Level().Floors.at(static_cast<size_t>(floor)));
            ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
        }
    }
    // Ends the level as won, as its rules do once every floor is full.
    void Win() {
        // The completion event is raised directly, without moving the cabin. The two frames after
        // it let the completed screen take its payout, which callers read straight away.
        Game().StartGame();
        Level().InvokeOnLevelCompletedEvent();
        World().StepFrames(2);
    }
    // Switches to the bonus sequence the way the offer does, by a reload.
    void StartBonus() {
        // A running game is needed first, as the reload works on its world. The sequence is set
        // before the reload so that the new scene picks a bonus level, and the two frames keep the
        // old scene from passing as ready.
        Start();
        Core::GameManager::Sequence = Core::LevelSequenceName::Bonus;
        UIManager::ReloadGameplayScene(World());
        World().StepFrames(2);
        ASSERT_TRUE(WaitUntilReady());
    }
};

TEST(LevelPayout, OffersAndPromptsFollowTheCompletedIndexAndTheArrowTheMultiplier) {
    // The bonus offers in this table fall at 6, 11 and 16, five apart. The rating prompts fall at
    // 4, 7 and 10, three apart, and 13 shows that they do not simply go on.
    for (auto [index, bonus, rating] : std::vector<std::tuple<int, bool, bool>>{{4, false, true},
                                                                                {6, true, false},
                                                                                {7, false, true},
                                                                                {8, false, false},
                                                                                {10, false, true},
                                                                                {11, true, false},
                                                                                {13, false, false},
                                                                                {16, true, false}}) {
        EXPECT_EQ(LevelPayout::IsBonusOfferDue(index), bonus) << index;
        EXPECT_EQ(LevelPayout::IsRatingPromptDue(index), rating) << index;
    }
    // The arrow's range is split into bands of x2, x3, x4, x3 and x2. The close pairs pin two
    // edges: 0.12 against 0.13 on the way up and 0.86 against 0.87 on the way down.
    for (auto [amount, multiplier] : std::vector<std::pair<float, int>>{{0, 2},
                                                                        {0.12f, 2},
                                                                        {0.13f, 3},
                                                                        {0.36f, 3},
                                                                        {0.5f, 4},
                                                                        {0.62f, 4},
                                                                        {0.86f, 3},
                                                                        {0.87f, 2},
                                                                        {1, 2}})
        EXPECT_EQ(UIDynamicRewardedPanel::MultiplierAt(amount), multiplier) << amount;
}

TEST_F(LevelEndScreens, AWinPaysAtOnceAndThePlainClaimFliesOnWithoutAnInterstitial) {
    Start();
    // Taken before the win, so the check after the flight can show that this same level object
    // became the current one and no scene was rebuilt.
    Core::Level* next = Game().NextLevel();
    Play({1, 0});  // level 1's solution
    ASSERT_TRUE(World().StepUntil([&] { return Completed().Displayed; }, 3));
    // The payout varies between 20 and 30, so it is read once here and later balances are compared
    // with it.
    const int32_t earned = Completed().EarnedMoney();
    EXPECT_GE(earned, 20);
    EXPECT_LE(earned, 30);
    // Shown as earned, so already the player's: the payout and the passed level.
    EXPECT_EQ(Data().Money(), earned);
    EXPECT_EQ(Data().CurrentBasicLevel(), 1);
    EXPECT_TRUE(Completed().DynamicRewardedPanel()->IsPlaying());

    Completed().ClickContinueButtonHandler();
    Completed().ClickContinueButtonHandler();  // a second press is ignored
    // The two steps bracket the delay before the flight: not yet at 1.1 s, under way at 1.3 s.
    World().StepSeconds(1.1);
    EXPECT_FALSE(Flow().IsFlying());
    World().StepSeconds(0.2);
    EXPECT_TRUE(Flow().IsFlying());
    EXPECT_EQ(Playing(), "");
    EXPECT_FALSE(Completed().Displayed);
    ASSERT_TRUE(World().StepUntil([&] { return Game().CurrentLevel() == next && !Flow().IsFlying(); }, 5));
    EXPECT_EQ(Data().Money(), earned);
    EXPECT_TRUE(Get<UIMainMenuView>().Displayed);
}

TEST_F(LevelEndScreens, AWatchedAdvertisementPaysThePayoutTimesTheFrozenArrowOnly) {
    Start(2);  // the continue after it would show an interstitial, but the advertisement was watched
    Win();
    const int32_t earned = Completed().EarnedMoney();
    UIDynamicRewardedPanel& arrow = *Completed().DynamicRewardedPanel();
    // The arrow is stopped before it is placed, since a running one would move off the chosen
    // amount before the press.
    arrow.Stop();
    arrow.SetAmount(0.5f);  // under x4
    Completed().ClickRewardedAdButtonHandler();
    EXPECT_EQ(Playing(), UILevelCompletedView::ExtraMoneyPlacement);
    EXPECT_EQ(Data().Money(), earned);
    ASSERT_TRUE(World().StepUntil([&] { return Playing().empty(); }, 5));
    EXPECT_TRUE(Completed().IsRewardedAdViewed());
    // The win has already credited the payout once, so the advertisement adds three more: an
    // earned 25 ends at 100, not at 125.
    EXPECT_EQ(Data().Money(), earned * 4) << "the plain payout is not added on top";
    World().StepSeconds(1.1);
    Engine::Node* counter = Completed().GetNode().Find("Earned/Value");
    EXPECT_EQ(counter->GetComponent<Engine::UI::Text>()->GetText(), "+" + std::to_string(earned * 4));
    Completed().ClickContinueButtonHandler();  // its button is gone; a stray press pays nothing
    World().StepSeconds(2.0);                  // 3 s after the advertisement
    EXPECT_TRUE(Flow().IsFlying());
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(Data().Money(), earned * 4);
}

TEST_F(LevelEndScreens, AnAdvertisementWithoutRewardSaysSoAndLeavesBothClaimsOpen) {
    struct Case {
        bool Ready, ClosesEarly;
        const char* Notice;
    };
    for (Case c : {Case{false, false, AdNotice::NotAvailable}, Case{true, true, AdNotice::NotWatched}}) {
        Start();
        // With nothing ready no advertisement starts, and the wait below ends at once. In the
        // second case one does start but closes before its reward, so the two cases end in
        // different notices.
        Publisher().Settings().RewardedReady = c.Ready;
        Publisher().Settings().RewardedClosesEarly = c.ClosesEarly;
        Win();
        const int32_t earned = Completed().EarnedMoney();
        Completed().ClickRewardedAdButtonHandler();
        ASSERT_TRUE(World().StepUntil([&] { return Playing().empty(); }, 5));
        World().StepFrames(1);
        EXPECT_EQ(Notice(Completed()), c.Notice);
        EXPECT_FALSE(Completed().IsRewardedAdViewed());
        EXPECT_FALSE(Completed().DynamicRewardedPanel()->IsPlaying()) << "the arrow stays frozen";
        EXPECT_EQ(Data().Money(), earned);
        // The plain claim still leads on to the next level. It adds no coins, because the payout
        // was credited when the level was won.
        Completed().ClickContinueButtonHandler();
        World().StepSeconds(1.3);
        EXPECT_TRUE(Flow().IsFlying());
        EXPECT_EQ(Data().Money(), earned);
    }
}

TEST_F(LevelEndScreens, AContinueShowsAnInterstitialFromTheFourthLevelOn) {
    // Indexes count from zero: winning index 1 leads to the third level without an interstitial,
    // winning index 2 leads to the fourth and shows one.
    for (auto [index, interstitial] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
        Start(index);
        Win();
        Completed().ClickContinueButtonHandler();
        World().StepSeconds(1.3);
        EXPECT_EQ(Playing(), interstitial ? UILevelCompletedView::ContinuePlacement : "") << index;
        // The flight is held back while the interstitial plays and starts after it, so both rows
        // end up flying within the wait below.
        EXPECT_EQ(Flow().IsFlying(), !interstitial) << index;
        ASSERT_TRUE(World().StepUntil([&] { return Flow().IsFlying(); }, 3)) << index;
    }
}

TEST_F(LevelEndScreens, TheRatingPromptAndTheBonusOfferFollowTheCompletedIndex) {
    for (auto [index, bonus, rating] : std::vector<std::tuple<int, bool, bool>>{
             {4, false, true}, {6, true, false}, {8, false, false}, {13, false, false}}) {
        Start(index);
        // The flag starts at the opposite of the expected value, so a screen that left it
        // untouched would fail in either direction.
        Data().SetIsShowBonusLevelSuggestion(!bonus);  // the screen sets or clears it
        Win();
        EXPECT_EQ(Data().IsShowBonusLevelSuggestion(), bonus) << index;
        // The count begins anew with each Start: the first row expects 1 and the second expects 0
        // again.
        EXPECT_EQ(Publisher().RateUs().PopupCount(), rating ? 1 : 0) << index;
    }
}

TEST_F(LevelEndScreens, ATowerLevelContinuesByReloadingTheScene) {
    Start();
    // The type is changed in the level's own settings object, which is still used after the reload
    // has begun, so the old value is kept to be put back.
    Core::LevelSettings& settings = *Level().Settings;
    const Core::LevelType type = settings.Type;
    settings.Type = Core::LevelType::Tower;
    Win();
    // This reference turns false once its game manager is destroyed, which tells a rebuilt scene
    // from a flight inside the same one.
    Engine::Ref<Core::GameManager> before(&Game());
    Completed().ClickContinueButtonHandler();
    World().StepSeconds(1.3);
    // Put back only after the continue has been handled, because the type decides between flying
    // on and reloading.
    settings.Type = type;
    EXPECT_FALSE(Flow().IsFlying());
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_FALSE(before) << "the gameplay scene was built again";
    EXPECT_EQ(Data().CurrentBasicLevel(), 1);
}

TEST_F(LevelEndScreens, ABonusLevelPays150AndGoesBackToTheMainLine) {
    StartBonus();
    Win();
    // A bonus level pays a fixed 150, unlike the varying 20 to 30 of the main-line level above,
    // and its pass is counted in a separate record.
    EXPECT_EQ(Completed().EarnedMoney(), 150);
    EXPECT_EQ(Completed().GetNode().Find("LevelTitle/Text")->GetComponent<Engine::UI::Text>()->GetText(),
              "EXTRA LEVEL");
    EXPECT_EQ(Data().Money(), 150);
    EXPECT_EQ(Data().CurrentBonusLevel(), 1);
    Completed().ClickContinueButtonHandler();
    World().StepSeconds(1.3);
    EXPECT_EQ(Core::GameManager::Sequence, Core::LevelSequenceName::Default);
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(Level().Settings->Type, Core::LevelType::Simple);
    // Checked again after the reload, so a payout credited a second time on the way back would
    // show.
    EXPECT_EQ(Data().Money(), 150);
}

TEST_F(LevelEndScreens, ABonusLevelOffersTheCountdownOncePerAttempt) {
    StartBonus();
    Play(kOutOfMoves);
    // 0.4 s and then 0.2 s more bracket the 0.5 s wait: the view is still hidden at 0.4 s and up
    // at 0.6 s.
    World().StepSeconds(0.4);
    UILevelReviveView& revive = *Failed().BonusLevelRevive();
    EXPECT_FALSE(revive.Displayed) << "the failed screens wait 0.5 s";
    World().StepSeconds(0.2);
    ASSERT_TRUE(revive.Displayed);
    Engine::Node& decline = *revive.GetNode().Find("NoThanksButton");
    World().StepSeconds(1.9);
    EXPECT_FALSE(decline.ActiveSelf()) << "declining is offered after 2 s";
    World().StepSeconds(0.2);
    EXPECT_TRUE(decline.ActiveSelf());

    revive.ClickBonusLevelReviveButtonHandler();
    EXPECT_EQ(Playing(), UILevelReviveView::BonusPlacement);
    ASSERT_TRUE(World().StepUntil([&] { return Playing().empty(); }, 5));
    // The end of the advertisement is seen first; the change from the revive view back to the
    // gameplay view is given two more frames.
    World().StepFrames(2);
    EXPECT_FALSE(revive.Displayed);
    EXPECT_TRUE(Get<UIGameplayView>().Displayed);

    Play({1, 2, 1, 2, 1}, false);  // the 5 moves of the revive (the cabin stands at floor 2)
    World().StepSeconds(0.6);
    EXPECT_FALSE(revive.Displayed);
    EXPECT_TRUE(Failed().LevelFailedView()->Displayed) << "the second failure has no countdown";
}

TEST_F(LevelEndScreens, TheCountdownRunOutOrARevivedWithoutRewardEndsInTheFailedView) {
    // The first pass lets the countdown run out; the second answers it with an advertisement that
    // closes early. Both must end in the same failed view, and only the second leaves a notice
    // there.
    for (bool withAd : {false, true}) {
        StartBonus();
        Publisher().Settings().RewardedClosesEarly = true;
        Play(kOutOfMoves);
        World().StepSeconds(0.6);
        UILevelReviveView& revive = *Failed().BonusLevelRevive();
        ASSERT_TRUE(revive.Displayed);
        if (withAd) {
            revive.ClickBonusLevelReviveButtonHandler();
            ASSERT_TRUE(World().StepUntil([&] { return !revive.Displayed; }, 5));
        } else {
            World().StepSeconds(4.7);  // 4.8 s of the countdown
            EXPECT_TRUE(revive.Displayed);
            World().StepSeconds(0.3);
            EXPECT_FALSE(revive.Displayed) << "5 s without an answer decline";
        }
        // The failed view comes with its own 0.5 s wait after the countdown is gone, so a check
        // made right away would be too early.
        World().StepSeconds(0.6);
        EXPECT_TRUE(Failed().LevelFailedView()->Displayed);
        EXPECT_EQ(Notice(*Failed().LevelFailedView()), withAd ? AdNotice::NotWatched : "");
        EXPECT_TRUE(Level().IsFailed());
    }
}

TEST_F(LevelEndScreens, ExtraMovesCost2000CoinsAndNothingWithFewer) {
    // The two balances sit on either side of the price. 1999 is one coin short, so nothing is
    // taken and no move is given; 2000 is spent down to 0 and buys 5 moves.
    for (auto [money, revived] : std::vector<std::pair<int32_t, bool>>{{1999, false}, {2000, true}}) {
        Start(2);
        Play(kOutOfMoves);
        World().StepSeconds(0.6);
        // A main-line level fails into this view, while the bonus levels above end in
        // LevelFailedView and a chest level has a view of its own.
        UILevelFailedView& failed = *Failed().NewLevelFailedView();
        ASSERT_TRUE(failed.Displayed);
        Data().SetMoney(money);
        failed.ClickAdditionMovementsByCoinsButtonHandler();
        World().StepFrames(2);
        EXPECT_EQ(failed.Displayed, !revived) << money;
        EXPECT_EQ(Data().Money(), revived ? 0 : 1999);
        // Steps() counts the moves left: 0 once the level has run out, 5 after the purchase.
        EXPECT_EQ(Level().Steps(), revived ? 5 : 0);
        EXPECT_EQ(Notice(failed), revived ? "" : UILevelFailedView::NotEnoughCoins);
    }
}

TEST_F(LevelEndScreens, TheRestartReloadsAfterItsInterstitialAndAFailedBonusLevelReturnsToTheMainLine) {
    StartBonus();
    Play(kOutOfMoves);
    World().StepSeconds(0.6);
    // The handler is called directly, before the decline button has become visible, which saves
    // waiting out the countdown.
    Failed().BonusLevelRevive()->OnNoThanksButtonClick();
    World().StepSeconds(0.6);
    UILevelFailedView& failed = *Failed().LevelFailedView();
    ASSERT_TRUE(failed.Displayed);
    failed.ClickRestartButtonHandler();
    EXPECT_EQ(Playing(), UILevelFailedView::RestartPlacement);
    ASSERT_TRUE(World().StepUntil([&] { return Playing().empty(); }, 5));
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    // The restart of a failed bonus level does not replay it: the sequence is back to the main
    // line once the reloaded scene is ready.
    EXPECT_EQ(Core::GameManager::Sequence, Core::LevelSequenceName::Default);
    EXPECT_EQ(Data().CurrentBonusLevel(), 0) << "a failed bonus level is not passed";
}

TEST_F(LevelEndScreens, AFailedChestLevelPaysItsBearersCoinsAndPassesTheLevel) {
    Start(2);
    Core::LevelSettings& settings = *Level().Settings;
    const Core::LevelType type = settings.Type;
    // The type and the bearer are both in place before the moves run out, because the failure
    // picks its view by the type and that view shows the bearer's 40 coins.
    settings.Type = Core::LevelType::Chest;
    Level().GetNode().AddComponent<CoinBearer>();
    Play(kOutOfMoves);
    World().StepSeconds(0.6);
    UIChestLevelFailedView& chest = *Failed().ChestLevelFailedView();
    ASSERT_TRUE(chest.Displayed);
    EXPECT_EQ(chest.EarnedMoney(), 40);
    EXPECT_EQ(chest.GetNode().Find("LevelTitle/Text")->GetComponent<Engine::UI::Text>()->GetText(),
              "LEVEL 03 FAILED!");
    chest.ClickGetCoinsButtonHandler();
    EXPECT_EQ(Playing(), UIChestLevelFailedView::CollectPlacement);
    ASSERT_TRUE(World().StepUntil([&] { return Playing().empty(); }, 5));
    World().StepFrames(1);
    // Index 2 was played, shown as level 03, and the record now stands at 3: the failed chest
    // level counts as passed. Level and coins are both recorded before the scene is ready again.
    EXPECT_EQ(Data().CurrentBasicLevel(), 3);
    EXPECT_EQ(Data().Money(), 40);
    World().StepSeconds(1.3);
    settings.Type = type;
    ASSERT_TRUE(WaitUntilReady());
    // The same two values are read after the reload to show that neither the pass nor the coins
    // are counted twice.
    EXPECT_EQ(Data().CurrentBasicLevel(), 3);
    EXPECT_EQ(Data().Money(), 40);
}

TEST_F(LevelEndScreens, AQuitWhileTheCoinsFlyKeepsThemAndThePassedLevel) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // records, and the removal clears what an earlier process with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("liftwell-level-end-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Start({}, {}, dir);
    Win();
    const int32_t earned = Completed().EarnedMoney();
    Completed().ClickContinueButtonHandler();
    // Half a second is well inside the delay of more than 1.1 s between the press and the flight,
    // so the quit comes before the next level is reached.
    World().StepSeconds(0.5);
    app->Quit();
    // The second start uses the same directory, so the values checked below can only come from
    // what the first run had stored by its quit.
    Start({}, {}, dir);
    EXPECT_EQ(Data().CurrentBasicLevel(), 1);
    EXPECT_EQ(Data().Money(), earned);
    std::filesystem::remove_all(dir);
}

}  // namespace
