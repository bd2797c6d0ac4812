/*
 * Drives the counter's widgets with two separate tweens: an endless warning pulse, started by Show
 * and ended by ResetLook, and a one-shot revive sequence. Both work from the scale that
 * TakeDefaultScale stored, so that call has to come after the label is bound and before either
 * tween starts; until then the stored scale is 1.
 */
#include "game/ui/screens/UIStepsCounter.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
const glm::vec3 kRevivePop{0.5f};
const glm::vec3 kWarningPop{0.1f};
constexpr float kPopSeconds = 0.3f;
constexpr float kCountAt = 0.3f;
constexpr float kCountSeconds = 1.0f;
// kCountAt + kCountSeconds = 0.3 + 1.0, so the label starts to shrink back just as the count ends.
constexpr float kPopBackAt = 1.3f;
}  // namespace

void UIStepsCounter::TakeDefaultScale() {
    if (Label) _defaultScale = Label->GetNode().LocalScale();
}

void UIStepsCounter::Show(Engine::World& world, int steps, bool warn) {
    if (Value) Value->SetText(fmt::format("{}", steps));
    if (steps > kWarningSteps && !warn) {
        ResetLook();
        return;
    }
    SetColor(NotEnoughMovesColor);
    // A further low step count finds the pulse running and leaves it alone; a second endless tween
    // would fight it over the same scale.
    if (!_pulse.IsActive() && Label)
        _pulse = world.Tweens()
                     .LocalScale(Label->GetNode(), _defaultScale + kWarningPop, kPopSeconds)
                     .SetLoops(-1, Engine::LoopType::Yoyo);
}

void UIStepsCounter::ResetLook() {
    SetColor(EnoughMovesColor);
    // Read before the kill, because the restore below depends on whether a pulse was running.
    const bool pulsing = _pulse.IsActive();
    if (pulsing) _pulse.Kill();
    _pulse = {};
    if (pulsing || _alwaysRestoreScale) RestoreScale();
}

void UIStepsCounter::RestoreScale() {
    if (Label) Label->GetNode().SetLocalScale(_defaultScale);
}

void UIStepsCounter::SetColor(const glm::vec4& color) {
    if (Value) Value->SetColor(color);
    if (Title) Title->SetColor(color);
    if (Border) Border->SetColor(color);
}

void UIStepsCounter::PlayReviveCount(Engine::World& world, const Engine::Object* owner) {
    auto& tweens = world.Tweens();
    _reviveSequence.Kill();
    _reviveSequence = tweens.Sequence();
    if (Label) {
        Engine::Node& label = Label->GetNode();
        _reviveSequence.Insert(0, tweens.LocalScale(label, _defaultScale + kRevivePop, kPopSeconds));
        _reviveSequence.Insert(kPopBackAt, tweens.LocalScale(label, _defaultScale, kPopSeconds));
    }
    Engine::Ref<Engine::UI::Text> value = Value;
    _reviveSequence.Insert(kCountAt,
                           tweens.Float(0, static_cast<float>(kReviveSteps), kCountSeconds, [value](float v) {
                               // The cast truncates: 4.9 still shows 4, and 5 appears only when
                               // the tween reaches its end.
                               if (value) value->SetText(fmt::format("{}", static_cast<int>(v)));
                           }));
    _reviveSequence.SetTarget(owner);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
