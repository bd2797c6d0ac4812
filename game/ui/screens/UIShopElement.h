#pragma once
// UIShopElement: one cell of the shop, for one skin or background of the catalogue. It shows the
// element itself (the skin's figure, the background's swatch) and one of four looks: closed (not
// unlocked yet), buyable (for coins, or for a rewarded advertisement), owned, or in use. Its buttons
// forward to the shop, which decides. Made by UIShopElementFactory when the shop opens and destroyed
// when it closes; a component on the cell's node, owned by that node.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/flow/services/shop/ShopElement.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Halvex::Core {
class DataStorer;
class IAdsManager;
class ShopStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
class UIFieldReader;
}  // namespace Halvex::FrameworkUI

namespace Halvex::FrameworkUI::HyperCasual {

class UIBackgroundSwatch;
class UICharacterFigure;
class UIShopView;

class UIShopElement : public Engine::Component {
public:
    enum class ElementType { Skin = 0, Background = 1 };

    static void BindFields(UIShopElement& self, UIFieldReader& field);

    void Initialize(UIShopView& uiShopView, const Core::ShopElement& element, Core::DataStorer& dataStorer,
                    Core::ShopStorer& shopStorer, ElementType type, Core::IAdsManager& adsManager);
    // Shows the look that the records give the element now.
    void UpdateView();
    void OnBuyButtonClick();
    void OnUseButtonClick();

    int32_t Id() const { return _shopElement.Id; }
    int32_t Price() const { return _shopElement.Price; }
    bool RewardedOnly() const { return _shopElement.RewardedOnly; }
    ElementType Type() const { return _type; }
    const Core::ShopElement& Element() const { return _shopElement; }

    // The look shown now, for tests and tools.
    enum class Look { Closed, CanBuy, Bought, Used };
    Look ShownLook() const;
    UIButton* BuyForMoneyButton() const;
    UIButton* BuyForRewardedButton() const;
    UIButton* UseButton() const;
    bool ShowsNotEnough() const;

private:
    // An icon name: a Font Awesome name ("lock") goes on the image, a look ("classic/Group1") on the
    // figure; an empty name leaves the element drawn by itself.
    void ApplyIcon(Engine::UI::Image* image, const std::string& name);
    static void SetActive(Engine::UI::RectTransform* node, bool active);

    Engine::Ref<Engine::UI::RectTransform> closedState;
    Engine::Ref<Engine::UI::Image> closedIcon;
    Engine::Ref<Engine::UI::RectTransform> canBuyState;
    Engine::Ref<Engine::UI::Image> canBuyIcon;
    Engine::Ref<Engine::UI::Text> canBuyPriceText;
    Engine::Ref<UIButton> buyForMoneyButton;
    Engine::Ref<UIButton> buyForRewardedButton;
    Engine::Ref<Engine::UI::RectTransform> canBuyBackGo;
    Engine::Ref<Engine::UI::RectTransform> canBuyNotEnoughGo;
    Engine::Ref<Engine::UI::RectTransform> boughtState;
    Engine::Ref<Engine::UI::Image> boughtIcon;
    Engine::Ref<UIButton> _useButton;
    Engine::Ref<Engine::UI::RectTransform> usedState;
    Engine::Ref<Engine::UI::Image> usedIcon;
    Engine::Ref<Engine::UI::Text> _nameText;
    Engine::Ref<UICharacterFigure> _figure;
    Engine::Ref<UIBackgroundSwatch> _swatch;

    Core::ShopElement _shopElement;
    Core::ShopStorer* _shopStorer = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    UIShopView* _uiShopView = nullptr;
    Core::IAdsManager* _ads = nullptr;
    ElementType _type = ElementType::Skin;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
