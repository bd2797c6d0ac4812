// A label's shadow reads what its label reads: at once when the asset is built, and after the
// frame in which a view or a language change rewrites the label.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/flow/services/lang/LangTestSupport.h"
#include "game/flow/services/lang/Localizer.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace {

using Liftwell::Testing::TestScreens;

constexpr const char* kShadowScreen = R"({
  "name": "Screen", "children": [
    {"name": "TitleShadow", "components": [
      {"kind": "Text", "text": "LEVEL 01"}, {"kind": "UILabelShadow", "label": "Title"}]},
    {"name": "Title", "components": [{"kind": "Text", "text": "LEVEL 01"}]},
    {"name": "CaptionShadow", "components": [
      {"kind": "Text", "text": "as written"}, {"kind": "UILabelShadow", "label": "Caption"}]},
    {"name": "Caption", "components": [{"kind": "Text", "text": "PLAY"}, {"kind": "UILangText", "key": "play"}]}]})";

TEST(UILabelShadow, RepeatsItsLabelWhenBuiltAndAfterEveryChange) {
    LiftwellTests::LangFiles files;
    files.WriteEntries(Halvex::Lang::Language::English, R"(<string key="play">PLAY</string>)");
    files.WriteEntries(Halvex::Lang::Language::Russian, R"(<string key="play">ИГРАТЬ</string>)");
    auto localizer = files.MakeLocalizer();
    localizer->MakeCurrent();
    TestScreens screens;
    Engine::Node& top = screens.Load(kShadowScreen);
    auto text = [&](const char* path) { return screens.Get<Engine::UI::Text>(top, path).GetText(); };
    EXPECT_EQ(text("CaptionShadow"), "PLAY");

    // A view sets its title; the shadow, drawn first in tree order, follows in the same frame.
    screens.Get<Engine::UI::Text>(top, "Title").SetText("LEVEL 07");
    screens.Seconds(1.0 / 60);
    EXPECT_EQ(text("TitleShadow"), "LEVEL 07");

    localizer->SetLang(Halvex::Lang::Language::Russian);
    screens.Seconds(1.0 / 60);
    EXPECT_EQ(text("Caption"), "ИГРАТЬ");
    EXPECT_EQ(text("CaptionShadow"), "ИГРАТЬ");
}

}  // namespace
