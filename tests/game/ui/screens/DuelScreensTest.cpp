#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Keyboard.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/events/AIEnemy.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/ui/screens/UIDuelLevelCompletedView.h"
#include "game/ui/screens/UIDuelParticipantsListView.h"
#include "game/ui/screens/UIParticipantElement.h"

using namespace Halvex::Core;
using Halvex::FrameworkUI::HyperCasual::UIDuelLevelCompletedView;
using Halvex::FrameworkUI::HyperCasual::UIDuelParticipantsListView;

namespace {

class DuelScreens : public ::testing::Test {
protected:
    DuelScreens() {
        Analytics::Reset();
        IAPManager::Reset();
        GameApplication::Options options;
        options.InMemory = true;
        app = std::make_unique<GameApplication>(options);
    }
    ~DuelScreens() override {
        GameManager::Sequence = LevelSequenceName::Default;
        UIDuelParticipantsListView::SnapshotDisplayedParticipants.reset();
        app.reset();
        Analytics::Reset();
        IAPManager::Reset();
    }
    Engine::World& World() { return app->GetWorld(); }
    DuelStorer& Duel() { return AppLoader::_appScopeInstance->Scope().Resolve<DuelStorer>(); }
    template <class T>
    T* Find() {
        Engine::Node* scene = World().FindRoot(AppLoader::kGameplayScene);
        return scene ? scene->GetComponentInChildren<T>(true) : nullptr;
    }
    // A match of the catalogue's second level (four floors) won 4 to 0 against an opponent that
    // stands still, up to the won screen; `placeBefore` is the player's place before the match.
    void WinAMatch(UIDuelLevelCompletedView*& won, int& placeBefore) {
        app->Start();
        ASSERT_TRUE(World().StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10));
        DuelStorer& duel = Duel();
        duel.Initialize("SE");
        duel.SetIsShowedTutorial(true);
        duel.SetCurrentOpponentIndex(0);
        duel.SetCurrentLevel(1);
        placeBefore = duel.Player().Place();
        GameManager::Sequence = LevelSequenceName::PvP;
        World().Scenes().Load(AppLoader::kGameplayScene);
        World().StepFrames(2);
        ASSERT_TRUE(World().StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10));
        Level& level = *app->Game()->CurrentLevel();
        ASSERT_FALSE(level.IsStarted());
        // The countdown starts the match.
        ASSERT_TRUE(World().StepUntil([&] { return level.IsStarted(); }, 4));
        ASSERT_EQ(level.Settings->Name, "duel-002");
        // The opponent stands still, so the player's four floors are all the player's.
        auto* opponent = level.GetNode().GetComponentInChildren<AIEnemy>(true);
        ASSERT_NE(opponent, nullptr);
        opponent->Stop();
        auto& cabin = dynamic_cast<SimpleElevator&>(*level.Elevators[0]);
        ASSERT_TRUE(World().StepUntil([&] { return ScenarioRunner::IsIdle(level); }, 30));
        for (int tap : {2, 1, 3, 0}) {
            cabin.MoveTo(level.Floors.at(static_cast<size_t>(tap)));
            World().Step(Engine::kFixedStep);
            ASSERT_TRUE(World().StepUntil([&] { return ScenarioRunner::IsIdle(level); }, 30));
        }
        ASSERT_EQ(cabin.SortedFloors(), 4);

        won = Find<UIDuelLevelCompletedView>();
        ASSERT_NE(won, nullptr);
        ASSERT_TRUE(World().StepUntil([&] { return won->Displayed; }, 5));
    }
    void PressSpace() {
        Engine::PostKeyDown(World(), Engine::Key::Space);
        World().Step(Engine::kFixedStep);
    }
    static const DuelParticipant* PlayerRow(const UIDuelParticipantsListView& table) {
        for (auto& row : table.Rows())
            if (row && row->Data().IsPlayer()) return &row->Data();
        return nullptr;
    }
    std::unique_ptr<GameApplication> app;
};

// The won screen credits the 4 floors at once, the tripled reward 8 more, its count shows 12, and
// the table opened next starts from the places before the match.
TEST_F(DuelScreens, AWonMatchAddsItsFloorsAndTheTripledRewardTwiceAsManyMore) {
    UIDuelLevelCompletedView* won = nullptr;
    int placeBefore = 0;
    WinAMatch(won, placeBefore);
    if (HasFatalFailure()) return;
    DuelStorer& duel = Duel();
    EXPECT_EQ(won->PlayerFloors(), 4);
    EXPECT_EQ(duel.PlayerScore(), 4);
    ASSERT_TRUE(UIDuelParticipantsListView::SnapshotDisplayedParticipants.has_value());

    won->ClickX3ButtonHandler();
    ASSERT_TRUE(World().StepUntil([&] { return won->IsRvShown(); }, 60));
    EXPECT_EQ(duel.PlayerScore(), 12);
    World().StepSeconds(1.5);
    auto* floors = won->GetNode().Find("Player/Floors");
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->GetComponent<Engine::UI::Text>()->GetText(), "12");

    // Next: the table, first as it stood before the match, the player's row then climbing.
    won->ClickNextButtonHandler();
    auto* table = Find<UIDuelParticipantsListView>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(World().StepUntil([&] { return table->Displayed; }, 5));
    auto playerRow = [&] { return PlayerRow(*table); };
    ASSERT_NE(playerRow(), nullptr);
    EXPECT_EQ(playerRow()->Place(), placeBefore);
    World().StepSeconds(4);
    EXPECT_EQ(playerRow()->Place(), duel.Player().Place());
    EXPECT_LT(duel.Player().Place(), placeBefore);
    EXPECT_FALSE(UIDuelParticipantsListView::SnapshotDisplayedParticipants.has_value());
}

// Space on the won screen pops the ribbon and the glow in again and credits nothing; once the
// screen is gone it does nothing.
TEST_F(DuelScreens, SpaceOnTheWonScreenReplaysTheRibbonWhileTheScreenIsUp) {
    UIDuelLevelCompletedView* won = nullptr;
    int placeBefore = 0;
    WinAMatch(won, placeBefore);
    if (HasFatalFailure()) return;
    Engine::Node* ribbon = won->GetNode().Find("Ribbon");
    Engine::Node* glow = won->GetNode().Find("Glow");
    ASSERT_NE(ribbon, nullptr);
    ASSERT_NE(glow, nullptr);
    World().StepSeconds(3);  // the first pop-in, 2.2 s after the screen opened, is over
    ASSERT_FLOAT_EQ(ribbon->LocalScale().x, 1);
    const int score = Duel().PlayerScore();

    PressSpace();
    EXPECT_LT(ribbon->LocalScale().x, 0.2f);
    EXPECT_LT(glow->LocalScale().x, 0.2f);
    World().StepSeconds(0.25);
    EXPECT_GT(ribbon->LocalScale().x, 0.2f);
    World().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ribbon->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(glow->LocalScale().x, 1);
    EXPECT_EQ(Duel().PlayerScore(), score);

    won->GetNode().SetActive(false);
    PressSpace();
    EXPECT_FLOAT_EQ(ribbon->LocalScale().x, 1) << "the hidden screen no longer listens";
}

// Space on the table gives the player 3 points and shows the table again from where it stood, the
// player's row then climbing; with the table closed it gives nothing.
TEST_F(DuelScreens, SpaceOnTheTableAddsThreePointsAndReplaysTheClimb) {
    app->Start();
    ASSERT_TRUE(World().StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10));
    DuelStorer& duel = Duel();
    duel.Initialize("SE");
    const int placeBefore = duel.Player().Place();
    auto* table = Find<UIDuelParticipantsListView>();
    ASSERT_NE(table, nullptr);
    table->Show();
    World().StepSeconds(1);
    ASSERT_NE(PlayerRow(*table), nullptr);
    ASSERT_EQ(PlayerRow(*table)->Place(), placeBefore);

    PressSpace();
    EXPECT_EQ(duel.PlayerScore(), 3);
    EXPECT_LT(duel.Player().Place(), placeBefore) << "3 points pass someone at the bottom of the table";
    ASSERT_NE(PlayerRow(*table), nullptr);
    EXPECT_EQ(PlayerRow(*table)->Place(), placeBefore) << "shown again as it stood";
    World().StepSeconds(4);
    EXPECT_EQ(PlayerRow(*table)->Place(), duel.Player().Place());
    EXPECT_FALSE(UIDuelParticipantsListView::SnapshotDisplayedParticipants.has_value());

    table->GetNode().SetActive(false);
    PressSpace();
    EXPECT_EQ(duel.PlayerScore(), 3);
}

}  // namespace
