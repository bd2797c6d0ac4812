#pragma once
// UITweens: the tweens the screen framework plays on widgets (a canvas group's alpha, a rect's
// anchored position, offsets and scale, a graphic's colour). Each tween targets the widget's node,
// so it dies with it, and reads the widget through a weak handle. Free functions; they own nothing.

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"

namespace Engine {
class TweenService;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI::detail {

Engine::TweenHandle TweenAlpha(Engine::UI::CanvasGroup& group, float to, float duration);
Engine::TweenHandle TweenAnchoredPosition(Engine::UI::RectTransform& rect, glm::vec2 to, float duration);
Engine::TweenHandle TweenOffsetMin(Engine::UI::RectTransform& rect, glm::vec2 to, float duration);
Engine::TweenHandle TweenOffsetMax(Engine::UI::RectTransform& rect, glm::vec2 to, float duration);
Engine::TweenHandle TweenScale(Engine::UI::RectTransform& rect, glm::vec3 to, float duration);
Engine::TweenHandle TweenColor(Engine::UI::Graphic& graphic, glm::vec4 to, float duration);

}  // namespace Halvex::FrameworkUI::detail
