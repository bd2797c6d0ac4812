#pragma once
// UIRaceEventBadge: one participant's badge on the race track: the icon of its place and, on the
// player's own badge, the "you" label. Built afresh from the badge asset each time the track is
// shown. A component on the badge's top node, owned by that node.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/events/RaceEventParticipant.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::Core {
class RaceEventSettings;
}

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIRaceEventBadge : public Engine::Component {
public:
    static void BindFields(UIRaceEventBadge& self, UIFieldReader& field);

    // Keeps the participant and the settings, takes the badge's rect and refreshes the view.
    void Initialize(const Core::RaceEventParticipant& data, const Core::RaceEventSettings& settings);
    // The place's icon (none when the settings have no icon for that place) and the "you" label.
    void UpdateView();

    const Core::RaceEventParticipant& Data() const { return _data; }
    Engine::UI::RectTransform* RectTr() const { return _rectTr.Get(); }
    Engine::UI::Image* PlaceIcon() const { return _placeIcon.Get(); }
    Engine::Node* YouLabel() const;

private:
    Engine::Ref<Engine::UI::Image> _placeIcon;
    Engine::Ref<Engine::UI::RectTransform> _youLabel;
    Engine::Ref<Engine::UI::RectTransform> _rectTr;
    Core::RaceEventParticipant _data;
    const Core::RaceEventSettings* _settings = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
