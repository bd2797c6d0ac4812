#pragma once
// UIParticipantElementFactory: makes the rows of the duel league table from the row's screen asset,
// the one the duel settings name (DuelSettings.OpponentElementPrefab): the row is built under its
// list, injected, then shown. A singleton of the screen scope, owned by it; it borrows the scope,
// the screen library and the settings, which outlive it.

#include "game/ui/screens/UIElementFactory.h"

namespace Halvex::Core {
class DuelSettings;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIParticipantElement;

class UIParticipantElementFactory : public UIElementFactory {
public:
    UIParticipantElementFactory(Engine::Container& resolver, const UIScreenLibrary& library,
                                const UIComponentRegistry& registry, const Core::DuelSettings& duelSettings,
                                BuiltHandler onBuilt = {})
        : UIElementFactory(resolver, library, registry, std::move(onBuilt), "UIParticipantElementFactory",
                           "league row"),
          _duelSettings(duelSettings) {}

    // A new row as the last child of `parent`, at its origin with no rotation; none (and an error in
    // the log) when the row asset cannot be built or has no UIParticipantElement at its top.
    UIParticipantElement* Create(Engine::Node& parent);

private:
    const Core::DuelSettings& _duelSettings;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
