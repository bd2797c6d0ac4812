// The whole game composed headless: the loader, the scopes, the session on the gameplay scene.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/InputManager.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/Analytics.h"
#include "game/flow/services/IAPManager.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/flow/storage/DataStorer.h"

using namespace Halvex::Core;

namespace {

class GameApp : public ::testing::Test {
protected:
    GameApp() {
        Analytics::Reset();
        IAPManager::Reset();
        GameApplication::Options options;
        options.InMemory = true;
        app = std::make_unique<GameApplication>(options);
    }
    ~GameApp() override {
        app.reset();
        Analytics::Reset();
        IAPManager::Reset();
    }
    Engine::World& World() { return app->GetWorld(); }
    bool RunUntilPlayable() {
        return World().StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10);
    }
    int CountRoots(const std::string& name) {
        int n = 0;
        for (auto& r : World().Roots()) n += r->Name() == name && !r->IsDestroyed();
        return n;
    }
    std::unique_ptr<GameApplication> app;
};

TEST_F(GameApp, LoaderInitialisesServicesThenComposesOnce) {
    app->Start();
    int framesToInit = 0, framesToScope = 0;
    for (int frame = 1; frame <= 200 && !app->Game(); ++frame) {
        World().Step(1.0f / 60.0f);
        if (!framesToInit && Analytics::IsInitialized()) framesToInit = frame;
        if (!framesToScope && AppLoader::_appScopeInstance) framesToScope = frame;
        if (app->IsLoading()) {
            EXPECT_LT(app->LoadingProgress(), 1.0f);
        }
    }
    EXPECT_NEAR(framesToInit, 6, 1);
    EXPECT_NEAR(framesToScope, 60, 2);
    ASSERT_TRUE(app->Game());
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(CountRoots("[AppLifetimeScope]"), 1);
    EXPECT_EQ(CountRoots("[AdsManager]"), 1);

    // A second pass of the loader in the same run composes nothing new.
    auto* scope = AppLoader::_appScopeInstance.Get();
    World().Scenes().Load("LoaderScene");
    World().StepSeconds(3);
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(AppLoader::_appScopeInstance.Get(), scope);
    EXPECT_EQ(CountRoots("[AppLifetimeScope]"), 1);
    EXPECT_EQ(CountRoots("[AdsManager]"), 1);
    EXPECT_EQ(CountRoots("[SoundManager]"), 1);
}

TEST_F(GameApp, FirstTouchStartsTheLevelAndALaterTouchDoesNotRestartIt) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    GameManager& game = *app->Game();
    Level& level = *game.CurrentLevel();
    EXPECT_EQ(level.GetNode().Position(), glm::vec3(0));
    EXPECT_EQ(game.NextLevel()->GetNode().Position(), glm::vec3(0, 50, 0));
    int started = 0;
    auto sub = game.OnGameStarted.Connect([&](GameManager*) { ++started; });

    // Touch the top floor where the camera draws it.
    World().StepSeconds(0.1);
    app->Camera()->LookAt(level);
    Floor* top = level.Floors.back();
    glm::vec3 screen = app->Camera()->GetCamera()->WorldToScreenPoint(top->Parts()[0]->GetBounds().Center);
    InputManager::OnPointerDownRawHandler({0, {screen.x, screen.y}, nullptr});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(level.IsStarted());
    InputManager::OnPointerUpRawHandler({0, {screen.x, screen.y}, nullptr});
    World().StepSeconds(5);
    InputManager::OnPointerDownRawHandler({0, {screen.x, screen.y}, nullptr});
    EXPECT_EQ(started, 1);
}

TEST_F(GameApp, LosingFocusWritesEveryRecord) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    auto& data = AppLoader::_appScopeInstance->Scope().Resolve<DataStorer>();
    data.SetMoney(77);
    for (const char* key : {"dataStorer", "raceEventStorer", "shopStorerPlayerPrefs", "tournamentEventStorer", "duelStorer"})
        EXPECT_FALSE(app->Records().HasKey(key)) << key;
    World().SendApplicationFocus(false);
    for (const char* key : {"dataStorer", "raceEventStorer", "shopStorerPlayerPrefs", "tournamentEventStorer", "duelStorer"})
        EXPECT_TRUE(app->Records().HasKey(key)) << key;
    EXPECT_NE(app->Records().ReadText("dataStorer", "").find("\"_money\":77"), std::string::npos);
}

}  // namespace
