/*
 * Builds a league row under the given parent by handing the row asset named in the duel settings
 * to the inherited Build.
 */
#include "game/ui/screens/UIParticipantElementFactory.h"

#include "game/events/DuelSettings.h"
#include "game/ui/screens/UIParticipantElement.h"

namespace Halvex::FrameworkUI::HyperCasual {

UIParticipantElement* UIParticipantElementFactory::Create(Engine::Node& parent) {
    return Build<UIParticipantElement>(parent, _duelSettings.OpponentElementPrefab, "UIParticipantElement");
}

}  // namespace Halvex::FrameworkUI::HyperCasual
