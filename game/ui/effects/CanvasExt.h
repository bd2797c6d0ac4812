#pragma once
// CanvasExt: points on a canvas. The *canvas position* of the first three is centred: (0, 0) is the
// middle of the canvas, in canvas pixels, as a widget anchored at the centre is placed. The flight
// helpers use the engine's world position of a widget instead (RectTransform::WorldCorners: screen
// pixels for a screen canvas, the world for a world canvas), so an effect can fly to any widget
// without knowing its class. Free functions; they own nothing.

#include <glm/glm.hpp>

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::Tools::CanvasExt {

// ((vx - 0.5) * width, (vy - 0.5) * height, 0) with the size of the canvas rect.
glm::vec3 ViewportToCanvasPosition(const Engine::UI::Canvas& canvas, glm::vec2 viewport);
// The viewport point of `world` seen by `camera` (the first camera of the canvas's world when none
// is given), then as above; the centre of the canvas when there is no camera at all.
glm::vec3 WorldToCanvasPosition(const Engine::UI::Canvas& canvas, const glm::vec3& world,
                                const Engine::Camera* camera = nullptr);
// The viewport point of a screen point (pixels, origin bottom-left), then as above.
glm::vec3 ScreenToCanvasPosition(const Engine::UI::Canvas& canvas, glm::vec2 screen);

// The world position of a widget: the centre of its world corners.
glm::vec3 WidgetWorldPosition(const Engine::UI::RectTransform& rect);
// A widget world position back in the canvas's own space (canvas pixels, origin bottom-left).
glm::vec2 WidgetWorldToCanvasPoint(const Engine::UI::Canvas& canvas, const glm::vec3& world);

}  // namespace Halvex::Tools::CanvasExt
