#pragma once
// UIScope: the screen scope on the root of the gameplay scene's screens, a child of the game
// scope. It holds the component kinds screen assets may name and the screen library (content's
// screens/ folder and theme); when told which screen assets to build, it builds them below its node
// when the scope is configured and registers the manager, canvases and views it made, so the
// container injects them (their Construct) with the rest of the screens' tree. With no screen
// assets named it builds nothing. A component owned by that node.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/LifetimeScope.h"
#include "game/ui/framework/UIComponentRegistry.h"
#include "game/ui/framework/UIScreenLoader.h"

namespace Halvex::FrameworkUI {
class UIScreenLibrary;
}

namespace Halvex::Core {

class UIScope : public Engine::LifetimeScope {
public:
    UIScope();

    // The kinds screen assets may name (the game's own included); more may be added before Build.
    FrameworkUI::UIComponentRegistry& Kinds() { return _kinds; }
    // Build these assets (screens/<name>.json of contentDir), in order, when the scope is built.
    void SetScreens(std::filesystem::path contentDir, std::vector<std::string> assets);
    // The same from a library already read (the start-up check's, or a test's).
    void SetScreens(std::shared_ptr<FrameworkUI::UIScreenLibrary> library, std::vector<std::string> assets);

    // The managers, canvases and views the scope built from its assets, with their bound fields
    // (how the game runner reaches "UIMainMenuView._playButton"); empty before Build.
    const std::vector<FrameworkUI::UILoadedComponent>& Loaded() const { return _loaded; }

    // Adds what a later load made (a shop cell) to Loaded.
    void Adopt(const FrameworkUI::UIScreenLoader& loader);

protected:
    void Configure(Engine::Container& scope) override;

private:
    FrameworkUI::UIComponentRegistry _kinds;
    std::filesystem::path _contentDir;
    std::shared_ptr<FrameworkUI::UIScreenLibrary> _library;
    std::vector<std::string> _assets;
    std::vector<FrameworkUI::UILoadedComponent> _loaded;
};

}  // namespace Halvex::Core
