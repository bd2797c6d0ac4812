/*
 * Turns the asset named by the duel settings into a live row under a given parent. Create() loads
 * the node tree, checks for the row component, injects while the tree is inactive, then wakes it
 * and reports to the optional callback. A failure is logged and comes back as null, so callers
 * must test the result.
 */
#include "game/ui/screens/UIParticipantElementFactory.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/events/DuelSettings.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIParticipantElement.h"

namespace Halvex::FrameworkUI::HyperCasual {

UIParticipantElement* UIParticipantElementFactory::Create(Engine::Node& parent) {
    const std::string& asset = _duelSettings.OpponentElementPrefab;
    Engine::Node* node = nullptr;
    UIScreenLoader loader(_library, _registry);
    try {
        node = &loader.Load(asset, parent);
    } catch (const std::exception& e) {
        Engine::Log::Errorf("UIParticipantElementFactory: the league row '{}' cannot be built: {}", asset,
                            e.what());
        return nullptr;
    }
    auto* row = node->GetComponent<UIParticipantElement>();
    if (!row) {
        Engine::Log::Errorf(
            "UIParticipantElementFactory: the league row asset '{}' has no UIParticipantElement on its top "
            "node",
            asset);
        // The tree already hangs under the parent, so it is destroyed here; otherwise an unusable
        // row would stay in the list.
        node->Destroy();
        return nullptr;
    }
    // Built inactive: the row is injected before anything of it wakes up.
    node->SetActive(false);
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    _resolver.InjectTree(*node);
    node->SetActive(true);
    // The loader is a local, so the callback must not keep the reference after it returns.
    if (_onBuilt) _onBuilt(loader);
    return row;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
