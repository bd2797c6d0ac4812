// The hint on the gameplay display, on the game's own levels and screens: its answer is the tutorial
// screen's hand on the floor to tap (no caption, no dimming) until the player taps, counted in the
// records; while a tutorial shows the way the hint button waits.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/services/hint/HintWorker.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/UIBasicGameplayTutorialManager.h"
#include "game/ui/screens/UIGameplayView.h"
#include "game/ui/screens/UITutorialCanvas.h"
#include "game/ui/screens/UITutorialView.h"
#include "tests/game/ui/screens/ScreenFlowFixture.h"

namespace Halvex::FrameworkUI::HyperCasual::Testing {

namespace {

class HintDisplay : public ScreenFlowFixture {
protected:
    UIGameplayView& Display() { return Get<UIGameplayView>(); }
    UITutorialCanvas& Tutorial() { return Get<UITutorialCanvas>(); }
    Core::DataStorer& Data() { return AppScope().Resolve<Core::DataStorer>(); }
    void Play() {
        Game().StartGame();
        ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
    }
    // The search's answers come on the frame after it ends.
    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            AppScope().Resolve<Core::HintWorker>().WaitUntilIdle();
            World().StepFrames(1);
        }
    }
    void Tap(int floor) {
        Level().Elevators[0]->MoveTo(Level().Floors.at(static_cast<size_t>(floor)));
        World().Step(Engine::kFixedStep);
    }
    // The heights on the tutorial screen between which the gameplay camera shows `floor`.
    std::pair<float, float> FloorSpan(int floor) {
        const Engine::Camera* camera = app->Camera()->GetCamera();
        float lo = 1e9f, hi = -1e9f;
        for (const Core::FloorPart* part : Level().Floors.at(static_cast<size_t>(floor))->Parts())
            for (const glm::vec3& corner : {part->GetBounds().Min(), part->GetBounds().Max()}) {
                const float y = Tutorial().HandPositionAt(corner, camera).y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        return {lo, hi};
    }
};

// Level 2 (two floors, won by floor 1 then floor 0): the hand stands on floor 1 while the camera
// frames the level; a tap on a floor puts it away, and the next hint names floor 0.
TEST_F(HintDisplay, TheTutorialHandPointsAtTheFloorToTapUntilAFloorIsTapped) {
    Start(1);
    Play();
    UIGameplayView& display = Display();
    ASSERT_TRUE(display.GetNode().Find("BottomBar/HintButton")->ActiveSelf());
    display.ClickHintButtonHandler();
    Settle();
    ASSERT_EQ(display.ShownHintFloor(), 1);
    UITutorialView& view = *Tutorial().View();
    EXPECT_TRUE(Shown(&Tutorial()));
    ASSERT_TRUE(view.HandLabel()->GetNode().ActiveSelf());
    EXPECT_FALSE(view.IsCaptionShown());
    EXPECT_FALSE(view.IsOverlayShown());
    World().StepSeconds(0.5);
    const auto [lo, hi] = FloorSpan(1);
    const float at = view.HandLabel()->AnchoredPosition().y;
    EXPECT_GT(at, lo);
    EXPECT_LT(at, hi);
    EXPECT_EQ(Data().HintsUsed(), 1);

    Tap(1);
    EXPECT_EQ(display.ShownHintFloor(), std::nullopt);
    ASSERT_TRUE(World().StepUntil([&] { return !Shown(&Tutorial()); }, 2));
    ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
    display.ClickHintButtonHandler();
    Settle();
    EXPECT_EQ(display.ShownHintFloor(), 0);
    EXPECT_EQ(Data().HintsUsed(), 2);
}

// On level 1 the basic tutorial's hand already shows the way: the hint button is hidden, a press
// does nothing, and the tutorial's step stays as it was.
TEST_F(HintDisplay, WhileATutorialShowsTheWayTheHintWaits) {
    Start(0);
    Play();
    ASSERT_TRUE(Get<UIBasicGameplayTutorialManager>().IsWatching());
    World().StepFrames(2);
    UIGameplayView& display = Display();
    EXPECT_FALSE(display.GetNode().Find("BottomBar/HintButton")->ActiveSelf());
    display.ClickHintButtonHandler();
    Settle();
    EXPECT_EQ(display.ShownHintFloor(), std::nullopt);
    EXPECT_TRUE(Tutorial().View()->IsCaptionShown());
    EXPECT_EQ(Data().HintsUsed(), 0);
}

}  // namespace
}  // namespace Halvex::FrameworkUI::HyperCasual::Testing
