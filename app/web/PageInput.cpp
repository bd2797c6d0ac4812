/*
 * Turns browser events into pointer and key input for the World. Each callback gets the PageInput
 * as its user data and reduces the event to a phase, an id or button, and a position measured from
 * the canvas's corner. Mouse and Touch share _mouseDown and _finger, so a press of one kind shuts
 * out the other until it ends. What they accept goes through Send, which converts the position and
 * posts it.
 */
#include "PageInput.h"

#include <emscripten/html5.h>

namespace Liftwell::Web {

namespace {

// JavaScript, kept as written:
// clang-format off
// Where the canvas's top-left corner is in the page's viewport (CSS pixels).
EM_JS(void, liftwell_canvas_origin, (double* x, double* y), {
    const rect = Module.canvas.getBoundingClientRect();
    HEAPF64[x >> 3] = rect.left;
    HEAPF64[y >> 3] = rect.top;
});
// clang-format on

// A viewport position (the event's client coordinates) on the canvas.
glm::vec2 OnCanvas(long clientX, long clientY) {
    double left = 0, top = 0;
    liftwell_canvas_origin(&left, &top);
    return {static_cast<float>(static_cast<double>(clientX) - left),
            static_cast<float>(static_cast<double>(clientY) - top)};
}

// Returning false for releases and moves leaves the page's own handling of them in place, which
// matters because they come from the whole window.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* input = static_cast<PageInput*>(user);
    // Releases and moves come from the whole page, so positions are taken from the viewport.
    const glm::vec2 at = OnCanvas(e->clientX, e->clientY);
    const PageInput::Phase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PageInput::Phase::Down
                                   : type == EMSCRIPTEN_EVENT_MOUSEUP ? PageInput::Phase::Up
                                                                      : PageInput::Phase::Drag;
    input->Mouse(phase, e->button == 0, at);
    return phase == PageInput::Phase::Down;  // no text selection or focus change on the canvas
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* input = static_cast<PageInput*>(user);
    const PageInput::Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PageInput::Phase::Down
                                   : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PageInput::Phase::Drag
                                                                        : PageInput::Phase::Up;
    // The list also holds fingers this event is not about. Without the isChanged test, lifting a
    // second finger would send Up for the followed one while it is still down.
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        input->Touch(phase, t.identifier, OnCanvas(t.clientX, t.clientY));
    }
    return EM_TRUE;  // the page neither scrolls nor sends the copied mouse events
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* user) {
    // Taken keys do not scroll the page (Space would).
    return static_cast<PageInput*>(user)->KeyDown(e->code, e->repeat) ? EM_TRUE : EM_FALSE;
}

}  // namespace

PageInput::PageInput(Engine::World& world, const char* selector) : _world(world), _selector(selector) {
    emscripten_set_mousedown_callback(selector, this, EM_TRUE, OnMouse);
    // Releases and moves are followed on the whole page, so a press dragged off the canvas ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(selector, this, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKeyDown);
}

// A null callback unregisters a handler. The handlers hold this object as user data, so each one
// set in the constructor must be cleared here before the object goes.
PageInput::~PageInput() {
    emscripten_set_mousedown_callback(_selector, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchstart_callback(_selector, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(_selector, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(_selector, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(_selector, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

// With a 400x300 CSS canvas and an 800x600 buffer the scale is 2, so (100, 50) becomes (200, 600 -
// 100) = (200, 500). A side without a CSS size gets scale 1, which avoids dividing by zero.
glm::vec2 PageInput::CanvasToScreen(glm::vec2 css, glm::vec2 cssSize, glm::ivec2 drawable) {
    const glm::vec2 scale(cssSize.x > 0 ? static_cast<float>(drawable.x) / cssSize.x : 1.0f,
                          cssSize.y > 0 ? static_cast<float>(drawable.y) / cssSize.y : 1.0f);
    return {css.x * scale.x, static_cast<float>(drawable.y) - css.y * scale.y};
}

void PageInput::Mouse(Phase phase, bool mainButton, glm::vec2 css) {
    // Moves are judged by the recorded press and not by mainButton, since no button changes in a
    // move.
    if (phase == Phase::Drag) {
        if (_mouseDown) Send(Phase::Drag, css);
        return;
    }
    if (!mainButton || _finger) return;
    const bool down = phase == Phase::Down;
    // Drops a release whose press was never taken, such as a click elsewhere on the page, and a
    // second press without a release between.
    if (down == _mouseDown) return;
    _mouseDown = down;
    Send(phase, css);
}

void PageInput::Touch(Phase phase, long long id, glm::vec2 css) {
    if (phase == Phase::Down) {
        if (_finger || _mouseDown) return;  // one finger plays
        _finger = id;
    } else if (_finger != id) {
        // An empty _finger equals no id, so the moves and ends of a finger refused at Down stop
        // here.
        return;
    }
    // A cancelled touch arrives as Up too, so it also frees the place for the next finger.
    if (phase == Phase::Up) _finger.reset();
    Send(phase, css);
}

std::optional<Engine::Key> PageInput::KeyOfCode(std::string_view code) {
    if (code == "Space") return Engine::Key::Space;
    return std::nullopt;
}

bool PageInput::KeyDown(std::string_view code, bool repeat) {
    std::optional<Engine::Key> key = KeyOfCode(code);
    if (!key) return false;
    // A repeat posts nothing but still counts as taken, so holding Space does not scroll the page.
    if (!repeat) Engine::PostKeyDown(_world, *key);
    return true;
}

void PageInput::Send(Phase phase, glm::vec2 css) {
    double width = 0, height = 0;
    emscripten_get_element_css_size(_selector, &width, &height);
    int bufferWidth = 0, bufferHeight = 0;
    emscripten_get_canvas_element_size(_selector, &bufferWidth, &bufferHeight);
    const glm::vec2 screen =
        CanvasToScreen(css, glm::vec2(static_cast<float>(width), static_cast<float>(height)),
                       glm::ivec2(bufferWidth, bufferHeight));
    Halvex::Core::PostPointer(_world, phase, 0, screen);
}

}  // namespace Liftwell::Web
