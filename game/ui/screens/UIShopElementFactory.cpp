/*
 * Hands the catalogue's cell asset and the wanted component type to the shared Build and returns
 * its result unchanged.
 */
#include "game/ui/screens/UIShopElementFactory.h"

#include "game/flow/services/shop/ShopSettings.h"
#include "game/ui/screens/UIShopElement.h"

namespace Halvex::FrameworkUI::HyperCasual {

UIShopElement* UIShopElementFactory::Create(Engine::Node& parent) {
    return Build<UIShopElement>(parent, _shopSettings.ShopElementPrefab, "UIShopElement");
}

}  // namespace Halvex::FrameworkUI::HyperCasual
