#pragma once
// UIMoneyLabel: the coin counter (a coin icon and the player's money), refreshed on every change of
// the money while its node is active; flying coins aim at its icon. A component on the label's node,
// owned by that node.

#include <glm/glm.hpp>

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

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMoney(int32_t money);

    Engine::Ref<Engine::UI::Image> _moneyIcon;
    Engine::Ref<Engine::UI::Text> _moneyValue;
    Core::DataStorer* _dataStorer = nullptr;
    Engine::Subscription _moneyChanged;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
