#include "game/flow/app/UIScope.h"

#include "engine/di/Container.h"
#include "game/flow/content/ContentLoader.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"

namespace Halvex::Core {

UIScope::UIScope()
    : _kinds(FrameworkUI::UIComponentRegistry::Standard()), _contentDir(ContentLoader::DefaultContentDir()) {}

void UIScope::SetScreens(std::filesystem::path contentDir, std::vector<std::string> assets) {
    _contentDir = std::move(contentDir);
    _assets = std::move(assets);
}

void UIScope::Configure(Engine::Container& scope) {
    scope.RegisterInstance<FrameworkUI::UIComponentRegistry>(_kinds);
    if (_assets.empty()) {
        // Nothing to build: the library is read only if someone asks for it.
        scope.RegisterSingleton<FrameworkUI::UIScreenLibrary>([dir = _contentDir](Engine::Container&) {
            return std::make_shared<FrameworkUI::UIScreenLibrary>(dir);
        });
        return;
    }
    auto library = std::make_shared<FrameworkUI::UIScreenLibrary>(_contentDir);
    scope.RegisterInstance<FrameworkUI::UIScreenLibrary>(library);
    FrameworkUI::UIScreenLoader loader(*library, _kinds);
    for (const std::string& asset : _assets) loader.Load(asset, GetNode());
    loader.RegisterIn(scope);
}

}  // namespace Halvex::Core
