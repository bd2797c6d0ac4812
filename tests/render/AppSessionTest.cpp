// The whole game as the desktop front end runs it for a screenshot: with the records' tutorials
// marked done, the first level and the first duel start without a lesson over them, where fresh
// records start both with one.

#include <gtest/gtest.h>

#include <string>

#include "PhoneAppSession.h"
#include "ScreenshotRunner.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/flow/app/AppLoader.h"
#include "game/ui/screens/UITutorialCanvas.h"

namespace {

using namespace Liftwell::Desktop;
namespace Core = Halvex::Core;

TEST(AppSession, FinishedTutorialsLeaveTheFirstLevelAndTheFirstDuelWithoutALesson) {
    struct Case {
        ScreenshotStage Stage;
        const char* Screen;
        int Level;
    };
    for (const Case& c : {Case{ScreenshotStage::Play, "", 0}, Case{ScreenshotStage::Screen, "duel-match", 9}})
        for (bool done : {false, true}) {
            SCOPED_TRACE(std::string(c.Level == 0 ? "the first level" : "the first duel") +
                         (done ? ", tutorials done" : ", fresh records"));
            Liftwell::Testing::PhoneAppSession session(c.Level);
            ScreenshotRequest request = Liftwell::Testing::PhoneAppSession::Request();
            request.Stage = c.Stage;
            request.Screen = c.Screen;
            request.Frames = c.Stage == ScreenshotStage::Screen ? 300 : 60;  // the duel: its match begun
            request.TutorialsDone = done;
            ScreenshotRunner::Advance(*session, request);
            Engine::Node* scene = session->World().FindRoot(Core::AppLoader::kGameplayScene);
            ASSERT_NE(scene, nullptr);
            auto* tutorial =
                scene->GetComponentInChildren<Halvex::FrameworkUI::HyperCasual::UITutorialCanvas>(true);
            ASSERT_NE(tutorial, nullptr);
            EXPECT_EQ(!tutorial->IsEveryoneHidden(), !done);
        }
}

}  // namespace
