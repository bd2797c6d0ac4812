#pragma once
// UIMoneyLabel: the coin counter (a coin icon and the player's money), refreshed on every change of
// the money while its node is active; flying coins aim at its icon. Coins a screen has already paid
// into the records but still shows flying are left out until they land, so the records never lag
// behind what the player was shown as earned and the counter never runs ahead of the coins. A
// component on the label's node, owned by that node.

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Container;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
}

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIMoneyLabel : public Engine::Component {
public:
    static void BindFields(UIMoneyLabel& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer);

    // The world position of the coin icon's centre.
    glm::vec3 MoneyIconPosition() const;
    // Coins already in the records that are still on their way here: the counter shows the money
    // without them until SetCoinsInFlight(0).
    void SetCoinsInFlight(int32_t coins);
    int32_t CoinsInFlight() const { return _coinsInFlight; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMoney(int32_t money);

    Engine::Ref<Engine::UI::Image> _moneyIcon;
    Engine::Ref<Engine::UI::Text> _moneyValue;
    Core::DataStorer* _dataStorer = nullptr;
    int32_t _coinsInFlight = 0;
    Engine::Subscription _moneyChanged;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
