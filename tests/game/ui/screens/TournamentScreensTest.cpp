// The tournament over the whole game: the welcome popup offered once and opened from the menu, the
// stages played one after another with the clock summing their time, leaving and coming back, and
// the completed popup at the pedestal that pays the place's coins once.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/events/TournamentLevelSequenceService.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/UITournamentEventCanvas.h"
#include "game/ui/screens/UITournamentEventCompletedPopupView.h"
#include "game/ui/screens/UITournamentEventGameplayView.h"
#include "game/ui/screens/UITournamentEventLevelProgressBarView.h"
#include "game/ui/screens/UITournamentEventWelcomePopupView.h"
#include "game/ui/screens/UITournamentTimeLabel.h"
#include "tests/game/ui/screens/ScreenFlowFixture.h"

using namespace Halvex;
using namespace Halvex::FrameworkUI::HyperCasual;

namespace {

class TournamentScreens : public Testing::ScreenFlowFixture {
protected:
    Core::DataStorer& Data() { return AppScope().Resolve<Core::DataStorer>(); }
    Core::TournamentEventStorer& Record() { return AppScope().Resolve<Core::TournamentEventStorer>(); }
    UITournamentEventCanvas& Canvas() { return Get<UITournamentEventCanvas>(); }
    UITournamentEventWelcomePopupView& Welcome() { return *Canvas().WelcomePopup(); }
    static bool Active(const Engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }
    static bool Active(const Engine::Node* n) { return n && n->ActiveInHierarchy(); }
    static std::string TextAt(Engine::Component& view, const std::string& path) {
        Engine::Node* node = view.GetNode().Find(path);
        return node ? node->GetComponent<Engine::UI::Text>()->GetText() : "";
    }
    // Joins from the welcome popup and waits until the stage is being played.
    void Join() {
        Welcome().ClickJoinTournamentEventButtonHandler();
        World().StepFrames(2);
        ASSERT_TRUE(WaitUntilReady());
        ASSERT_TRUE(World().StepUntil([&] { return Game().CurrentLevel() && Level().IsStarted(); }, 10));
    }
    // Wins the stage being played after `seconds` on the clock.
    void WinStage(double seconds) {
        World().StepSeconds(seconds);
        Level().InvokeOnLevelCompletedEvent();
        World().StepFrames(2);
    }
    // The flight to stage `index` is over and the stage is being played.
    bool WaitForStage(int index) {
        const Core::LevelSettings* stage =
            &AppScope().Resolve<Core::TournamentEventSettings>().Database->GetLevelByIndex(index);
        return World().StepUntil([&] { return Level().Settings == stage && Level().IsStarted(); }, 20);
    }
};

TEST(TournamentScreenRules, TheClockIndicatorAndTheCameraOffsetsAndTheStageMarkers) {
    for (auto [seconds, x] :
         std::vector<std::pair<double, float>>{{0, -450}, {180, 0}, {360, 450}, {400, 450}})
        EXPECT_FLOAT_EQ(UITournamentTimeLabel::IndicatorX(seconds, 360), x) << seconds;
    EXPECT_EQ(UITournamentEventCompletedPopupView::CameraOffsetFor(1), glm::vec3(0, 1.06f, 25));
    EXPECT_EQ(UITournamentEventCompletedPopupView::CameraOffsetFor(2), glm::vec3(2, 0.1f, 25));
    EXPECT_EQ(UITournamentEventCompletedPopupView::CameraOffsetFor(3), glm::vec3(-2, -0.75f, 25));
    using State = LevelProgressBarElementState;
    EXPECT_EQ(UITournamentEventLevelProgressBarView::StateOf(2, 3), State::Passed);
    EXPECT_EQ(UITournamentEventLevelProgressBarView::StateOf(3, 3), State::Active);
    EXPECT_EQ(UITournamentEventLevelProgressBarView::StateOf(4, 3), State::Closed);
}

// Before its start level the popup is locked and counts as not opened; at the start level it is
// offered once on the way to the menu.
TEST_F(TournamentScreens, TheWelcomeIsLockedBeforeTheStartLevelAndOfferedOnceAtIt) {
    Start(5);
    Canvas().Show();
    World().StepSeconds(0.5);
    EXPECT_TRUE(Active(Welcome().GetNode().Find("Content/Closed")));
    EXPECT_FALSE(Record().WelcomePopupOpened());

    Start(10);  // level 11
    World().StepSeconds(0.5);
    EXPECT_TRUE(Active(&Welcome()));
    EXPECT_TRUE(Record().WelcomePopupOpened());
    EXPECT_EQ(TextAt(Welcome(), "Content/Description"),
              UITournamentEventWelcomePopupView::WelcomeDescription);
    EXPECT_EQ(Flow().ChooseMenuOffer(), MenuOffer::None);
}

// Ten stages in a row: the clock sums the time on each stage, not the flights between them; the
// place follows the total and the completed popup pays it once, then the main line comes back.
TEST_F(TournamentScreens, TenStagesSumTheirTimeAndTheCompletedPopupPaysThePlaceOnce) {
    Start(10);
    const int32_t money = Data().Money();
    Join();
    EXPECT_TRUE(Record().IsStarted());
    EXPECT_TRUE(Record().PlayedJoined());
    auto* gameplay = Canvas().GameplayView();
    EXPECT_TRUE(Active(gameplay));
    EXPECT_EQ(TextAt(*gameplay, "StageLabel/LevelTitle"), "STAGE 01");
    const double joinedAt = Record().CurrentTime();
    for (int stage = 0; stage < 10; ++stage) {
        WinStage(20.2);
        if (stage < 9) {
            ASSERT_TRUE(WaitForStage(stage + 1)) << stage;
            EXPECT_EQ(Record().LastFinishedLevel(), stage + 1);
            EXPECT_TRUE(Active(gameplay));
        }
    }
    // 10 × 20 s (and whatever ran during the fly-in): past the first threshold, within the second.
    const double total = Record().CurrentTime();
    EXPECT_GE(total - joinedAt, 200);
    EXPECT_LE(total - joinedAt, 202);
    ASSERT_TRUE(World().StepUntil([&] { return Record().IsFinished(); }, 5));
    EXPECT_EQ(Record().Place(), 2);
    auto& completed = *Canvas().CompletedPopup();
    ASSERT_TRUE(World().StepUntil([&] { return Active(&completed); }, 2));
    EXPECT_EQ(Data().Money(), money + 800);
    World().StepSeconds(4.5);
    EXPECT_EQ(TextAt(completed, "Reward/Earned/Value"), "+800");
    completed.ClickContinueButtonHandler();
    completed.ClickContinueButtonHandler();
    World().StepSeconds(1.5);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(Core::GameManager::Sequence, Core::LevelSequenceName::Default);
    EXPECT_EQ(Data().Money(), money + 800);
    EXPECT_EQ(Record().CurrentTime(), total);  // the clock stopped with the last stage
}

// The move counter is white and still above 2 moves; at 2 it turns red and pulses until the moves
// rise above 2 again.
TEST_F(TournamentScreens, TheMoveCounterWarnsAtTwoMovesLeft) {
    Start(10);
    Join();
    auto& gameplay = *Canvas().GameplayView();
    auto* value = gameplay.GetNode().Find("StepsLabel/Value")->GetComponent<Engine::UI::Text>();
    Level().SetSteps(3);
    World().StepFrames(2);
    EXPECT_FALSE(gameplay.IsPulsing());
    EXPECT_EQ(value->Color(), glm::vec4(1, 1, 1, 1));
    Level().SetSteps(2);
    World().StepFrames(2);
    EXPECT_TRUE(gameplay.IsPulsing());
    EXPECT_EQ(value->Color(), glm::vec4(1, 0, 52 / 255.0f, 1));
    EXPECT_EQ(value->GetText(), "2");
    Level().SetSteps(4);
    World().StepFrames(2);
    EXPECT_FALSE(gameplay.IsPulsing());
    EXPECT_EQ(value->Color(), glm::vec4(1, 1, 1, 1));
}

// Leaving by the back button keeps the stages done and the time; the continue button resumes there
// without starting the tournament again.
TEST_F(TournamentScreens, LeavingHalfWayAndComingBackResumesWithTheTimeUsed) {
    Start(10);
    Join();
    for (int stage = 0; stage < 3; ++stage) {
        WinStage(5);
        ASSERT_TRUE(WaitForStage(stage + 1));
    }
    const double used = Record().CurrentTime();
    const double startedAt = Record().StartTime();
    Canvas().GameplayView()->ClickBackButtonHandler();
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(Core::GameManager::Sequence, Core::LevelSequenceName::Default);
    World().StepSeconds(3);
    EXPECT_EQ(Record().CurrentTime(), used);  // no time outside the tournament

    Canvas().Show();
    World().StepSeconds(0.5);
    EXPECT_EQ(TextAt(Welcome(), "Content/Description"),
              "Complete 10 levels and \nwin unique prizes!\nYou are now at level 4");
    EXPECT_TRUE(Active(Welcome().GetNode().Find("Content/Active/ContinueButton")));
    Join();
    EXPECT_EQ(Record().StartTime(), startedAt);
    EXPECT_EQ(Level().Settings,
              &AppScope().Resolve<Core::TournamentEventSettings>().Database->GetLevelByIndex(3));
    EXPECT_EQ(TextAt(*Canvas().GameplayView(), "StageLabel/LevelTitle"), "STAGE 04");
}

}  // namespace
