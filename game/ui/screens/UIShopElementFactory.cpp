/*
 * Builds one shop cell under the given parent from the asset that the shop settings name. The cell
 * comes back injected and active but without a catalogue entry, so Initialize must still be called
 * on it. A failed load or an unsuitable asset is logged and gives null, which the caller has to
 * check.
 */
#include "game/ui/screens/UIShopElementFactory.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIShopElement.h"

namespace Halvex::FrameworkUI::HyperCasual {

UIShopElement* UIShopElementFactory::Create(Engine::Node& parent) {
    const std::string& asset = _shopSettings.ShopElementPrefab;
    Engine::Node* node = nullptr;
    UIScreenLoader loader(_library, _registry);
    try {
        node = &loader.Load(asset, parent);
    } catch (const std::exception& e) {
        Engine::Log::Errorf("UIShopElementFactory: the shop cell '{}' cannot be built: {}", asset, e.what());
        return nullptr;
    }
    auto* cell = node->GetComponent<UIShopElement>();
    if (!cell) {
        Engine::Log::Errorf(
            "UIShopElementFactory: the shop cell asset '{}' has no UIShopElement on its top node", asset);
        // The node was loaded under the parent, so a rejected one is destroyed rather than left
        // there.
        node->Destroy();
        return nullptr;
    }
    // Built inactive: the cell is injected before anything of it wakes up.
    node->SetActive(false);
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    _resolver.InjectTree(*node);
    node->SetActive(true);
    // The loader is local to this call, so the callback must not keep a reference to it.
    if (_onBuilt) _onBuilt(loader);
    return cell;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
