/*
 * Feeds pointer presses, moves and releases at canvas positions to an event system and checks
 * which node is hit and which handlers are told, in what order. The hit tests build overlapping
 * images and ask for the name of the topmost node at a point. The delivery tests attach components
 * that append to one shared log, so a single comparison covers receivers, order and the absence of
 * extra events. A press, its moves and its release belong together through the pointer id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace UITest;

// Writes "name:event" for every notification into a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // Keeps a reference, so the log must outlive any event sent to this component. Sharing one log
    // among several recorders is what makes the order between nodes visible.
    Recorder(std::vector<std::string>& log) : _log(log) {}
    void HandlePointerDown(PointerEventData&) override { _log.push_back(GetNode().Name() + ":down"); }
    void HandlePointerUp(PointerEventData&) override { _log.push_back(GetNode().Name() + ":up"); }
    void HandlePointerClick(PointerEventData&) override { _log.push_back(GetNode().Name() + ":click"); }

private:
    std::vector<std::string>& _log;
};

// Takes drags but no presses, the opposite of Recorder, so a test can give the two roles to
// different nodes.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    DragRecorder(std::vector<std::string>& log) : _log(log) {}
    void HandleBeginDrag(PointerEventData&) override { _log.push_back(GetNode().Name() + ":begin"); }
    void HandleDrag(PointerEventData&) override { _log.push_back(GetNode().Name() + ":drag"); }
    void HandleEndDrag(PointerEventData&) override { _log.push_back(GetNode().Name() + ":end"); }

private:
    std::vector<std::string>& _log;
};

struct Pointers : UIFixture {
    EventSystem* events;
    std::vector<std::string> log;
    Pointers() { events = &world.CreateNode("EventSystem").AddComponent<EventSystem>(); }

    std::string HitAt(glm::vec2 p) {
        // The result tests false when nothing is hit, and is only dereferenced otherwise.
        auto hit = events->Raycast(p);
        return hit ? hit->HitNode->Name() : "none";
    }
    // Press and release share one id and one point, so nothing comes between them that could turn
    // the tap into a drag.
    void Tap(glm::vec2 p) {
        events->PointerDown(0, p);
        events->PointerUp(0, p);
    }
};

TEST(EventSystem, HitsTheTopMostElementThatTakesInput) {
    Pointers ui;
    Image& back = UIFixture::BoxImage(*ui.canvasNode, "Back", {0, 0}, {1080, 1920});
    Image& card = UIFixture::BoxImage(back.GetNode(), "Card", {100, 100}, {400, 400});
    // Positions count from the parent's lower-left corner: 50 inside a card at 100 puts the button
    // at 150 to 250 on both axes. That is why {160, 160} hits it and {120, 120} only the card.
    UIFixture::BoxImage(card.GetNode(), "Button", {50, 50}, {100, 100});
    Image& later = UIFixture::BoxImage(*ui.canvasNode, "Later", {300, 300}, {400, 400});
    EXPECT_EQ(ui.HitAt({160, 160}), "Button");
    EXPECT_EQ(ui.HitAt({120, 120}), "Card");
    // Later spans 300 to 700 and the card 100 to 500, so {350, 350} lies in both.
    EXPECT_EQ(ui.HitAt({350, 350}), "Later") << "drawn later, so on top";
    EXPECT_EQ(ui.HitAt({900, 1800}), "Back");

    later.RaycastTarget = false;
    EXPECT_EQ(ui.HitAt({350, 350}), "Card") << "not a raycast target: passes through";
    later.GetNode().SetActive(false);
    // Switched back on so that the inactive node is the only reason left for the pointer to pass
    // through.
    later.RaycastTarget = true;
    EXPECT_EQ(ui.HitAt({350, 350}), "Card") << "inactive: passes through";
    // This disables the image component and not its node, so the button below it stays active.
    card.SetEnabled(false);
    EXPECT_EQ(ui.HitAt({120, 120}), "Back") << "a disabled graphic is not hit";
    EXPECT_EQ(ui.HitAt({160, 160}), "Button") << "but its children still are";
}

TEST(EventSystem, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
    Pointers ui;
    UIFixture::BoxImage(*ui.canvasNode, "Back", {0, 0}, {1080, 1920});
    Image& veil = UIFixture::BoxImage(*ui.canvasNode, "Veil", {0, 0}, {1080, 1920});
    UIFixture::BoxImage(veil.GetNode(), "Popup", {200, 200}, {200, 200});
    auto& group = veil.GetNode().AddComponent<CanvasGroup>();
    EXPECT_EQ(ui.HitAt({50, 50}), "Veil");
    group.BlocksRaycasts = false;
    EXPECT_EQ(ui.HitAt({50, 50}), "Back");
    // Popup has no group of its own; the one on its parent decides for it.
    EXPECT_EQ(ui.HitAt({250, 250}), "Back") << "the whole subtree lets it through";
    group.BlocksRaycasts = true;
    group.Interactable = false;
    EXPECT_EQ(ui.HitAt({250, 250}), "Popup") << "a non-interactable group still blocks";
}

TEST(EventSystem, MasksCutHitsOutsideTheirRect) {
    Pointers ui;
    UIFixture::BoxImage(*ui.canvasNode, "Back", {0, 0}, {1080, 1920});
    RectTransform& view = UIFixture::Box(*ui.canvasNode, "View", {100, 100}, {200, 200});
    view.GetNode().AddComponent<RectMask>();
    // The row spans 250 to 350 vertically and the mask ends at 300. The two points below lie on
    // either side of that edge, both inside the row.
    UIFixture::BoxImage(view.GetNode(), "Row", {0, 150}, {200, 100});  // half outside, above
    EXPECT_EQ(ui.HitAt({150, 260}), "Row");
    EXPECT_EQ(ui.HitAt({150, 320}), "Back") << "the part outside the mask is not there";
}

TEST(EventSystem, ScreenCanvasesByDescendingSortingOrderThenWorldCanvases) {
    Pointers ui;
    UIFixture::BoxImage(*ui.canvasNode, "Low", {0, 0}, {1080, 1920});
    Node& high = ui.world.CreateNode("High");
    high.AddComponent<Canvas>().SortingOrder = 5;
    UIFixture::BoxImage(high, "Top", {0, 0}, {100, 100});
    ui.canvas->SortingOrder = 1;
    EXPECT_EQ(ui.HitAt({50, 50}), "Top");
    // Now below the 1 of the fixture's canvas, so the order between the two turns round without
    // either being rebuilt.
    high.GetComponent<Canvas>()->SortingOrder = 0;
    EXPECT_EQ(ui.HitAt({50, 50}), "Low");

    // A world canvas sits in front of the camera; only what no screen canvas takes reaches it.
    ui.canvasNode->SetActive(false);
    // Both screen canvases must be off, since Low covers the whole screen and would take every hit
    // first.
    high.SetActive(false);
    Node& cam = ui.world.CreateNode("Camera");
    cam.SetLocalPosition({0, 0, -10});
    ui.events->WorldCamera = &cam.AddComponent<Camera>();
    Node& badge = ui.world.CreateNode("Badge");
    RectTransform::Ensure(badge).SetSizeDelta({100, 100});
    badge.AddComponent<Canvas>().SetMode(RenderMode::WorldSpace);
    // Scales the 100 unit badge down to one world unit, small enough in view that a point away
    // from the screen centre misses it.
    badge.SetLocalScale({0.01f, 0.01f, 0.01f});
    badge.AddComponent<Image>();
    EXPECT_EQ(ui.HitAt({540, 960}), "Badge") << "the screen centre looks at the badge";
    EXPECT_EQ(ui.HitAt({100, 100}), "none");
}

TEST(EventSystem, ClickGoesToTheNearestHandlerAboveTheHitNode) {
    Pointers ui;
    Image& button = UIFixture::BoxImage(*ui.canvasNode, "Button", {100, 100}, {300, 120});
    button.GetNode().AddComponent<Recorder>(ui.log);
    // The label fills the button and has no handler of its own, so the events have to climb to its
    // parent.
    Node& label = UIFixture::Box(button.GetNode(), "Label", {0, 0}, {300, 120}).GetNode();
    label.AddComponent<Text>().SetText("PLAY");
    ui.Tap({150, 150});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button:down", "Button:up", "Button:click"}));
}

TEST(EventSystem, UpGoesToThePressedElementButClickOnlyOverIt) {
    Pointers ui;
    UIFixture::BoxImage(*ui.canvasNode, "A", {0, 0}, {100, 100}).GetNode().AddComponent<Recorder>(ui.log);
    UIFixture::BoxImage(*ui.canvasNode, "B", {200, 0}, {100, 100}).GetNode().AddComponent<Recorder>(ui.log);
    ui.events->PointerDown(0, {50, 50});
    ui.events->PointerMove(0, {250, 50});  // no drag handler: no drag
    // Released over B, yet B logs nothing: the release belongs to the element that was pressed.
    ui.events->PointerUp(0, {250, 50});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"A:down", "A:up"}));
    ui.log.clear();
    ui.events->PointerDown(0, {250, 50});
    ui.events->PointerMove(0, {50, 50});
    ui.events->PointerUp(0, {260, 50});  // back over it: a click
    EXPECT_EQ(ui.log, (std::vector<std::string>{"B:down", "B:up", "B:click"}));
}

TEST(EventSystem, PressOnAButtonInsideAScrollViewBecomesADragOfTheView) {
    Pointers ui;
    Image& view = UIFixture::BoxImage(*ui.canvasNode, "View", {0, 0}, {500, 500});
    // The view handles only drags and the button only presses, so each event has a single possible
    // receiver.
    view.GetNode().AddComponent<DragRecorder>(ui.log);
    Image& button = UIFixture::BoxImage(view.GetNode(), "Button", {100, 100}, {200, 100});
    button.GetNode().AddComponent<Recorder>(ui.log);

    ui.events->PointerDown(0, {150, 150});
    ui.events->PointerMove(0, {150, 155});  // under the threshold: still a press
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button:down"}));
    // Now 40 units from the press, past the threshold. This one move starts the drag, releases the
    // button and delivers the first drag event.
    ui.events->PointerMove(0, {150, 190});
    ui.events->PointerMove(0, {150, 230});
    // Back over the button, where a plain press would have clicked. The drag has already ended
    // that press, so only the view hears of the release.
    ui.events->PointerUp(0, {150, 160});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button:down", "View:begin", "Button:up", "View:drag",
                                                "View:drag", "View:end"}))
        << "the button's press ends when the view takes the drag, and it gets no click";
}

TEST(EventSystem, PointersAreTrackedByIdAndAPressOnNothingDeliversNothing) {
    Pointers ui;
    UIFixture::BoxImage(*ui.canvasNode, "A", {0, 0}, {100, 100}).GetNode().AddComponent<Recorder>(ui.log);
    ui.events->PointerDown(1, {500, 500});  // nothing there
    ui.events->PointerDown(2, {50, 50});
    // Released over A, but pointer 1 pressed on nothing, so A hears nothing and the press of
    // pointer 2 stays as it is.
    ui.events->PointerUp(1, {50, 50});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"A:down"}));
    EXPECT_TRUE(ui.events->IsPressed(2));
    ui.events->PointerUp(3, {50, 50});  // never pressed: ignored
    ui.events->CancelAll();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"A:down", "A:up"})) << "cancel releases without a click";
    EXPECT_FALSE(ui.events->IsPressed(2));
}

TEST(EventSystem, AHandlerThatDestroysItsNodeEndsThePressSafely) {
    Pointers ui;
    Image& a = UIFixture::BoxImage(*ui.canvasNode, "A", {0, 0}, {100, 100});
    // Destroys its own node while the press is still being delivered, which leaves the event
    // system with a pressed element that is about to vanish.
    struct Destroyer : Component, IPointerDownHandler {
        void HandlePointerDown(PointerEventData&) override { GetNode().Destroy(); }
    };
    a.GetNode().AddComponent<Destroyer>();
    ui.events->PointerDown(0, {50, 50});
    ui.world.Step(kFixedStep);  // frees the node
    // The pointer is still down although its element is gone. The move and the release must cope
    // with that and reach nobody.
    ui.events->PointerMove(0, {90, 90});
    ui.events->PointerUp(0, {50, 50});
    EXPECT_EQ(ui.HitAt({50, 50}), "none");
}

}  // namespace
