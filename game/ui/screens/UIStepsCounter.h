#pragma once
// UIStepsCounter: the moves-left counter of a gameplay heads-up display (the main line's and a
// tournament stage's): the number, its warning colour and pulse at a few moves left, and the count
// up of the moves a revive gives back. Not a component: the view that shows it holds it, binds its
// widgets among its own fields and drives it from its level's step changes.

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class World;
namespace UI {
class Image;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::FrameworkUI::HyperCasual {

class UIStepsCounter {
public:
    // At this many moves left or fewer the counter warns.
    static constexpr int kWarningSteps = 2;
    // The moves a revive gives back, counted up on the counter.
    static constexpr int kReviveSteps = 5;

    // `alwaysRestoreScale`: resetting the look also gives the label its scale back when no warning
    // pulse ran (a view that cuts a revive count short needs that).
    explicit UIStepsCounter(bool alwaysRestoreScale = false) : _alwaysRestoreScale(alwaysRestoreScale) {}

    // The label's scale as laid out: the pulses start from it and come back to it.
    void TakeDefaultScale();
    // Shows `steps`; at kWarningSteps or fewer, or with `warn` (no win is left), in the warning
    // colour with a pulse that runs until the look is reset.
    void Show(Engine::World& world, int steps, bool warn = false);
    // The plain colour; a running warning pulse stops and the label gets its scale back.
    void ResetLook();
    // Pops the label and counts 0 up to kReviveSteps; the sequence belongs to `owner`.
    void PlayReviveCount(Engine::World& world, const Engine::Object* owner);
    void StopReviveCount() { _reviveSequence.Kill(); }

    // The warning pulse is running.
    bool IsPulsing() const { return _pulse.IsActive(); }

    Engine::Ref<Engine::UI::RectTransform> Label;
    Engine::Ref<Engine::UI::Text> Value;
    Engine::Ref<Engine::UI::Image> Border;
    Engine::Ref<Engine::UI::Text> Title;
    glm::vec4 EnoughMovesColor{1, 1, 1, 1};
    glm::vec4 NotEnoughMovesColor{1, 0, 52 / 255.0f, 1};

private:
    void SetColor(const glm::vec4& color);
    void RestoreScale();

    bool _alwaysRestoreScale;

    glm::vec3 _defaultScale{1};
    Engine::TweenHandle _pulse;
    Engine::SequenceHandle _reviveSequence;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
