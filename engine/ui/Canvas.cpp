/*
 * Converts between screen pixels and canvas pixels and keeps a screen canvas's root rect matched
 * to the screen. ScaleFactor feeds the conversions and SyncRootRect, which writes the scaled
 * screen size into the RectTransform, and Size reads that rect back. Enabling and disabling the
 * canvas links it to the rect and unlinks it.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

glm::vec2 ScreenSize(const Canvas& canvas) {
    const Screen& s = canvas.GetWorld().GetScreen();
    return {static_cast<float>(s.Width()), static_cast<float>(s.Height())};
}

}  // namespace

void Canvas::SetMode(RenderMode mode) {
    if (mode == _mode) return;
    _mode = mode;
    Rect().Touch();
}

CanvasScaler* Canvas::Scaler() const {
    return GetNode().GetComponent<CanvasScaler>();
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1;
    CanvasScaler* scaler = Scaler();
    return scaler ? scaler->ScaleFor(ScreenSize(*this)) : 1.0f;
}

glm::vec2 Canvas::Size() const {
    return Rect().LocalRect().Size;
}

UIRect Canvas::SafeArea() const {
    const Engine::SafeArea& a = GetWorld().GetScreen().GetSafeArea();
    float k = ScaleFactor();
    return {glm::vec2(a.X, a.Y) / k, glm::vec2(a.Width, a.Height) / k};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    return screen / ScaleFactor();
}
glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const {
    return canvas * ScaleFactor();
}

RectTransform& Canvas::Rect() const {
    return RectTransform::Ensure(GetNode());
}

void Canvas::SyncRootRect() const {
    if (!IsScreenSpace()) return;
    RectTransform& rect = Rect();
    // A screen canvas covers the screen: its rect is not placed by anchors.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    // For a 2160 x 3840 screen and a reference width of 1080 the scale is 2, so 1080 x 1920 is
    // written.
    rect.SetSizeDelta(ScreenSize(*this) / ScaleFactor());
}

void Canvas::OnEnable() {
    RectTransform& rect = Rect();
    rect._ownCanvas = this;
    rect.Touch();
}

// Looks the rect up without Ensure, so disabling adds no component. The link is cleared only while
// it still names this canvas.
void Canvas::OnDisable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>(); rect && rect->_ownCanvas == this) {
        rect->_ownCanvas = nullptr;
        rect->Touch();
    }
}

}  // namespace Engine::UI
