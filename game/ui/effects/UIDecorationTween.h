#pragma once
// UIDecorationTween: the common life of the self-running decoration tweens (badges, stripes,
// pulses, spins): each captures its defaults once (on creation by the screen loader, or at its first
// activation when built in code), starts its endless tween or sequence whenever its node becomes
// active and, when the node becomes inactive, kills it and puts the defaults back, so a screen shown
// again replays it from the start. A component, owned by its node.

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class TweenService;
}
namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {

class UIDecorationTween : public Engine::Component {
public:
    // Takes the defaults (the screen loader calls it once the asset's fields are bound).
    void OnCreated();
    void OnEnable() override;
    void OnDisable() override;

    bool IsRunning() const { return _running.IsActive(); }

protected:
    virtual void CaptureDefaults() {}
    // Puts the start state in place and returns the running tween or sequence.
    virtual Engine::TweenHandle Play(Engine::TweenService& tweens) = 0;
    virtual void RestoreDefaults() = 0;

    // The node's rect (added when a node built in code has none).
    Engine::UI::RectTransform& Rect();

private:
    void EnsureCaptured();

    bool _captured = false;
    Engine::TweenHandle _running;
};

}  // namespace Halvex::FrameworkUI
