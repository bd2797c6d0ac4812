#pragma once
// UIShopElementFactory: makes the shop's cells from the cell's screen asset, the one the catalogue
// names (ShopSettings.ShopElementPrefab): the cell is built under its list, injected, then shown. A
// singleton of the screen scope, owned by it; it borrows the scope, the screen library and the
// catalogue, which outlive it.

#include "game/ui/screens/UIElementFactory.h"

namespace Halvex::Core {
class ShopSettings;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIShopElement;

class UIShopElementFactory : public UIElementFactory {
public:
    // `onBuilt` hears of every cell built: the screen scope lists the cells' fields beside the other
    // screens', so tools reach their buttons.
    UIShopElementFactory(Engine::Container& resolver, const UIScreenLibrary& library,
                         const UIComponentRegistry& registry, const Core::ShopSettings& shopSettings,
                         BuiltHandler onBuilt = {})
        : UIElementFactory(resolver, library, registry, std::move(onBuilt), "UIShopElementFactory",
                           "shop cell"),
          _shopSettings(shopSettings) {}

    // A new cell as the last child of `parent`, at its origin with no rotation; none (and an error in
    // the log) when the cell asset cannot be built or has no UIShopElement at its top.
    UIShopElement* Create(Engine::Node& parent);

private:
    const Core::ShopSettings& _shopSettings;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
