/*
 * Turns a button's OnEnter event into haptic and sound feedback. Inject passes the services to
 * Initialize, Start subscribes to the button on the same node, and each press asks the stored
 * settings what to play.
 */
#include "game/ui/effects/UIButtonFeeling.h"

#include "engine/app/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIButtonFeeling::BindFields(UIButtonFeeling&, UIFieldReader& field) {
    field.RequireOnNode<UIButton>("the feel plays when that button is pressed");
}

void UIButtonFeeling::Inject(Engine::Container& c) {
    c.Call(*this, &UIButtonFeeling::Initialize);
}

// Kept as plain pointers, so both services must outlive the component's subscription.
void UIButtonFeeling::Initialize(Core::DataStorer& dataStorer, Core::ISoundManager& soundManager) {
    _dataStorer = &dataStorer;
    _soundManager = &soundManager;
}

void UIButtonFeeling::Start() {
    _button = GetNode().GetComponent<UIButton>();
    if (!_button) {
        Engine::Log::Warningf("UIButtonFeeling on '{}' has no UIButton on its node: it gives no feedback",
                              GetNode().Name());
        return;
    }
    _pressed = _button->OnEnter.Connect([this] { Press(); });
}

void UIButtonFeeling::OnDestroy() {
    // The handler captures this, so the subscription is dropped before the component goes away.
    _pressed.Reset();
}

void UIButtonFeeling::Press() {
    if (!_dataStorer) return;  // not composed (a screen built outside the game scope)
    // Both switches are read at each press, so a changed setting counts from the next one.
    if (_dataStorer->IsVibrationsOn()) GetWorld().GetHaptics().Play(Engine::HapticType::SoftImpact);
    if (_dataStorer->IsSoundOn() && _soundManager) _soundManager->PlaySound(ClickSound);
}

}  // namespace Halvex::FrameworkUI
