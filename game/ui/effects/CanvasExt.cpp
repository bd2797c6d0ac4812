/*
 * Converts points between the world, the screen and a canvas. World and screen points are first
 * divided by the screen size into a viewport fraction, which ViewportToCanvasPosition turns into
 * centred canvas pixels. The two widget helpers skip that path and use the rect's corners and the
 * canvas's own mapping.
 */
#include "game/ui/effects/CanvasExt.h"

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Halvex::Tools::CanvasExt {

namespace {
const Engine::Camera* FirstCamera(const Engine::World& world) {
    const Engine::Camera* found = nullptr;
    for (const auto& root : world.Roots()) {
        if (found) break;
        root->Walk(false, [&](const Engine::Node& node) {
            // Together with the check in the outer loop, this keeps a later camera from replacing
            // the first match.
            if (found) return false;
            if (auto* camera = node.GetComponent<Engine::Camera>(); camera && camera->IsActiveAndEnabled())
                found = camera;
            return !found;
        });
    }
    return found;
}
}  // namespace

glm::vec3 ViewportToCanvasPosition(const Engine::UI::Canvas& canvas, glm::vec2 viewport) {
    glm::vec2 size = canvas.Rect().LocalRect().Size;
    // On a canvas 1080 wide, viewport x 0.75 gives (0.75 - 0.5) * 1080 = 270, right of the centre.
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0};
}

glm::vec3 WorldToCanvasPosition(const Engine::UI::Canvas& canvas, const glm::vec3& world,
                                const Engine::Camera* camera) {
    if (!camera) camera = FirstCamera(canvas.GetWorld());
    if (!camera) return glm::vec3(0);
    glm::vec2 screen = camera->ScreenSize();
    glm::vec3 point = camera->WorldToScreenPoint(world);
    // A screen side of zero yields 0.5, the middle of that axis, instead of a division by zero.
    glm::vec2 viewport(screen.x > 0 ? point.x / screen.x : 0.5f, screen.y > 0 ? point.y / screen.y : 0.5f);
    return ViewportToCanvasPosition(canvas, viewport);
}

glm::vec3 ScreenToCanvasPosition(const Engine::UI::Canvas& canvas, glm::vec2 screen) {
    const Engine::Screen& s = canvas.GetWorld().GetScreen();
    glm::vec2 size(static_cast<float>(s.Width()), static_cast<float>(s.Height()));
    glm::vec2 viewport(size.x > 0 ? screen.x / size.x : 0.5f, size.y > 0 ? screen.y / size.y : 0.5f);
    return ViewportToCanvasPosition(canvas, viewport);
}

glm::vec3 WidgetWorldPosition(const Engine::UI::RectTransform& rect) {
    auto corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

glm::vec2 WidgetWorldToCanvasPoint(const Engine::UI::Canvas& canvas, const glm::vec3& world) {
    // Widget positions on a screen canvas are already screen pixels, so z is dropped; a world
    // canvas has to undo its node's transform.
    if (canvas.IsScreenSpace()) return canvas.ScreenToCanvas(glm::vec2(world));
    return glm::vec2(glm::inverse(canvas.GetNode().LocalToWorld()) * glm::vec4(world, 1));
}

}  // namespace Halvex::Tools::CanvasExt
