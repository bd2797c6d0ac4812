// Showing and hiding views on canvases: the canvas node follows its views, a second Show does not
// restart the animation, Show during a hide takes over, a popup's card fades late, and a view
// without a transition is instant.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIBaseManager.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/framework/UIPopupView.h"
#include "game/ui/framework/UIViewTransition.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace Halvex::FrameworkUI {
namespace {

using Liftwell::Testing::TestScreens;

// A manager with one canvas holding two fading panels (0.5 s) and one panel without a transition;
// A and B start shown, Plain hidden.
constexpr const char* kTwoPanels = R"({
  "name": "UI", "components": [{"kind": "UIBaseManager"}],
  "children": [{
    "name": "Menu", "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler"}, {"kind": "UIBaseCanvas"}],
    "children": [
      {"name": "Root", "children": [
        {"name": "A", "components": [{"kind": "UIPanelView"}, {"kind": "CanvasGroup"},
                                     {"kind": "UIPanelSimpleFading", "duration": 0.5, "showPanelEase": "Linear"}]},
        {"name": "B", "components": [{"kind": "UIPanelView"}, {"kind": "CanvasGroup"},
                                     {"kind": "UIPanelSimpleFading", "duration": 0.5}]},
        {"name": "Plain", "active": false, "components": [{"kind": "UIPanelView"}]}
      ]}
    ]
  }]
})";

// Tallies the four events of a view. The subscriptions hold a pointer to this object, so it must
// not be copied or moved once Watch has run. Watching two views with one object would add their
// events together.
struct Counts {
    int StartShowing = 0, EndShowing = 0, StartHiding = 0, EndHiding = 0;
    void Watch(UIBaseView& view) {
        view.OnStartShowingEvent.Subscribe([this](UIBaseView*) { ++StartShowing; });
        view.OnEndShowingEvent.Subscribe([this](UIBaseView*) { ++EndShowing; });
        view.OnStartHidingEvent.Subscribe([this](UIBaseView*) { ++StartHiding; });
        view.OnEndHidingEvent.Subscribe([this](UIBaseView*) { ++EndHiding; });
    }
};

TEST(UIBaseView, TheManagerInitialisesItsCanvasesAndTheirViewsInTreeOrder) {
    TestScreens s;
    Engine::Node& ui = s.Load(kTwoPanels);
    auto& manager = s.Get<UIBaseManager>(ui, "");
    // These are assertions that stop the test, because the lines after them index the list or
    // follow the pointer.
    ASSERT_EQ(manager.Screens().size(), 1u);
    UIBaseCanvas* menu = manager.GetScreenByName("Menu");
    ASSERT_NE(menu, nullptr);
    // A prefix of a real name finds nothing: the lookup takes the whole name.
    EXPECT_EQ(manager.GetScreenByName("Men"), nullptr);
    EXPECT_EQ(menu->BaseManager(), &manager);
    ASSERT_NE(menu->Root(), nullptr);
    // Three, although Plain starts inactive: the canvas gathers hidden views too, or they could
    // not be shown later.
    ASSERT_EQ(menu->Views().size(), 3u);
    EXPECT_EQ(menu->Views()[0]->GetNode().Name(), "A");
    EXPECT_EQ(menu->Views()[2]->GetNode().Name(), "Plain");
    // Displayed follows each view node's own flag.
    EXPECT_TRUE(menu->Views()[0]->Displayed);
    EXPECT_FALSE(menu->Views()[2]->Displayed);
    EXPECT_NE(menu->Views()[0]->Transition(), nullptr);
    EXPECT_EQ(menu->Views()[2]->Transition(), nullptr);
}

TEST(UIBaseView, TheCanvasStaysActiveUntilItsLastViewHasFinishedHiding) {
    TestScreens s;
    Engine::Node& ui = s.Load(kTwoPanels);
    auto& a = s.Get<UIPanelView>(ui, "Menu/Root/A");
    auto& b = s.Get<UIPanelView>(ui, "Menu/Root/B");
    Engine::Node& canvas = *ui.Find("Menu");

    a.Hide();
    // Longer than the 0.5 s fade, so the hide has ended. B has not been touched and still holds
    // the canvas open.
    s.Seconds(0.6);
    EXPECT_FALSE(a.GetNode().ActiveSelf());
    EXPECT_TRUE(canvas.ActiveSelf()) << "B is still displayed";

    b.Hide();
    // 0.3 s into a fade of 0.5 s, so B no longer counts as displayed but its node has to stay
    // active for the fade to be seen.
    s.Seconds(0.3);
    EXPECT_TRUE(b.GetNode().ActiveSelf()) << "hiding: the node stays active until the transition ends";
    EXPECT_TRUE(canvas.ActiveSelf());
    // 0.6 s in total, past the end of the fade. With its last view gone the canvas goes inactive
    // as well.
    s.Seconds(0.3);
    EXPECT_FALSE(b.GetNode().ActiveSelf());
    EXPECT_FALSE(canvas.ActiveSelf());

    a.Show();
    EXPECT_TRUE(canvas.ActiveSelf()) << "a view starting to show switches its canvas on";
    // Active in the hierarchy needs the ancestors active too, so this would fail if just the
    // view's own node had been switched on.
    EXPECT_TRUE(a.GetNode().ActiveInHierarchy());
}

TEST(UIBaseView, ASecondShowRaisesTheStartAgainButRunsOneAnimation) {
    TestScreens s;
    Engine::Node& ui = s.Load(kTwoPanels);
    auto& a = s.Get<UIPanelView>(ui, "Menu/Root/A");
    auto& group = s.Get<Engine::UI::CanvasGroup>(ui, "Menu/Root/A");
    Counts counts;
    counts.Watch(a);

    // A is already shown from the asset, yet Show still plays the full animation from alpha 0.
    a.Show();
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "showing starts from the hidden pose";
    s.Seconds(0.2);
    // The ease is linear, so about 0.2 / 0.5 = 0.4 is expected. The looser bound below leaves room
    // for frame timing.
    const float midway = group.Alpha();
    EXPECT_GT(midway, 0.2f);
    a.Show();
    EXPECT_EQ(counts.StartShowing, 2);
    EXPECT_FLOAT_EQ(group.Alpha(), midway) << "the running animation carries on; no snap back";
    // Reaches 0.55 s after the first Show. An animation restarted by the second Show at 0.2 s
    // would end at 0.7 s and still be running here.
    s.Seconds(0.35);
    EXPECT_EQ(counts.EndShowing, 1) << "one animation, ending 0.5 s after the first Show";
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    // Goes on to 1.05 s, past the 0.7 s at which a second animation would have ended and raised
    // the event again.
    s.Seconds(0.5);
    EXPECT_EQ(counts.EndShowing, 1);
}

TEST(UIBaseView, ShowDuringAHideKillsTheHideWithoutItsEndAndAnimatesIn) {
    TestScreens s;
    Engine::Node& ui = s.Load(kTwoPanels);
    auto& a = s.Get<UIPanelView>(ui, "Menu/Root/A");
    auto& group = s.Get<Engine::UI::CanvasGroup>(ui, "Menu/Root/A");
    Counts counts;
    counts.Watch(a);

    a.Hide();
    // Half of the 0.5 s hide. Displayed is already false, because it changes when the hide starts
    // and not when it ends.
    s.Seconds(0.25);
    EXPECT_FALSE(a.Displayed);
    EXPECT_LT(group.Alpha(), 1);
    a.Show();
    EXPECT_TRUE(a.Displayed);
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "snapped to the hidden pose";
    // Long enough for both the 0.25 s that remained of the hide and the whole 0.5 s show. Had the
    // old hide lived on, its end would have raised the event and switched the node off under the
    // new animation.
    s.Seconds(1.0);
    EXPECT_EQ(counts.EndHiding, 0);
    EXPECT_EQ(counts.EndShowing, 1);
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST(UIBaseView, WithoutATransitionShowingAndHidingAreInstant) {
    TestScreens s;
    Engine::Node& ui = s.Load(kTwoPanels);
    auto& plain = s.Get<UIPanelView>(ui, "Menu/Root/Plain");
    Counts counts;
    counts.Watch(plain);

    // No time is stepped in this test, so the start and the end must both be raised inside the
    // call to Show or Hide.
    plain.Show();
    EXPECT_TRUE(plain.GetNode().ActiveSelf());
    EXPECT_EQ(counts.StartShowing, 1);
    EXPECT_EQ(counts.EndShowing, 1);
    plain.Hide();
    EXPECT_FALSE(plain.GetNode().ActiveSelf());
    EXPECT_EQ(counts.EndHiding, 1);
    plain.Hide();  // hiding a hidden view raises the hiding events again
    EXPECT_EQ(counts.StartHiding, 2);
    EXPECT_EQ(counts.EndHiding, 2);
}

TEST(UIBaseView, APopupKeepsItsCardVisibleForTheFirstPartOfTheHide) {
    TestScreens s;
    Engine::Node& ui = s.Load(R"({
      "name": "UI", "components": [{"kind": "UIBaseManager"}],
      "children": [{"name": "Popups", "components": [{"kind": "UIBaseCanvas"}], "children": [
        {"name": "Popup", "components": [{"kind": "UIPopupView"},
            {"kind": "UIPopupSimpleScaling", "duration": 0.6, "hidePopupEase": "Linear"}],
         "children": [{"name": "Background"}, {"name": "Content"}, {"name": "Ignored"}]}]}]
    })");
    auto& popup = s.Get<UIPopupView>(ui, "Popups/Popup");
    // The popup takes its card from its children, and the third child stands there to show that
    // extra ones do no harm. Content() is followed further down, so a mismatch stops the test
    // here.
    ASSERT_EQ(popup.Content(), ui.Find("Popups/Popup/Content")->GetComponent<Engine::UI::RectTransform>());
    auto& content = s.Get<Engine::UI::CanvasGroup>(ui, "Popups/Popup/Content");  // added by the transition
    auto& veil = s.Get<Engine::UI::CanvasGroup>(ui, "Popups/Popup/Background");

    popup.Show();
    EXPECT_FLOAT_EQ(content.Alpha(), 0);
    EXPECT_FLOAT_EQ(veil.Alpha(), 0);
    // Past the 0.6 s duration, so the show has finished. The card ends fully opaque while the
    // background rests at 0.6, which is the value the hide starts from.
    s.Seconds(0.7);
    EXPECT_FLOAT_EQ(content.Alpha(), 1);
    EXPECT_NEAR(veil.Alpha(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(popup.Content()->LocalScale().x, 1);

    popup.Hide();
    // The hide runs two timings at once: the scale and the background start straight away, the
    // card's alpha waits. At 0.25 s just the alpha is still untouched.
    s.Seconds(0.25);
    EXPECT_FLOAT_EQ(content.Alpha(), 1) << "the card stays fully visible for 0.3 s";
    EXPECT_LT(popup.Content()->LocalScale().x, 0.9f) << "while the scale animation runs from time 0";
    EXPECT_LT(veil.Alpha(), 0.6f);
    // The card fades from 0.3 s to 0.5 s, so at 0.4 s its alpha is (0.5 - 0.4) / 0.2 = 0.5. The
    // tolerance covers a frame or so of error.
    s.Seconds(0.15);  // 0.4 s: halfway through the card's fade
    EXPECT_NEAR(content.Alpha(), 0.5f, 0.1f);
    // 0.52 s in total: the card is already invisible but the view has not finished hiding.
    s.Seconds(0.12);  // past 0.5 s
    EXPECT_NEAR(content.Alpha(), 0, 1e-5f);
    EXPECT_TRUE(popup.GetNode().ActiveSelf()) << "the hide lasts the full 0.6 s";
    // 0.62 s in total, just past the full duration, and now the node goes inactive.
    s.Seconds(0.1);
    EXPECT_FALSE(popup.GetNode().ActiveSelf());
}

}  // namespace
}  // namespace Halvex::FrameworkUI
