#pragma once
// UIRaceEventProgressBarPanel: the race's track over a main-line level: one badge per participant,
// placed along the track by its score (0 at the start, 700 at the race's full score). Every Show
// builds the badges afresh from the badge asset, the leader drawn on top; after a completed level
// they slide from the previous scores to the new ones. A component on the panel's node, owned by
// that node; the services belong to the scopes.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/screens/UIRaceEventBadge.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class RaceEventStorer;
}

namespace Halvex::FrameworkUI {
class UIComponentRegistry;
class UIScreenLibrary;
}  // namespace Halvex::FrameworkUI

namespace Halvex::FrameworkUI::HyperCasual {

class UIRaceEventProgressBarPanel : public UIPanelView {
public:
    static constexpr float TrackLength = 700;  // reference pixels from score 0 to the full score
    static constexpr float SlideSeconds = 3;

    static void BindFields(UIRaceEventProgressBarPanel& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::RaceEventStorer& raceEventStorer, UIScreenLibrary& library,
                   UIComponentRegistry& registry);

    // Shows the panel with a new badge per participant; slideBadges moves each from its previous
    // score's place to its score's over 3 s, otherwise each stands at its score's place.
    void Show(bool slideBadges);
    void Show() override { Show(false); }

    const std::vector<Engine::Ref<UIRaceEventBadge>>& Participants() const { return _participants; }
    // Where a score stands on the track.
    static float PositionOf(int score, int maxScore);

private:
    UIRaceEventBadge* CreateBadge();

    std::string _badgePrefab = "UIRaceEventBadge";  // the badge's screen asset
    Engine::Ref<Engine::UI::RectTransform> _track;  // the badges' parent
    std::vector<Engine::Ref<UIRaceEventBadge>> _participants;
    Core::RaceEventStorer* _raceEventStorer = nullptr;
    UIScreenLibrary* _library = nullptr;
    UIComponentRegistry* _registry = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
