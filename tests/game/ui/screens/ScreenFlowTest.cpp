// The screen flow over the whole game: which screens show at the start, when a level starts, on the
// flight to the next level and on the way back to the menu.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/board/Floor.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelSettings.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventSettings.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/effects/EffectPool.h"
#include "game/flow/services/hint/HintWorker.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/UIGameplayView.h"
#include "game/ui/screens/UILevelCompletedView.h"
#include "game/ui/screens/UILevelProgressBarCanvas.h"
#include "game/ui/screens/UILevelProgressBarElement.h"
#include "game/ui/screens/UILevelProgressBarView.h"
#include "game/ui/screens/UILoaderView.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "game/ui/screens/UIStorageNoticePopup.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/ui/screens/ScreenFlowFixture.h"

using namespace Halvex;
using namespace Halvex::FrameworkUI;
using namespace Halvex::FrameworkUI::HyperCasual;
using State = LevelProgressBarElementState;

namespace {

class ScreenFlow : public Testing::ScreenFlowFixture {
protected:
    Core::DataStorer& Data() { return AppScope().Resolve<Core::DataStorer>(); }
    State Marker(int i) {
        return Get<UILevelProgressBarView>().Elements().at(static_cast<size_t>(i))->State();
    }
    // Which of a marker's looks (passed, active, closed) are switched on.
    std::string Looks(int i) {
        Engine::Node& marker = Get<UILevelProgressBarView>().Elements().at(static_cast<size_t>(i))->GetNode();
        std::string on;
        for (const char* look : {"Passed", "Active", "Closed"}) {
            // A look waiting to fade in is active at alpha 0: the player does not see it yet.
            Engine::Node& node = *marker.Find(look);
            auto* group = node.GetComponent<Engine::UI::CanvasGroup>();
            if (node.ActiveSelf() && (!group || group->Alpha() > 0))
                on += on.empty() ? look : std::string("+") + look;
        }
        return on;
    }
    // Lands on the main-line index `level` the way a completed level does, and flies there.
    void FlyOnTo(int level) {
        Data().SetCurrentBasicLevel(level);
        Flow().MoveToNextLevel();
    }
};

TEST_F(ScreenFlow, TheStartShowsTheMenuOverTheLevelWithItsTitleAndBar) {
    Start();
    EXPECT_TRUE(Shown(Flow().InputCanvas()));
    EXPECT_FALSE(Shown(Flow().GameplayCanvas()));
    auto& menu = Get<UIMainMenuView>();
    EXPECT_TRUE(menu.Displayed);
    EXPECT_EQ(menu.GetNode().Find("LevelTitle")->GetComponent<Engine::UI::Text>()->GetText(), "LEVEL 01");
    EXPECT_EQ(Marker(0), State::Active);
    EXPECT_EQ(Looks(0), "Active");
    EXPECT_EQ(Looks(1), "Closed");
}

TEST_F(ScreenFlow, MenuTitlesAndTheShopEntryFollowTheLevel) {
    struct Case {
        int Level;
        const char* Title;
        bool Shop;
    };
    for (const Case& c : {Case{0, "LEVEL 01", false}, Case{8, "LEVEL 09", true}, Case{9, "LEVEL 10", true}}) {
        SCOPED_TRACE(c.Level);
        Start(c.Level, {"_shopCanvas"});
        Engine::Node& menu = Get<UIMainMenuView>().GetNode();
        EXPECT_EQ(menu.Find("LevelTitle")->GetComponent<Engine::UI::Text>()->GetText(), c.Title);
        EXPECT_EQ(menu.Find("LeftEntries/ShopButton")->ActiveSelf(), c.Shop);
        // The game holds the purchase and settings screens, so their entries are offered.
        EXPECT_TRUE(menu.Find("LeftEntries/NoAdsButton")->ActiveSelf());
        EXPECT_TRUE(menu.Find("TopBar/SettingsButton")->ActiveSelf());
    }
}

TEST_F(ScreenFlow, PlayStartsTheLevelAndTheDisplayCountsTheMovesLeft) {
    Start();
    Get<UIMainMenuView>().ClickPlayGameButtonHandler();
    World().StepSeconds(0.5);
    EXPECT_TRUE(Level().IsStarted());
    EXPECT_FALSE(Get<UIMainMenuView>().Displayed);
    EXPECT_FALSE(Shown(&Get<UILevelProgressBarCanvas>()));
    auto& display = Get<UIGameplayView>();
    ASSERT_TRUE(display.Displayed);
    EXPECT_FALSE(display.GetNode().Find("LevelLabel")->ActiveSelf())
        << "a level with a move limit shows the counter";
    auto* value = display.GetNode().Find("StepsLabel/Value")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(value->GetText(), std::to_string(Level().Steps()));
}

TEST_F(ScreenFlow, TheSkipButtonIsOfferedFromTheThirdLevelButNotOnTheFifth) {
    for (auto [level, offered] : std::vector<std::pair<int, bool>>{
             {0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {5, true}}) {
        SCOPED_TRACE(level);
        Start(level);
        Game().StartGame();
        World().StepSeconds(0.5);
        EXPECT_EQ(Get<UIGameplayView>().GetNode().Find("BottomBar/SkipButton")->ActiveSelf(), offered);
    }
}

TEST_F(ScreenFlow, TheCounterWarnsAtTwoMovesAndARevivedCountStopsTheWarning) {
    Start(3);
    Game().StartGame();
    World().StepSeconds(0.5);
    auto& display = Get<UIGameplayView>();
    auto* value = display.GetNode().Find("StepsLabel/Value")->GetComponent<Engine::UI::Text>();
    auto& cabin = dynamic_cast<Core::SimpleElevator&>(*Level().Elevators[0]);
    // Back and forth between two floors until two moves are left (this level is not won that way).
    int floor = 1;
    for (int trip = 0; trip < 30 && Level().Steps() > 2; ++trip) {
        ASSERT_FALSE(Level().IsCompleted());
        cabin.MoveTo(Level().Floors.at(static_cast<size_t>(floor)));
        floor = 1 - floor;
        ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
        // The hint's quiet check warns earlier when no win is left; its answer is in by the next frame.
        AppScope().Resolve<Core::HintWorker>().WaitUntilIdle();
        World().StepFrames(1);
        if (Level().Steps() == 3 && !display.IsDeadEnd()) {
            EXPECT_EQ(value->Color(), glm::vec4(1, 1, 1, 1));
            EXPECT_FALSE(display.IsPulsing());
        }
    }
    EXPECT_EQ(value->GetText(), "2");
    EXPECT_EQ(value->Color(), glm::vec4(1, 0, 52 / 255.0f, 1));
    EXPECT_TRUE(display.IsPulsing());

    Game().Revive();  // the failed screen is not there: the revive comes straight from the session
    World().StepSeconds(1.5);
    AppScope().Resolve<Core::HintWorker>().WaitUntilIdle();
    World().StepFrames(1);
    ASSERT_FALSE(display.IsDeadEnd());  // five moves are enough again
    EXPECT_EQ(value->GetText(), "5");
    EXPECT_EQ(value->Color(), glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(display.IsPulsing());
}

TEST_F(ScreenFlow, ALevelWithoutAMoveLimitShowsItsTitle) {
    Start(6);
    Level().Settings->MaxSteps = -1;
    Game().StartGame();
    World().StepSeconds(0.5);
    Engine::Node& display = Get<UIGameplayView>().GetNode();
    EXPECT_TRUE(display.Find("LevelLabel")->ActiveSelf());
    EXPECT_FALSE(display.Find("StepsLabel")->ActiveSelf());
    EXPECT_EQ(display.Find("LevelLabel/LevelTitle")->GetComponent<Engine::UI::Text>()->GetText(), "LEVEL 07");
}

TEST_F(ScreenFlow, TheSixthClickOnTheHiddenButtonOpensTheDebugPopup) {
    Start();
    auto& menu = Get<UIMainMenuView>();
    for (int i = 0; i < 5; ++i) menu.ClickDebugButtonHandler();
    EXPECT_FALSE(Shown(Flow().DebugCanvas()));
    menu.ClickHideDebugPanelButtonHandler();  // counting starts again
    for (int i = 0; i < 5; ++i) menu.ClickDebugButtonHandler();
    EXPECT_FALSE(Shown(Flow().DebugCanvas()));
    menu.ClickDebugButtonHandler();
    EXPECT_TRUE(Shown(Flow().DebugCanvas()));
    EXPECT_EQ(menu.DebugButtonClicks(), 0);
}

TEST_F(ScreenFlow, TheFlightAfterIndexSixPassesMarkerOneThenLightsMarkerTwo) {
    Start(6);
    ASSERT_EQ(Looks(1), "Active");
    Core::Level* next = Game().NextLevel();
    FlyOnTo(7);
    World().StepSeconds(0.5);
    EXPECT_EQ(Looks(1), "Active");
    World().StepSeconds(0.4);  // 0.9 s: faded over from 0.6 s to 0.8 s
    EXPECT_EQ(Looks(1), "Passed");
    EXPECT_EQ(Looks(2), "Closed");
    World().StepSeconds(2.0);  // 2.9 s
    EXPECT_EQ(Looks(2), "Closed");
    EXPECT_NE(Game().CurrentLevel(), next);
    World().StepSeconds(0.5);  // 3.4 s: the flight is over and the next marker is lit
    EXPECT_EQ(Looks(2), "Active");
    EXPECT_EQ(Looks(3), "Closed");
    EXPECT_EQ(Looks(4), "Closed");
    EXPECT_EQ(Game().CurrentLevel(), next);
    EXPECT_TRUE(Get<UIMainMenuView>().Displayed);
}

TEST_F(ScreenFlow, AWinGoesOnToTheNextLevelThroughTheLevelCompletedScreen) {
    Start();
    Core::Level* next = Game().NextLevel();
    Game().StartGame();
    World().StepSeconds(0.5);
    auto& cabin = dynamic_cast<Core::SimpleElevator&>(*Level().Elevators[0]);
    for (int floor : {1, 0}) {  // level 1's stored solution
        cabin.MoveTo(Level().Floors.at(static_cast<size_t>(floor)));
        ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
    }
    ASSERT_TRUE(World().StepUntil([&] { return Get<UILevelCompletedView>().Displayed; }, 3));
    Get<UILevelCompletedView>().ClickContinueButtonHandler();
    ASSERT_TRUE(World().StepUntil([&] { return Game().CurrentLevel() == next && !Flow().IsFlying(); }, 10));
    EXPECT_EQ(Data().CurrentBasicLevel(), 1);
    EXPECT_TRUE(Get<UIMainMenuView>().Displayed);
}

TEST_F(ScreenFlow, CompletedFloorsHandTheirBurstsBackToTheEffectPool) {
    // Each completed floor borrows a burst; one kept under its floor would go with the level and
    // the pool would run dry after a few dozen levels.
    Start();
    Game().StartGame();
    World().StepSeconds(0.5);
    auto& cabin = dynamic_cast<Core::SimpleElevator&>(*Level().Elevators[0]);
    for (int floor : {1, 0}) {
        cabin.MoveTo(Level().Floors.at(static_cast<size_t>(floor)));
        ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
    }
    auto& effects = AppScope().Resolve<Core::EffectPool>();
    EXPECT_GT(effects.InUse("FloorMatchCompleted"), 0);
    World().StepSeconds(Core::Floor::kCompletedFXSeconds + 0.1);
    EXPECT_EQ(effects.InUse("FloorMatchCompleted"), 0);
}

TEST_F(ScreenFlow, OffersOnTheWayBackToTheMenu) {
    // The flight starts from a played level, with the menu hidden. On to index 11 the no-ads offer
    // comes with the menu (index 6 is the race's start, whose welcome comes first).
    Start(10, {"_iapCanvas"});
    Get<UIMainMenuView>().ClickPlayGameButtonHandler();
    FlyOnTo(11);
    World().StepSeconds(3.2);
    EXPECT_TRUE(Shown(&StandIn("_iapCanvas")));
    EXPECT_TRUE(Get<UIMainMenuView>().Displayed);

    // A pending bonus offer is shown alone: the menu waits for its answer.
    Start(10, {"_bonusLevelSuggestionCanvas"});
    Data().SetIsShowBonusLevelSuggestion(true);
    Get<UIMainMenuView>().ClickPlayGameButtonHandler();
    FlyOnTo(11);
    World().StepSeconds(3.2);
    EXPECT_TRUE(Shown(&StandIn("_bonusLevelSuggestionCanvas")));
    EXPECT_FALSE(Get<UIMainMenuView>().Displayed);
}

TEST_F(ScreenFlow, TheDuelWelcomeComesOncePerLevel) {
    const int duelFrom = 9 - 1;  // duel.json opens the duel at level number 9
    Start(duelFrom, {"_duelCanvas"});
    EXPECT_TRUE(Shown(&StandIn("_duelCanvas")));
    EXPECT_EQ(AppScope().Resolve<Core::DuelStorer>().LevelAtWhichPopupIsShown(), duelFrom);
    UIManager::ReloadGameplayScene(World());
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_FALSE(Shown(&StandIn("_duelCanvas")));
}

TEST_F(ScreenFlow, ARaceAlreadyRunningAtItsStartLevelIsNotStartedAgain) {
    const int start = 7 - 1;  // race.json starts stage 1 at level number 7
    Start(start, {"_raceEventCanvas", "_iapCanvas"});
    // The first visit starts the race; a later visit while it runs leaves it and tries the next rules.
    auto& race = AppScope().Resolve<Core::RaceEventStorer>();
    ASSERT_TRUE(race.IsActive());
    const int raceStart = race.StartLevel();
    Flow().Reset();
    EXPECT_EQ(Flow().ChooseMenuOffer(), MenuOffer::NoAds);
    EXPECT_EQ(race.StartLevel(), raceStart);
}

TEST_F(ScreenFlow, TheLoaderFillsItsBar) {
    Core::GameApplication::Options options;
    options.InMemory = true;
    app = std::make_unique<Core::GameApplication>(options);
    app->Start();
    World().StepFrames(30);
    auto* view = World().FindRoot("LoaderScene")->GetComponentInChildren<UILoaderView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->LoadingProgressView()->FillAmount(), 30.0f / 60.0f / 3.0f, 0.02f);
    ASSERT_TRUE(WaitUntilReady());
}

TEST_F(ScreenFlow, DamagedSavedDataIsToldOnceOverTheMenu) {
    LiftwellTests::TempFolder data;
    std::ofstream(data / "options.dat") << "not a store";
    Start(0, {}, data.Path());
    auto& notice = Get<UIStorageNoticePopup>();
    ASSERT_TRUE(notice.Displayed);
    Engine::Node* label = notice.GetNode().Find("Content/Message");
    ASSERT_NE(label, nullptr);
    const std::string message = label->GetComponent<Engine::UI::Text>()->GetText();
    EXPECT_NE(message.find("options.dat could not be read"), std::string::npos) << message;
    EXPECT_NE(message.find("corrupt"), std::string::npos) << message;

    // Back at the menu after a reload the player is not told again.
    Flow().ReloadGameplayScene(World());
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_FALSE(Get<UIStorageNoticePopup>().Displayed);
}

TEST_F(ScreenFlow, TheNoAdsButtonGoesWhenTheNoAdsItemIsBought) {
    Start(0, {"_iapCanvas"});
    Engine::Node* button = Get<UIMainMenuView>().GetNode().Find("LeftEntries/NoAdsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveSelf());
    Core::IAPManager::PurchaseItem(Core::IAPManager::NoAdsId, nullptr);
    World().StepSeconds(1.1);
    EXPECT_FALSE(button->ActiveSelf());
}

}  // namespace
