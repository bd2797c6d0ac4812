#pragma once
// UIButtonFeeling: the feel of a button press: on touch-down (the button's OnEnter, before the
// click) a soft haptic tick when the player has vibration on and the "ClickButton" sound when sound
// is on. A component on the button's node, owned by that node; its services come from the screen
// scope through Initialize.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Halvex::Core {
class DataStorer;
class ISoundManager;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {

class UIButton;
class UIFieldReader;

class UIButtonFeeling : public Engine::Component {
public:
    static constexpr const char* ClickSound = "ClickButton";

    static void BindFields(UIButtonFeeling& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Initialize(Core::DataStorer& dataStorer, Core::ISoundManager& soundManager);

    void Start() override;
    void OnDestroy() override;

private:
    void Press();

    Engine::Ref<UIButton> _button;
    Core::DataStorer* _dataStorer = nullptr;
    Core::ISoundManager* _soundManager = nullptr;
    Engine::Subscription _pressed;
};

}  // namespace Halvex::FrameworkUI
