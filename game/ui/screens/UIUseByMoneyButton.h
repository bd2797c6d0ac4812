#pragma once
// UIUseByMoneyButton: a button that stands for a fixed price in coins. While its node is active it
// checks at once and then every second whether the player can pay (the affordable look) or not (the
// unaffordable look). Its action is bound separately in the asset; a tap while the coins do not
// suffice floats a "not enough coins" message up from the button as it fades out. A component on
// the button's node, owned by that node; the looks and the message are weak handles.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/framework/UIButton.h"

namespace Engine {
class Container;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIUseByMoneyButton : public UIButton {
public:
    // The message's start and end (anchored), how long it rises and when and how long it fades.
    static constexpr float kMessageRiseSeconds = 1.5f;
    static constexpr float kMessageFadeStart = 0.5f;
    static constexpr float kMessageFadeSeconds = 1.0f;

    static void BindFields(UIUseByMoneyButton& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer);

    int32_t RequireMoney() const { return _requireMoney; }
    bool IsAvailable() const { return _isAvailable; }
    // Compares the coins with the price and shows the matching look.
    void Check();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CheckEverySecond();
    void OnClicked();

    int32_t _requireMoney = 0;
    Engine::Ref<Engine::UI::RectTransform> _available;
    Engine::Ref<Engine::UI::RectTransform> _notAvailable;
    Engine::Ref<Engine::UI::Text> _notEnoughCoinsText;
    Core::DataStorer* _dataStorer = nullptr;
    bool _isAvailable = false;
    Engine::Subscription _clicked;
    Engine::SequenceHandle _notEnoughTextSq;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
