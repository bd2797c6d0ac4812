#pragma once
// UIParticipantElementFactory: makes the rows of the duel league table from the row's screen asset,
// the one the duel settings name (DuelSettings.OpponentElementPrefab): the row is built under its
// list, injected, then shown. A singleton of the screen scope, owned by it; it borrows the scope,
// the screen library and the settings, which outlive it.

#include <functional>

namespace Engine {
class Container;
class Node;
}  // namespace Engine

namespace Halvex::Core {
class DuelSettings;
}

namespace Halvex::FrameworkUI {
class UIComponentRegistry;
class UIScreenLibrary;
class UIScreenLoader;
}  // namespace Halvex::FrameworkUI

namespace Halvex::FrameworkUI::HyperCasual {

class UIParticipantElement;

class UIParticipantElementFactory {
public:
    // `onBuilt` (may be empty) hears of every row built, with the loader that built it.
    using BuiltHandler = std::function<void(const UIScreenLoader&)>;

    UIParticipantElementFactory(Engine::Container& resolver, const UIScreenLibrary& library,
                                const UIComponentRegistry& registry, const Core::DuelSettings& duelSettings,
                                BuiltHandler onBuilt = {})
        : _resolver(resolver),
          _library(library),
          _registry(registry),
          _duelSettings(duelSettings),
          _onBuilt(std::move(onBuilt)) {}

    // A new row as the last child of `parent`, at its origin with no rotation; none (and an error in
    // the log) when the row asset cannot be built or has no UIParticipantElement at its top.
    UIParticipantElement* Create(Engine::Node& parent);

private:
    Engine::Container& _resolver;
    const UIScreenLibrary& _library;
    const UIComponentRegistry& _registry;
    const Core::DuelSettings& _duelSettings;
    BuiltHandler _onBuilt;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
