// Every label the game's screens show fits its box in each language with texts, with the glyph
// advances the renderer draws: a label that has shrunk to its smallest size and is still too wide
// runs over its button.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PhoneAppSession.h"
#include "ScreenshotRunner.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "render/GlyphAtlas.h"
#include "render/UIFontMetrics.h"

namespace {

using namespace Liftwell::Desktop;

// Climbs from the node to its root, putting each parent's name in front: a Label under Face under
// Play becomes "Face/Label", then "Play/Face/Label". A root gives just its own name.
std::string PathOf(const Engine::Node& node) {
    std::string path = node.Name();
    for (const Engine::Node* at = node.Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

// One row of the table at the end. Name becomes the test's suffix, so it must be unique and hold
// only letters, digits or underscores; the other fields go to the session and its screenshot
// request. Screen is filled only in rows whose stage is Screen. Level 0 is a value of its own, not
// the same as none.
struct Moment {
    const char* Name;
    ScreenshotStage Stage;
    const char* Screen;
    std::optional<int> Level;  // none: where fresh records start
    std::vector<int> Taps;
};

class ScreenLabels : public ::testing::TestWithParam<Moment> {};

TEST_P(ScreenLabels, FitTheirBoxesInEveryLanguage) {
    // Static, so the cases run in one process share a single atlas, built when the first of them
    // gets here.
    static Liftwell::Render::GlyphAtlas atlas{Liftwell::Render::FontSettings{}};
    const Liftwell::Render::UIFontMetrics metrics(atlas);
    const Moment& m = GetParam();
    for (Halvex::Lang::Language language :
         {Halvex::Lang::Language::English, Halvex::Lang::Language::Russian}) {
        // Both languages run inside one test case, so a failure needs this trace to tell which one
        // it came from.
        SCOPED_TRACE(language == Halvex::Lang::Language::Russian ? "in Russian" : "in English");
        // A new session for each language, so the Russian pass doesn't start from the screen the
        // English one ended on.
        Liftwell::Testing::PhoneAppSession session(m.Level, language);
        ScreenshotRequest request = Liftwell::Testing::PhoneAppSession::Request();
        request.Stage = m.Stage;
        request.Screen = m.Screen;
        request.Taps = m.Taps;
        request.TutorialsDone = true;
        ScreenshotRunner::Advance(*session, request);
        int laidOut = 0;
        for (const auto& root : session->World().Roots())
            for (const Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>()) {
                // Empty labels are skipped before the count, so they can't satisfy the check after
                // the loop.
                if (text->PlainText().empty()) continue;
                ++laidOut;
                // EXPECT rather than ASSERT: the loop goes on, and one run lists every label that
                // overflows.
                EXPECT_FALSE(text->Layout(metrics).Overflows())
                    << PathOf(text->GetNode()) << ": '" << text->PlainText() << "'";
            }
        // Without this, a moment that brought up no text at all would pass.
        EXPECT_GT(laidOut, 0);
    }
}

// Thirteen moments, each laid out in two languages: 26 passes.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLabels,
    ::testing::Values(Moment{"Menu", ScreenshotStage::Menu, "", 3, {}},
                      Moment{"Play", ScreenshotStage::Play, "", 2, {}},
                      Moment{"Completed", ScreenshotStage::Completed, "", 0, {1, 0}},
                      Moment{"Failed", ScreenshotStage::Failed, "", 2, {2, 1, 2, 1, 2, 1, 2}},
                      Moment{"Revive", ScreenshotStage::Revive, "", std::nullopt, {2, 1, 2, 1, 2, 1, 2}},
                      Moment{"Hint", ScreenshotStage::Hint, "", 50, {1}},
                      Moment{"Shop", ScreenshotStage::Screen, "shop", 1, {}},
                      Moment{"Settings", ScreenshotStage::Screen, "settings", 1, {}},
                      Moment{"NoAds", ScreenshotStage::Screen, "noads", 1, {}},
                      Moment{"RaceTrack", ScreenshotStage::Screen, "race-track", 6, {}},
                      Moment{"TournamentWelcome", ScreenshotStage::Screen, "tournament-welcome", 0, {}},
                      Moment{"DuelWelcome", ScreenshotStage::Screen, "duel-welcome", 9, {}},
                      Moment{"DuelTable", ScreenshotStage::Screen, "duel-table", 9, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
