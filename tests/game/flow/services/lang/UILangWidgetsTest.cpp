// The localising widgets in a screen asset: filled when built, kept in step with the language from
// their first frame until they are destroyed, the class-wide or the injected localiser, an empty key
// and a widget without its label.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/services/lang/LangTestSupport.h"
#include "game/flow/services/lang/UILangImage.h"
#include "game/flow/services/lang/UILangRichText.h"
#include "game/flow/services/lang/UILangText.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace {

using namespace Halvex::Lang;
using Liftwell::Testing::TestScreens;

// The root holds four children, each with one widget, and paths such as "Title" are looked up
// below that root. Blank has a UILangText without a key, so its text must stay as written. The
// four widgets account for the listener count of 4 checked in ADestroyedWidgetStopsListening.
constexpr const char* kLangScreen = R"({
  "name": "Screen", "children": [
    {"name": "Title", "components": [{"kind": "Text", "text": "design-time"}, {"kind": "UILangText", "key": "play"}]},
    {"name": "Rich", "components": [{"kind": "Text"}, {"kind": "UILangRichText", "key": "markup"}]},
    {"name": "Badge", "components": [{"kind": "Image", "shape": "Circle"}, {"kind": "UILangImage", "key": "badge"}]},
    {"name": "Blank", "components": [{"kind": "Text", "text": "as written"}, {"kind": "UILangText"}]}]})";

struct LangScreen : ::testing::Test {
    LiftwellTests::LangFiles Files;
    TestScreens Screens;
    std::unique_ptr<Localizer> Lang;

    void SetUp() override {
        // The angle brackets in the markup entry are escaped twice: one decoding leaves an entity,
        // and a second one gives the bracket that the Rich text is expected to hold.
        Files.WriteEntries(Language::English, R"(<string key="play">PLAY</string>
<string key="markup">&amp;lt;color=#FF0000FF&amp;gt;HOT&amp;lt;/color&amp;gt;</string>)");
        // Russian has no markup entry and English has no badge sprite, so switching either way
        // meets a key that the new language lacks.
        Files.WriteEntries(Language::Russian, R"(<string key="play">ИГРАТЬ</string>)");
        Files.WriteSprite(Language::Russian, "badge", R"({"shape": "Star", "points": 6})");
        // The localiser is made after the files are written but is not yet the class-wide one.
        // Each test decides whether to call MakeCurrent or to inject it.
        Lang = Files.MakeLocalizer();
    }
    std::string TextOf(Engine::Node& top, const std::string& path) {
        return Screens.Get<Engine::UI::Text>(top, path).GetText();
    }
};

TEST_F(LangScreen, WidgetsFillWhenBuiltAndFollowEveryLanguageChange) {
    Lang->MakeCurrent();
    Engine::Node& top = Screens.Load(kLangScreen);
    EXPECT_EQ(TextOf(top, "Title"), "PLAY");
    EXPECT_EQ(TextOf(top, "Rich"), "<color=#FF0000FF>HOT</color>");
    EXPECT_EQ(Screens.Get<Engine::UI::Text>(top, "Rich").PlainText(), "HOT");
    // Runs the first frame, so that the widgets are listening and the checks below exercise the
    // listeners, not the catching up that the first frame does.
    Screens.Seconds(0.1);

    Lang->SetLang(Language::Russian);
    // No frame runs between SetLang and these checks, so the widgets must have refreshed by the
    // time SetLang returns.
    EXPECT_EQ(TextOf(top, "Title"), "ИГРАТЬ");
    EXPECT_EQ(TextOf(top, "Rich"), "markup");  // Russian lacks it: the key shows
    EXPECT_EQ(Screens.Get<Engine::UI::Image>(top, "Badge").GetSprite().Shape, Engine::UI::ShapeKind::Star);
    EXPECT_EQ(Screens.Get<Engine::UI::Image>(top, "Badge").GetSprite().Points, 6);

    Lang->SetLang(Language::English);
    EXPECT_EQ(TextOf(top, "Title"), "PLAY");
    // English has no badge sprite: a plain image, not the Russian star.
    EXPECT_EQ(Screens.Get<Engine::UI::Image>(top, "Badge").GetSprite(), Engine::UI::Sprite{});
}

TEST_F(LangScreen, AnEmptyKeyWarnsAndLeavesTheText) {
    Lang->MakeCurrent();
    Engine::CaptureLog log;
    Engine::Node& top = Screens.Load(kLangScreen);
    Screens.Seconds(0.1);
    EXPECT_EQ(TextOf(top, "Blank"), "as written");
    // Building the screen and running its first frame together give one warning. The language
    // change below brings the second, since the widget looks its key up again.
    EXPECT_EQ(log.Count("Key in the UILangText component on Blank is null or empty"), 1);
    Lang->SetLang(Language::Russian);
    EXPECT_EQ(TextOf(top, "Blank"), "as written");
    EXPECT_EQ(log.Count("Key in the UILangText component on Blank is null or empty"), 2);
}

// The language may change between building a screen and its first frame, before the widgets
// listen: the first frame catches up.
TEST_F(LangScreen, AChangeBeforeTheFirstFrameIsNotMissed) {
    Lang->MakeCurrent();
    Engine::Node& top = Screens.Load(kLangScreen);
    Lang->SetLang(Language::Russian);
    Screens.Seconds(0.1);
    EXPECT_EQ(TextOf(top, "Title"), "ИГРАТЬ");
}

TEST_F(LangScreen, AnInjectedLocalizerServesWithoutAClassWideOne) {
    // The class-wide localiser outlives a single test body, so this holds only if one made current
    // by an earlier test stopped being current when its fixture destroyed it.
    ASSERT_EQ(Localizer::Current(), nullptr);
    Engine::Node& top = Screens.Load(kLangScreen);
    EXPECT_EQ(TextOf(top, "Title"), "design-time");  // nothing to ask yet
    Engine::Container scope("Screens");
    scope.RegisterInstance<Localizer>(*Lang);
    scope.InjectTree(top);
    // Injection alone fills the text; no frame has run since the screen was built.
    EXPECT_EQ(TextOf(top, "Title"), "PLAY");
    Screens.Seconds(0.1);
    Lang->SetLang(Language::Russian);
    EXPECT_EQ(TextOf(top, "Title"), "ИГРАТЬ");
}

TEST_F(LangScreen, ADestroyedWidgetStopsListening) {
    Lang->MakeCurrent();
    Engine::Node& top = Screens.Load(kLangScreen);
    Screens.Seconds(0.1);
    // Blank is counted too: a widget with an empty key still listens.
    EXPECT_EQ(Lang->OnChangedLanguage.ListenerCount(), 4);
    top.Destroy();
    // The count is read after a further stretch of frames, so the test does not require Destroy
    // itself to remove the listeners at once.
    Screens.Seconds(0.1);
    EXPECT_EQ(Lang->OnChangedLanguage.ListenerCount(), 0);
    Lang->SetLang(Language::Russian);  // reaches nobody, breaks nothing
}

TEST_F(LangScreen, AWidgetWithoutItsLabelIsRefusedByTheAsset) {
    for (const char* kind : {"UILangText", "UILangRichText", "UILangImage"}) {
        SCOPED_TRACE(kind);
        try {
            // The second argument differs for each kind, for example "BadUILangText", so the three
            // assets do not share a name.
            Screens.Load(
                std::string(R"({"name": "Bad", "components": [{"kind": ")") + kind + R"(", "key": "play"}]})",
                std::string("Bad") + kind);
            FAIL() << "accepted";
        } catch (const Halvex::Core::ContentError& e) {
            // Only the start of the message is matched, for example "UILangImage needs a", which
            // ties the refusal to the widget and leaves the rest of the wording free.
            EXPECT_NE(std::string(e.what()).find(std::string(kind) + " needs a"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
