#include "game/flow/app/UIScope.h"

#include "engine/di/Container.h"
#include "game/flow/content/ContentLoader.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIScreenKinds.h"

namespace Halvex::Core {

UIScope::UIScope()
    : _kinds(FrameworkUI::HyperCasual::UIScreenKinds::Game()),
      _contentDir(ContentLoader::DefaultContentDir()) {}

void UIScope::SetScreens(std::filesystem::path contentDir, std::vector<std::string> assets) {
    _contentDir = std::move(contentDir);
    _library.reset();
    _assets = std::move(assets);
}

void UIScope::SetScreens(std::shared_ptr<FrameworkUI::UIScreenLibrary> library,
                         std::vector<std::string> assets) {
    _contentDir = library->ContentDir();
    _library = std::move(library);
    _assets = std::move(assets);
}

void UIScope::Configure(Engine::Container& scope) {
    scope.RegisterInstance<FrameworkUI::UIComponentRegistry>(_kinds);
    if (_library) {
        scope.RegisterInstance<FrameworkUI::UIScreenLibrary>(_library);
    } else {
        // Read when first asked for (the screens below, or a later screen).
        scope.RegisterSingleton<FrameworkUI::UIScreenLibrary>([dir = _contentDir](Engine::Container&) {
            return std::make_shared<FrameworkUI::UIScreenLibrary>(dir);
        });
    }
    if (_assets.empty()) return;
    auto& library = scope.Resolve<FrameworkUI::UIScreenLibrary>();
    FrameworkUI::UIScreenLoader loader(library, _kinds);
    for (const std::string& asset : _assets) loader.Load(asset, GetNode());
    loader.RegisterIn(scope);
    _loaded = loader.Components();
}

}  // namespace Halvex::Core
