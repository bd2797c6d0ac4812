// Screen assets: bindings by name (values, theme entries, references by node path, handlers bound to
// button events), the refusal of broken assets with the asset, the JSON pointer and the field in
// the message, and the shipped screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/content/ContentError.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIPanelView.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace Halvex::FrameworkUI {
namespace {

using Core::ContentError;
using Liftwell::Testing::TestScreens;

// A game view as the screens will write them: editor values, references and a click handler.
class TestMenuView : public UIPanelView {
public:
    // Ties the names used in an asset to members of the view; the base goes first so that its
    // fields are bound as well. The names must match the asset exactly, since a field that is not
    // known here is refused. A plain reference has to be named in the asset, if only as an empty
    // string, while Optional lets it be left out.
    static void BindFields(TestMenuView& self, UIFieldReader& field) {
        UIPanelView::BindFields(self, field);
        field("speed", self.Speed);
        field("ease", self.EaseIn);
        field("tint", self.Tint);
        field("_icon", self.Icon);
        field.Optional("_caption", self.Caption);
        field("_buttons", self.Buttons);
        // Makes the method reachable by name from a button's onClick entry. Without this line an
        // asset that names it would fail to load.
        field.Handler("ClickPlayGameButtonHandler", self, &TestMenuView::ClickPlayGameButtonHandler);
    }
    void ClickPlayGameButtonHandler() { ++Plays; }

    // The starting values differ from those in the asset below (1 against 2.5, Linear against
    // InOutBack), so a binding that was skipped would show up in the test.
    float Speed = 1;
    Engine::Ease EaseIn = Engine::Ease::Linear;
    glm::vec4 Tint{0};
    Engine::Ref<Engine::UI::Image> Icon;
    Engine::Ref<Engine::UI::Text> Caption;
    std::vector<Engine::Ref<UIButton>> Buttons;
    int Plays = 0;
};

// One asset that uses each form of value: plain numbers and names, "@" entries taken from the
// theme, "@@" for a text that really starts with "@", and references as node paths from below the
// top node. Play's onClick points at a view on its parent, while Shop has no handler at all.
// "_caption" is left out on purpose.
constexpr const char* kMenu = R"({
  "name": "Menu", "components": [{"kind": "UIBaseCanvas"}],
  "children": [{"name": "Root", "children": [
    {"name": "MainMenu",
     "components": [{"kind": "TestMenuView", "speed": 2.5, "ease": "InOutBack", "tint": "@color.play",
                     "_icon": "Root/MainMenu/Icon", "_buttons": ["Root/MainMenu/Play", "Root/MainMenu/Shop"]}],
     "children": [
       {"name": "Icon", "components": [{"kind": "Image", "shape": "Icon", "icon": "U+F013", "color": "#FF000080"}]},
       {"name": "Handle", "components": [{"kind": "Text", "text": "@@liftwell"}]},
       {"name": "Play", "rect": {"sizeDelta": "@size.button"},
        "components": [{"kind": "UIButton", "onClick": [
          {"node": "Root/MainMenu", "kind": "TestMenuView", "method": "ClickPlayGameButtonHandler"}]}]},
       {"name": "Shop", "components": [{"kind": "UIButton"}]}
     ]}
  ]}]
})";

// Adds the test view to the standard kinds before any asset is loaded; an asset naming it would
// otherwise be refused as an unknown kind.
struct LoaderFixture : ::testing::Test {
    TestScreens S;
    LoaderFixture() { S.Kinds.Add<TestMenuView>("TestMenuView"); }
};

TEST_F(LoaderFixture, BindsValuesThemeEntriesReferencesAndHandlersByName) {
    Engine::Node& menu = S.Load(kMenu);
    auto& view = S.Get<TestMenuView>(menu, "Root/MainMenu");
    EXPECT_FLOAT_EQ(view.Speed, 2.5f);
    EXPECT_EQ(view.EaseIn, Engine::Ease::InOutBack);
    // 0xC9 is 201, so the green part is 201 / 255, about 0.788. The number comes from the shipped
    // theme and has to follow it if that colour changes.
    EXPECT_NEAR(view.Tint.g, 0xC9 / 255.0f, 1e-6f) << "@color.play from the theme";
    // The reference is followed on the next lines, so an empty one has to stop the test here.
    ASSERT_TRUE(view.Icon);
    EXPECT_EQ(view.Icon->GetSprite().IconCodePoint, 0xF013u);
    // The last pair of digits in #FF000080 is the alpha: 0x80 is 128, so 128 / 255.
    EXPECT_NEAR(view.Icon->Color().a, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(view.Caption) << "an optional reference left out stays empty";
    EXPECT_EQ(S.Get<Engine::UI::Text>(menu, "Root/MainMenu/Handle").GetText(), "@liftwell");
    // The order matters as well as the number: the list keeps the order of the asset, so index 0
    // is Play and index 1 is Shop.
    ASSERT_EQ(view.Buttons.size(), 2u);
    EXPECT_EQ(view.Buttons[1]->GetNode().Name(), "Shop");
    auto& play = S.Get<Engine::UI::RectTransform>(menu, "Root/MainMenu/Play");
    EXPECT_EQ(play.SizeDelta(), glm::vec2(640, 180)) << "@size.button";

    Engine::UI::PointerEventData pointer;
    // Both buttons are clicked and one play is expected, which shows that the handler is tied to
    // its own button and not to each button the view refers to.
    view.Buttons[0]->HandlePointerClick(pointer);
    view.Buttons[1]->HandlePointerClick(pointer);
    EXPECT_EQ(view.Plays, 1) << "only Play's click is bound to the handler";
}

TEST_F(LoaderFixture, RegistersEachScreenPartAndKeepsItsReferencesByFieldName) {
    // This first load stores the asset text under "Test". Its loader is gone when the call
    // returns, so the test loads the asset again with a loader of its own, whose list of
    // components it can read. Two copies then hang below the holder, and the lines after this use
    // the second.
    S.Load(kMenu);
    Halvex::FrameworkUI::UIScreenLoader loader(S.Library, S.Kinds);
    Engine::Node& menu = loader.Load("Test", S.Holder);
    Engine::Container scope;
    loader.RegisterIn(scope);
    // A view's references stay reachable by field name (how a script presses TestMenuView._buttons).
    auto* view = &S.Get<TestMenuView>(menu, "Root/MainMenu");
    // Finds the loader's record of this view by comparing addresses, so a record from another
    // component cannot match.
    auto loaded = std::find_if(loader.Components().begin(), loader.Components().end(),
                               [&](const UILoadedComponent& c) { return c.Component.Get() == view; });
    ASSERT_NE(loaded, loader.Components().end());
    // Reference gives the first entry of a list; the whole list is in References under the same
    // field name.
    EXPECT_EQ(loaded->Reference("_buttons"), view->Buttons[0].Get());
    EXPECT_EQ(loaded->References.at("_buttons").size(), 2u);
    // An optional field that was left out reads as null and does not throw.
    EXPECT_EQ(loaded->Reference("_caption"), nullptr);
    // The container must give back the very object in the tree. Only the second load was
    // registered, so there is one candidate of each type.
    EXPECT_EQ(&scope.Resolve<TestMenuView>(), &S.Get<TestMenuView>(menu, "Root/MainMenu"));
    EXPECT_EQ(&scope.Resolve<UIBaseCanvas>(), &S.Get<UIBaseCanvas>(menu, ""));
}

// One broken asset and the error it must cause. Path is compared as a whole, while Fault need only
// occur somewhere in the message, so wording around it can change.
struct BrokenCase {
    const char* Name;
    const char* Asset;
    const char* Path;   // the JSON pointer the error names
    const char* Fault;  // a part of the message
};

TEST_F(LoaderFixture, RefusesBrokenAssetsNamingTheAssetThePointerAndTheField) {
    // Each asset is meant to fail for one reason, so a new case should be valid in all other
    // respects. The pointer names the place of use: a wrong theme entry is reported at the field
    // that used it, with the entry named in the message. The self-placing case works because the
    // fixture loads each asset under the name "Test".
    const BrokenCase cases[] = {
        {"missing reference",
         R"({"name": "T", "components": [{"kind": "UIPanelView"},
              {"kind": "UIVerticalMovementInDifferentDirections", "bottomContent": ""}]})",
         "/components/1/topContent",
         "the field \"topContent\" of UIVerticalMovementInDifferentDirections is not bound"},
        {"wrong type",
         R"({"name": "T", "components": [{"kind": "UIPanelView"}, {"kind": "UIPanelSimpleFading", "duration": "slow"}]})",
         "/components/1/duration", "expected a number, found string \"slow\""},
        {"unknown widget kind",
         R"({"name": "T", "children": [{"name": "A", "components": [{"kind": "Imagee"}]}]})",
         "/children/0/components/0/kind", "unknown component kind \"Imagee\""},
        {"unknown binding", R"({"name": "T", "components": [{"kind": "UIButton", "isEnabled": false}]})",
         "/components/0/isEnabled", "UIButton has no field \"isEnabled\"; its fields are: IsEnable"},
        {"missing node path",
         R"({"name": "T", "components": [{"kind": "ScrollRect", "content": "Viewport/Contents"}],
             "children": [{"name": "Viewport", "children": [{"name": "Content"}]}]})",
         "/components/0/content", "no node \"Contents\" below \"Viewport\""},
        {"node without the field's component",
         R"({"name": "T", "components": [{"kind": "Toggle", "graphic": "Check"}], "children": [{"name": "Check"}]})",
         "/components/0/graphic", "the node \"Check\" has no Graphic"},
        {"unknown theme name", R"({"name": "T", "components": [{"kind": "Image", "color": "@color.plya"}]})",
         "/components/0/color", "unknown theme name \"@color.plya\""},
        {"theme entry of the wrong type",
         R"({"name": "T", "components": [{"kind": "Image", "color": "@radius.card"}]})",
         "/components/0/color", "(the value of the theme entry @radius.card in screens/theme.json)"},
        {"unknown ease",
         R"({"name": "T", "components": [{"kind": "UIPanelView"}, {"kind": "UIPanelSimpleFading", "showPanelEase": "OutBounc"}]})",
         "/components/1/showPanelEase", "expected the name of an ease"},
        {"unknown node member", R"({"name": "T", "chidren": []})", "/chidren",
         "a node has no member \"chidren\""},
        {"popup without a content child",
         R"({"name": "T", "components": [{"kind": "UIPopupView"}], "children": [{"name": "Background"}]})",
         "/components/0", "UIPopupView needs at least 2 children"},
        {"transition without its view", R"({"name": "T", "components": [{"kind": "UIPopupSimpleScaling"}]})",
         "/components/0", "UIPopupSimpleScaling needs a UIPopupView on the same node"},
        {"ambiguous path",
         R"({"name": "T", "components": [{"kind": "UIButtonScaleTransition", "scaleRectTr": "A"}],
             "children": [{"name": "A"}, {"name": "A"}]})",
         "/components/0/scaleRectTr", "is ambiguous"},
        {"unknown handler",
         R"({"name": "T", "components": [{"kind": "TestMenuView", "_icon": "", "_buttons": []},
              {"kind": "Image"}, {"kind": "UIButton", "onClick": [{"node": "", "kind": "TestMenuView", "method": "Play"}]}]})",
         "/components/2/onClick/0/method",
         "TestMenuView has no handler \"Play\"; its handlers are: ClickPlayGameButtonHandler"},
        {"two graphics on one node", R"({"name": "T", "components": [{"kind": "Image"}, {"kind": "Text"}]})",
         "/components/1/kind", "already has a graphic"},
        {"asset placing itself", R"({"name": "T", "children": [{"asset": "Test"}]})", "/children/0/asset",
         "places itself"},
    };
    for (const BrokenCase& c : cases) {
        // Adds the case's name to any failure below, since the cases share the same lines.
        SCOPED_TRACE(c.Name);
        try {
            // Replaces the previous text stored under "Test", so the cases do not build on one
            // another.
            S.Load(c.Asset);
            // Reached only if the broken asset was accepted. It records a failure and does not
            // leave the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "screens/Test.json");
            EXPECT_EQ(e.Path(), c.Path) << e.what();
            EXPECT_NE(e.Fault().find(c.Fault), std::string::npos) << e.what();
        }
        // A frame runs before the count so that nodes whose removal waits for the end of a frame
        // are gone too. The check inside the loop also keeps one case from leaving nodes for the
        // next.
        S.World.Step(Engine::kFixedStep);
        EXPECT_EQ(S.Holder.ChildCount(), 0) << "nothing of a refused asset is left";
    }
}

TEST(ScreenAssets, TheShippedScreensLoadAndTheGalleryHoldsEveryKind) {
    TestScreens s;
    // Goes over the shipped assets in the library with the same kinds the game uses, so an asset
    // broken by a renamed field or kind is found here.
    EXPECT_NO_THROW(UIScreenLoader::CheckAll(s.Library, s.Kinds));

    UIScreenLoader loader(s.Library, s.Kinds);
    loader.Load("UIGalleryScreens", s.Holder);
    // A set, because the gallery may use a kind many times and all that matters is that it occurs.
    std::set<std::string> used;
    for (auto& loaded : loader.Components()) used.insert(loaded.Kind->Name);
    // The list is kept by hand: a new kind has to be added here to be looked for in the gallery.
    // Kinds the gallery uses beyond this list do not fail the test.
    for (std::string kind : {"Canvas",
                             "CanvasScaler",
                             "CanvasGroup",
                             "Image",
                             "Text",
                             "Toggle",
                             "ScrollRect",
                             "RectMask",
                             "VerticalLayoutGroup",
                             "UIBaseManager",
                             "UIBaseCanvas",
                             "UIPanelView",
                             "UIPopupView",
                             "UIViewTransition",
                             "UIPanelSimpleFading",
                             "UIPanelSimpleMoving",
                             "UIPanelSimpleScaling",
                             "UIPopupSimpleMoving",
                             "UIPopupSimpleScaling",
                             "UIVerticalMovementInDifferentDirections",
                             "UIVerticalMovementInDifferentDirectionsWithFadingCenter",
                             "UIButton",
                             "UIButtonTransition",
                             "UIButtonPressedTransition",
                             "UIButtonScaleTransition",
                             "UIExtendedButtonPressedTransition",
                             "UISwitchToggle",
                             "UltraWideScreenSupport"})
        EXPECT_TRUE(used.contains(kind)) << kind;
}

TEST(ScreenAssets, ABrokenThemeIsRefusedWhenItIsRead) {
    try {
        // "#4CC94" has five digits, which is no colour form. The valid entry beside it shows that
        // the error points at the broken one and not at the group as a whole.
        UITheme::Parse(R"({"color": {"play": "#4CC94", "ok": "#FFFFFF"}})", "screens/theme.json");
        ADD_FAILURE() << "parsed";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Path(), "/color/play");
        EXPECT_NE(e.Fault().find("expected a colour"), std::string::npos) << e.what();
    }
    try {
        // Each entry refers to the other, so following them would never reach a colour. Parsing
        // has to notice this and refuse the theme, even though nothing has asked for either entry
        // yet.
        UITheme::Parse(R"({"color": {"a": "@color.b", "b": "@color.a"}})", "screens/theme.json");
        ADD_FAILURE() << "parsed";
    } catch (const ContentError& e) {
        EXPECT_NE(e.Fault().find("loop"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Halvex::FrameworkUI
