// The input surface as a full-screen widget: it hears only what no element above it takes, and a
// release anywhere is a click, as through its raw handlers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/board/InputManager.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Halvex::Core::InputEventArgs;
using Halvex::Core::InputManager;

// Stands in for a real button: it counts the clicks the EventSystem delivers to its node, so the
// test can tell who took a press.
struct ClickSink : Component, IPointerClickHandler {
    int clicks = 0;
    void HandlePointerClick(PointerEventData&) override { ++clicks; }
};

// With both anchors and the pivot at (0, 0), the anchored position is the rectangle's own corner
// and the size delta its full size. Rect(button, {0, 0}, {200, 200}) therefore covers 0 to 200 on
// both axes.
RectTransform& Rect(Node& n, glm::vec2 at, glm::vec2 size) {
    auto& r = RectTransform::Ensure(n);
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetAnchoredPosition(at);
    r.SetSizeDelta(size);
    return r;
}

TEST(InputManager, TakesThePointerOnlyWhereNoWidgetAboveItDoes) {
    World world;
    auto& events = world.CreateNode("EventSystem").AddComponent<EventSystem>();
    Node& canvas = world.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& surface = canvas.AddChild("InputSurface");
    Rect(surface, {0, 0}, {1080, 1920});
    // The colour has zero alpha, yet the surface must still hear the press at (500, 500): being
    // invisible does not take it out of the hit test.
    surface.AddComponent<Image>().SetColor({0, 0, 0, 0});
    surface.AddComponent<InputManager>();
    // Added after the surface, so this sibling lies above it where the two overlap. The press at
    // (100, 100) falls inside both rectangles and has to go to the button.
    Node& button = canvas.AddChild("Button");
    Rect(button, {0, 0}, {200, 200});
    button.AddComponent<Image>();
    auto& sink = button.AddComponent<ClickSink>();

    std::vector<std::string> log;
    Node* under = nullptr;
    auto a = InputManager::OnPointerDown.Connect([&](const InputEventArgs&) { log.push_back("down"); });
    auto b = InputManager::OnDrag.Connect([&](const InputEventArgs&) { log.push_back("drag"); });
    auto c = InputManager::OnClick.Connect([&](const InputEventArgs& e) {
        log.push_back("click");
        under = e.RectTransform;
        // The click reports where the pointer was released, not where it was pressed at (500,
        // 500).
        EXPECT_EQ(e.ScreenPosition, glm::vec2(900, 600));
    });
    auto d = InputManager::OnPointerUp.Connect([&](const InputEventArgs&) { log.push_back("up"); });

    events.PointerDown(0, {100, 100});
    events.PointerUp(0, {100, 100});
    EXPECT_EQ(sink.clicks, 1);
    EXPECT_TRUE(log.empty()) << "the button above took it";

    // This press lies outside the button's 200 x 200 corner, so it reaches the surface. Moving 400
    // units across before the release does not cancel the click, which comes before "up".
    events.PointerDown(0, {500, 500});
    events.PointerMove(0, {700, 550});
    events.PointerMove(0, {900, 600});
    events.PointerUp(0, {900, 600});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "drag", "drag", "click", "up"}));
    EXPECT_EQ(under, &surface);
}

}  // namespace
