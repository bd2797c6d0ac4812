// Every label the game's screens show fits its box in each language with texts, with the glyph
// advances the renderer draws: a label that has shrunk to its smallest size and is still too wide
// runs over its button.

#include <gtest/gtest.h>

#include <string>

#include "AppSession.h"
#include "ScreenshotRunner.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "render/GlyphAtlas.h"
#include "render/UIFontMetrics.h"

namespace {

using namespace Liftwell::Desktop;
namespace Core = Halvex::Core;

std::string PathOf(const Engine::Node& node) {
    std::string path = node.Name();
    for (const Engine::Node* at = node.Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

struct Moment {
    const char* Name;
    ScreenshotStage Stage;
    const char* Screen;
    int Level;  // -1: where fresh records start
    std::vector<int> Taps;
};

TEST(ScreenLabels, FitTheirBoxesInEveryLanguage) {
    static Liftwell::Render::GlyphAtlas atlas{Liftwell::Render::FontSettings{}};
    const Liftwell::Render::UIFontMetrics metrics(atlas);
    const Moment moments[] = {
        {"menu", ScreenshotStage::Menu, "", 3, {}},
        {"play", ScreenshotStage::Play, "", 2, {}},
        {"completed", ScreenshotStage::Completed, "", 0, {1, 0}},
        {"failed", ScreenshotStage::Failed, "", 2, {2, 1, 2, 1, 2, 1, 2}},
        {"shop", ScreenshotStage::Screen, "shop", 1, {}},
        {"settings", ScreenshotStage::Screen, "settings", 1, {}},
        {"noads", ScreenshotStage::Screen, "noads", 1, {}},
        {"revive", ScreenshotStage::Revive, "", -1, {2, 1, 2, 1, 2, 1, 2}},
        {"hint", ScreenshotStage::Hint, "", 50, {1}},
        {"race", ScreenshotStage::Screen, "race-track", 6, {}},
        {"tournament", ScreenshotStage::Screen, "tournament-welcome", 0, {}},
        {"duel table", ScreenshotStage::Screen, "duel-table", 9, {}},
        {"duel", ScreenshotStage::Screen, "duel-welcome", 9, {}},
    };
    for (Halvex::Lang::Language language : {Halvex::Lang::Language::English, Halvex::Lang::Language::Russian})
        for (const Moment& m : moments) {
            SCOPED_TRACE(std::string(m.Name) +
                         (language == Halvex::Lang::Language::Russian ? " in Russian" : " in English"));
            Core::Analytics::Reset();
            Core::IAPManager::Reset();
            {
                AppSession::Settings settings;
                settings.ContentDir = Core::ContentLoader::DefaultContentDir();
                settings.InMemory = true;
                if (m.Level >= 0) settings.StartIndex = m.Level;
                settings.Language = language;
                settings.ScreenWidth = 540;
                settings.ScreenHeight = 960;
                AppSession session(settings);
                // The revive countdown belongs to the bonus levels: the gameplay scene, built on a
                // later frame, plays their sequence.
                if (m.Stage == ScreenshotStage::Revive)
                    Core::GameManager::Sequence = Core::LevelSequenceName::Bonus;
                ScreenshotRequest request;
                request.Size = {540, 960};
                request.Stage = m.Stage;
                request.Screen = m.Screen;
                request.Taps = m.Taps;
                request.TutorialsDone = true;
                ScreenshotRunner::Advance(session, request);
                int laidOut = 0;
                for (const auto& root : session.World().Roots())
                    for (const Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>()) {
                        if (text->PlainText().empty()) continue;
                        ++laidOut;
                        EXPECT_FALSE(text->Layout(metrics).Overflows())
                            << PathOf(text->GetNode()) << ": '" << text->PlainText() << "'";
                    }
                EXPECT_GT(laidOut, 0);
            }
            Core::GameManager::Sequence = Core::LevelSequenceName::Default;
        }
    Core::Analytics::Reset();
    Core::IAPManager::Reset();
}

}  // namespace
