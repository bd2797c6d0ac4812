#include "game/ui/screens/UIElementFactory.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/ui/framework/UIScreenLoader.h"

namespace Halvex::FrameworkUI::HyperCasual {

Engine::Node* UIElementFactory::BuildNode(Engine::Node& parent, const std::string& asset,
                                          std::string_view elementName,
                                          const std::function<bool(Engine::Node&)>& hasElement) {
    Engine::Node* node = nullptr;
    UIScreenLoader loader(_library, _registry);
    try {
        node = &loader.Load(asset, parent);
    } catch (const std::exception& e) {
        Engine::Log::Errorf("{}: the {} '{}' cannot be built: {}", _who, _what, asset, e.what());
        return nullptr;
    }
    if (!hasElement(*node)) {
        Engine::Log::Errorf("{}: the {} asset '{}' has no {} on its top node", _who, _what, asset,
                            elementName);
        node->Destroy();
        return nullptr;
    }
    // Built inactive: the cell is injected before anything of it wakes up.
    node->SetActive(false);
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    _resolver.InjectTree(*node);
    node->SetActive(true);
    if (_onBuilt) _onBuilt(loader);
    return node;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
