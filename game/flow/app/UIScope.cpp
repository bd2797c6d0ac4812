#include "game/flow/app/UIScope.h"

#include "engine/di/Container.h"
#include "game/events/DuelSettings.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIParticipantElementFactory.h"
#include "game/ui/screens/UIScreenKinds.h"
#include "game/ui/screens/UIShopElementFactory.h"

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
    // The shop's cells are built while the shop is open; their fields join the screens' list.
    scope.RegisterSingleton<FrameworkUI::HyperCasual::UIShopElementFactory>([this](Engine::Container& c) {
        return std::make_shared<FrameworkUI::HyperCasual::UIShopElementFactory>(
            c, c.Resolve<FrameworkUI::UIScreenLibrary>(), _kinds, c.Resolve<ShopSettings>(),
            [this](const FrameworkUI::UIScreenLoader& loader) { Adopt(loader); });
    });
    // So are the rows of the duel's league table while it is shown.
    scope.RegisterSingleton<FrameworkUI::HyperCasual::UIParticipantElementFactory>(
        [this](Engine::Container& c) {
            return std::make_shared<FrameworkUI::HyperCasual::UIParticipantElementFactory>(
                c, c.Resolve<FrameworkUI::UIScreenLibrary>(), _kinds, c.Resolve<DuelSettings>(),
                [this](const FrameworkUI::UIScreenLoader& loader) { Adopt(loader); });
        });
    if (_assets.empty()) return;
    auto& library = scope.Resolve<FrameworkUI::UIScreenLibrary>();
    FrameworkUI::UIScreenLoader loader(library, _kinds);
    for (const std::string& asset : _assets) loader.Load(asset, GetNode());
    loader.RegisterIn(scope);
    _loaded = loader.Components();
}

void UIScope::Adopt(const FrameworkUI::UIScreenLoader& loader) {
    // What was destroyed since (the cells of an earlier visit to the shop) leaves the list.
    std::erase_if(_loaded, [](const FrameworkUI::UILoadedComponent& c) { return !c.Component; });
    _loaded.insert(_loaded.end(), loader.Components().begin(), loader.Components().end());
}

}  // namespace Halvex::Core
