#pragma once
// UIParticipantElement: one row of the duel league table: place, name, flag and score, drawn in the
// player's highlighted style for the player's entry and in the plain style for an opponent's. A
// component on the row's top node, owned by that node.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/events/DuelParticipant.h"

namespace Engine {
class Node;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::GeoIP {
class UIFlagImage;
}
namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelParticipantsListView;

class UIParticipantElement : public Engine::Component {
public:
    static void BindFields(UIParticipantElement& self, UIFieldReader& field);

    // `flagCode`: the country whose flag the row shows.
    void Initialize(UIDuelParticipantsListView& view, std::string flagCode);
    void SetData(const Core::DuelParticipant& data) { _data = data; }
    const Core::DuelParticipant& Data() const { return _data; }
    void UpdateView();

    Engine::UI::RectTransform* Rect() const;

private:
    Engine::Ref<Engine::UI::RectTransform> _layoutElement;
    Engine::Ref<Engine::UI::RectTransform> _playerState;
    Engine::Ref<Engine::UI::Text> _playerPlace, _playerName, _playerScore;
    Engine::Ref<GeoIP::UIFlagImage> _playerFlag;
    Engine::Ref<Engine::UI::RectTransform> _enemyState;
    Engine::Ref<Engine::UI::Text> _enemyPlace, _enemyName, _enemyScore;
    Engine::Ref<GeoIP::UIFlagImage> _enemyFlag;
    Engine::Ref<UIDuelParticipantsListView> _view;
    Core::DuelParticipant _data;
    std::string _flagSprite;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
