/*
 * Fills one row of a list from a participant record. The row carries two parallel sets of widgets,
 * and the record's IsPlayer() picks the set that is shown and written. SetData() just stores a
 * copy, so a change reaches the screen when UpdateView() runs after it.
 */
#include "game/ui/screens/UIParticipantElement.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/services/geoip/UIFlagImage.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIDuelParticipantsListView.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIParticipantElement::BindFields(UIParticipantElement& self, UIFieldReader& field) {
    field.Optional("_layoutElement", self._layoutElement);
    field("_playerState", self._playerState);
    field("_playerPlace", self._playerPlace);
    field("_playerName", self._playerName);
    field("_playerFlag", self._playerFlag);
    field("_playerScore", self._playerScore);
    field("_enemyState", self._enemyState);
    field("_enemyPlace", self._enemyPlace);
    field("_enemyName", self._enemyName);
    field("_enemyFlag", self._enemyFlag);
    field("_enemyScore", self._enemyScore);
}

void UIParticipantElement::Initialize(UIDuelParticipantsListView& view, std::string flagCode) {
    _view = Engine::Ref<UIDuelParticipantsListView>(&view);
    _flagSprite = std::move(flagCode);
}

// A row whose asset leaves out the optional _layoutElement answers with the rect of its own node
// instead.
Engine::UI::RectTransform* UIParticipantElement::Rect() const {
    if (_layoutElement) return _layoutElement.Get();
    return GetNode().GetComponent<Engine::UI::RectTransform>();
}

void UIParticipantElement::UpdateView() {
    const bool player = _data.IsPlayer();
    // Both states are set on each call, so a row reused for another participant drops the style it
    // had before.
    if (_playerState) _playerState->GetNode().SetActive(player);
    if (_enemyState) _enemyState->GetNode().SetActive(!player);
    // These are references to the bound handles; the set not chosen keeps its old texts.
    auto& place = player ? _playerPlace : _enemyPlace;
    auto& name = player ? _playerName : _enemyName;
    auto& flag = player ? _playerFlag : _enemyFlag;
    auto& score = player ? _playerScore : _enemyScore;
    if (place) place->SetText(std::to_string(_data.Place()));
    if (name) name->SetText(_data.Name());
    if (flag) flag->SetCountry(_data.Country());
    if (score) score->SetText(std::to_string(_data.Score()));
}

}  // namespace Halvex::FrameworkUI::HyperCasual
