#pragma once
// UIElementFactory: what the factories of list cells (the shop's cells, the league table's rows)
// share: a cell is built from its screen asset under its list, at the list's origin with no
// rotation, injected while inactive, then shown. Borrows the scope, the screen library and the
// component registry, which outlive it.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"

namespace Engine {
class Container;
}  // namespace Engine

namespace Halvex::FrameworkUI {
class UIComponentRegistry;
class UIScreenLibrary;
class UIScreenLoader;
}  // namespace Halvex::FrameworkUI

namespace Halvex::FrameworkUI::HyperCasual {

class UIElementFactory {
public:
    // `onBuilt` (may be empty) hears of every cell built, with the loader that built it.
    using BuiltHandler = std::function<void(const UIScreenLoader&)>;

protected:
    // `who` names the factory in the log, `what` the cell ("shop cell").
    UIElementFactory(Engine::Container& resolver, const UIScreenLibrary& library,
                     const UIComponentRegistry& registry, BuiltHandler onBuilt, std::string_view who,
                     std::string_view what)
        : _resolver(resolver),
          _library(library),
          _registry(registry),
          _onBuilt(std::move(onBuilt)),
          _who(who),
          _what(what) {}

    // The `TElement` at the top of a new cell built from `asset`; none (and an error in the log)
    // when the asset cannot be built or has no `TElement` (called `elementName`) at its top.
    template <class TElement>
    TElement* Build(Engine::Node& parent, const std::string& asset, std::string_view elementName) {
        TElement* element = nullptr;
        Engine::Node* node = BuildNode(parent, asset, elementName, [&element](Engine::Node& top) {
            element = top.GetComponent<TElement>();
            return element != nullptr;
        });
        return node ? element : nullptr;
    }

private:
    Engine::Node* BuildNode(Engine::Node& parent, const std::string& asset, std::string_view elementName,
                            const std::function<bool(Engine::Node&)>& hasElement);

    Engine::Container& _resolver;
    const UIScreenLibrary& _library;
    const UIComponentRegistry& _registry;
    BuiltHandler _onBuilt;
    std::string_view _who;
    std::string_view _what;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
