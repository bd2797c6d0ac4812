/*
 * Ties a derived tween to its node's activation: defaults are captured once, before the first
 * Play, and each enable starts a new tween.
 */
#include "game/ui/effects/UIDecorationTween.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"

namespace Halvex::FrameworkUI {

void UIDecorationTween::EnsureCaptured() {
    if (_captured) return;
    _captured = true;
    CaptureDefaults();
}

void UIDecorationTween::OnCreated() {
    EnsureCaptured();
}

void UIDecorationTween::OnEnable() {
    EnsureCaptured();
    _running.Kill();
    _running = Play(GetWorld().Tweens());
}

void UIDecorationTween::OnDisable() {
    // Killed first, so the tween cannot write over the restored defaults.
    _running.Kill();
    _running = {};
    RestoreDefaults();
}

Engine::UI::RectTransform& UIDecorationTween::Rect() {
    return Engine::UI::RectTransform::Ensure(GetNode());
}

}  // namespace Halvex::FrameworkUI
