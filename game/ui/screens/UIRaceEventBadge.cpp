/*
 * Shows a race participant's place as a localized sprite and marks the player's own badge.
 * Initialize() must come first, since it supplies the settings that the icon lookup needs;
 * UpdateView() can then be repeated and draws from the stored copy of the participant.
 */
#include "game/ui/screens/UIRaceEventBadge.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/events/RaceEventSettings.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIRaceEventBadge::BindFields(UIRaceEventBadge& self, UIFieldReader& field) {
    field("_placeIcon", self._placeIcon);
    field("_youLabel", self._youLabel);
}

void UIRaceEventBadge::Initialize(const Core::RaceEventParticipant& data,
                                  const Core::RaceEventSettings& settings) {
    _data = data;
    // Kept by address, so the settings must outlive the badge's last refresh.
    _settings = &settings;
    _rectTr = Engine::Ref<Engine::UI::RectTransform>(GetNode().GetComponent<Engine::UI::RectTransform>());
    UpdateView();
}

Engine::Node* UIRaceEventBadge::YouLabel() const {
    return _youLabel ? &_youLabel->GetNode() : nullptr;
}

void UIRaceEventBadge::UpdateView() {
    if (_placeIcon && _settings) {
        // The icons are named sprites of the language folder; a place without one shows nothing.
        std::optional<std::string> icon = _settings->GetBadgeIconByPlace(_data.Place);
        std::optional<Engine::UI::Sprite> sprite;
        // The lookup can come up empty at the icon name, the current language or the sprite; in
        // each case the icon node is hidden, so no old picture stays.
        if (icon)
            if (const Lang::Localizer* lang = Lang::Localizer::Current()) sprite = lang->GetSprite(*icon);
        if (sprite) _placeIcon->SetSprite(*sprite);
        _placeIcon->GetNode().SetActive(sprite.has_value());
    }
    // Id 0 is the player's own entry.
    if (_youLabel) _youLabel->GetNode().SetActive(_data.Id == 0);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
