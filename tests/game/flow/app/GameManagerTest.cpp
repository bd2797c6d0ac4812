// The game session around one level: touches after its end, the revive, starting floors.

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/InputManager.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"

using namespace Halvex::Core;

namespace {

// Main-line level 9 (index 8): four floors, nine moves; going back and forth between floors 1 and 0
// never sorts it.
constexpr int kLevelIndex = 8;
// One tap per move, so the nine entries use up exactly the nine moves. The list begins with 1
// because starting the level leaves the cabin at floor 0. Its size is reused below to count the
// cabin's trips.
const std::vector<int> kLosingTaps = {1, 0, 1, 0, 1, 0, 1, 0, 1};

class Session : public ::testing::Test {
protected:
    void SetUp() override {
        // Both services are reset through static calls, so what an earlier test left in them, such
        // as the revive flag read below, would otherwise carry over into this one.
        Analytics::Reset();
        IAPManager::Reset();
        GameApplication::Options options;
        options.InMemory = true;
        options.StartLevel = kLevelIndex;
        app = std::make_unique<GameApplication>(options);
        app->Start();
        // The level is not there as soon as Start returns. The world has to be stepped until the
        // game and its current level exist, because the raw pointers below are taken from them.
        ASSERT_TRUE(World().StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10));
        game = app->Game();
        level = game->CurrentLevel();
        cabin = dynamic_cast<SimpleElevator*>(level->Elevators.at(0));
        ASSERT_NE(cabin, nullptr);
        // The handlers are connected after loading and before any start, so the counters see the
        // whole session of the test from zero.
        _subs.push_back(game->OnGameStarted.Connect([this](GameManager*) { ++started; }));
        _subs.push_back(game->OnGameFailed.Connect([this](GameManager*) { ++failed; }));
        _subs.push_back(game->OnGameRevive.Connect([this](GameManager*) { ++revived; }));
        _subs.push_back(cabin->OnMoveStarted.Connect(
            [this](Elevator*, const ElevatorMoveEventArgs& a) { targets.push_back(a.Target); }));
    }
    void TearDown() override {
        // The handlers point into this fixture and hang on the game and the cabin, so they are
        // dropped while both still exist. The static services are reset last, which also clears
        // anything the application records while it is destroyed.
        _subs.clear();
        app.reset();
        Analytics::Reset();
        IAPManager::Reset();
    }
    Engine::World& World() { return app->GetWorld(); }
    bool Settle() {
        return World().StepUntil([&] { return ScenarioRunner::IsIdle(*level); }, 30);
    }
    // Drives the cabin directly, without the camera or a touch. An empty list just waits for the
    // level to come to rest. A failed ASSERT leaves this method but not the calling test, so the
    // tests check the counters themselves afterwards.
    void Play(const std::vector<int>& taps) {
        ASSERT_TRUE(Settle());
        for (int tap : taps) {
            cabin->MoveTo(level->Floors.at(static_cast<size_t>(tap)));
            // One step lets the move get under way before idleness is asked. Asked at once, the
            // level could still look idle and the next tap would come too early.
            World().Step(Engine::kFixedStep);
            ASSERT_TRUE(Settle());
        }
    }
    // A press and release where `floor`'s first part is drawn.
    void Touch(const Floor& floor) {
        // The point depends on where the camera looks now, so a test calls LookAt on the right
        // level before touching. The floor must have at least one part.
        glm::vec3 p = app->Camera()->GetCamera()->WorldToScreenPoint(floor.Parts()[0]->GetBounds().Center);
        InputManager::OnPointerDownRawHandler({0, {p.x, p.y}, nullptr});
        InputManager::OnPointerUpRawHandler({0, {p.x, p.y}, nullptr});
    }

    std::unique_ptr<GameApplication> app;
    // These three are borrowed from the application and dangle once app is reset.
    GameManager* game = nullptr;
    Level* level = nullptr;
    SimpleElevator* cabin = nullptr;
    int started = 0, failed = 0, revived = 0;
    std::vector<Floor*> targets;
    std::vector<Engine::Subscription> _subs;
};

TEST_F(Session, ATouchAfterTheLevelFailedDoesNotStartItAgain) {
    app->Camera()->LookAt(*level);
    Touch(*level->Floors[0]);
    ASSERT_EQ(started, 1);
    Play(kLosingTaps);
    ASSERT_EQ(failed, 1);
    ASSERT_FALSE(game->IsStarted());

    Touch(*level->Floors[2]);  // behind the level-failed screen, before a revive or a restart
    Play({});
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(game->IsStarted());
    EXPECT_EQ(level->Steps(), 0);
    // One trip from the starting touch to floor 0 plus nine losing taps makes ten. An eleventh
    // target would mean that the late touch had moved the cabin.
    EXPECT_EQ(targets.size(), 1u + kLosingTaps.size());
}

TEST_F(Session, ReviveContinuesTheFailedLevelWithFiveMoves) {
    game->StartGame();
    Play(kLosingTaps);
    ASSERT_EQ(failed, 1);
    EXPECT_FALSE(Analytics::IsReviveUsed());

    game->Revive();
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(game->IsStarted());
    EXPECT_TRUE(game->IsRevive());
    EXPECT_TRUE(Analytics::IsReviveUsed());
    // Steps holds the moves still left: 0 after the loss, 5 after the revive.
    EXPECT_EQ(level->Steps(), 5);
    EXPECT_FALSE(level->IsFailed());

    app->Camera()->LookAt(*level);
    Touch(*level->Floors[0]);  // play goes on: the touch is a tap (in place), not a new start
    EXPECT_EQ(started, 1);
    // Five taps are enough to use up the five new moves, so the level fails a second time. The
    // counter reads 2 because it still holds the failure before the revive.
    Play({1, 0, 1, 0, 1});
    EXPECT_EQ(level->Steps(), 0);
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(game->IsStarted());
}

TEST_F(Session, TheNextLevelsFloorsNeverStartTheCurrentOne) {
    Level* next = game->NextLevel();
    ASSERT_NE(next, nullptr);
    Engine::CaptureLog log;

    // Where the camera shows the next level, a touch on its floor is a touch on no floor.
    app->Camera()->LookAt(*next);
    Touch(*next->Floors.back());
    // The touch still starts the current level, but with no floor chosen, so the cabin's one trip
    // goes to floor 0.
    ASSERT_EQ(started, 1);
    EXPECT_TRUE(level->IsStarted());
    EXPECT_FALSE(next->IsStarted());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], level->Floors[0]);
    EXPECT_EQ(cabin->CurrentFloorIndex(), 0);
    // The foreign floor must not even be handed to StartGame here. The next test does hand it over
    // and expects a warning.
    EXPECT_EQ(log.Count("GameManager::StartGame"), 0);
}

TEST_F(Session, StartingWithAnotherLevelsFloorStartsWithoutIt) {
    Engine::CaptureLog log;
    game->StartGame(game->NextLevel()->Floors.back());
    EXPECT_TRUE(log.Contains("the floor is not one of the current level's", Engine::LogLevel::Warning));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(level->IsStarted());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], level->Floors[0]);
}

}  // namespace
