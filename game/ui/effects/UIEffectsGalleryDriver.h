#pragma once
// UIEffectsGalleryDriver: plays the effects of the effects gallery asset (UIGalleryEffects) on its
// first frame the way the reward screens play them: the earned-money label counts up while coins
// fly from it to the money icon, a star flies to a score and shrinks as it lands (as the duel
// screens fly theirs), and a particle star flies to a mark on the card. Only the gallery uses it, so
// a screenshot can show the effects on their way. A component, owned by its node.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Halvex::Core {
class FlyingObject;
}
namespace Halvex::Particles {
class UIMoneyFX;
class UISingleStarFX;
}  // namespace Halvex::Particles

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UIEffectsGalleryDriver : public Engine::Component {
public:
    static void BindFields(UIEffectsGalleryDriver& self, UIFieldReader& field);

    void Start() override;

private:
    Engine::Ref<Engine::UI::Text> _earnedMoneyText;
    Engine::Ref<Particles::UIMoneyFX> _moneyFX;
    Engine::Ref<Engine::UI::RectTransform> _moneyIcon;
    Engine::Ref<Core::FlyingObject> _star;
    Engine::Ref<Engine::UI::RectTransform> _starTarget;
    Engine::Ref<Particles::UISingleStarFX> _starFX;
    Engine::Ref<Engine::UI::RectTransform> _starFXTarget;
    int32_t _earnedMoney = 25;
    int32_t _coins = 10;
    float _duration = 1;
};

}  // namespace Halvex::FrameworkUI
