#pragma once
// UIShopElementFactory: makes the shop's cells from the cell's screen asset, the one the catalogue
// names (ShopSettings.ShopElementPrefab): the cell is built under its list, injected, then shown. A
// singleton of the screen scope, owned by it; it borrows the scope, the screen library and the
// catalogue, which outlive it.

#include <functional>

#include "engine/core/Object.h"

namespace Engine {
class Container;
class Node;
}  // namespace Engine

namespace Halvex::Core {
class ShopSettings;
}

namespace Halvex::FrameworkUI {
class UIComponentRegistry;
class UIScreenLibrary;
class UIScreenLoader;
}  // namespace Halvex::FrameworkUI

namespace Halvex::FrameworkUI::HyperCasual {

class UIShopElement;

class UIShopElementFactory {
public:
    // `onBuilt` (may be empty) hears of every cell built, with the loader that built it: the screen
    // scope lists the cells' fields beside the other screens', so tools reach their buttons.
    using BuiltHandler = std::function<void(const UIScreenLoader&)>;

    UIShopElementFactory(Engine::Container& resolver, const UIScreenLibrary& library,
                         const UIComponentRegistry& registry, const Core::ShopSettings& shopSettings,
                         BuiltHandler onBuilt = {})
        : _resolver(resolver),
          _library(library),
          _registry(registry),
          _shopSettings(shopSettings),
          _onBuilt(std::move(onBuilt)) {}

    // A new cell as the last child of `parent`, at its origin with no rotation; none (and an error in
    // the log) when the cell asset cannot be built or has no UIShopElement at its top.
    UIShopElement* Create(Engine::Node& parent);

private:
    Engine::Container& _resolver;
    const UIScreenLibrary& _library;
    const UIComponentRegistry& _registry;
    const Core::ShopSettings& _shopSettings;
    BuiltHandler _onBuilt;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
