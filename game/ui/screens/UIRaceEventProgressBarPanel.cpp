/*
 * Rebuilds a set of badges along a track from the race record and places them by score. Show(bool)
 * drops the old badges, builds the new ones through CreateBadge(), then sets or tweens their
 * anchored positions using PositionOf(). The badges live as nodes under the track, while the panel
 * keeps handles to them in place order.
 */
#include "game/ui/screens/UIRaceEventProgressBarPanel.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/events/RaceEventStorer.h"
#include "game/ui/framework/UIComponentRegistry.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/framework/detail/UITweens.h"
#include "game/ui/screens/UIRaceEventBadge.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIRaceEventProgressBarPanel::BindFields(UIRaceEventProgressBarPanel& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_badgePrefab", self._badgePrefab);
    field("_track", self._track);
}

void UIRaceEventProgressBarPanel::Inject(Engine::Container& c) {
    c.Call(*this, &UIRaceEventProgressBarPanel::Construct);
}

void UIRaceEventProgressBarPanel::Construct(Core::RaceEventStorer& raceEventStorer, UIScreenLibrary& library,
                                            UIComponentRegistry& registry) {
    _raceEventStorer = &raceEventStorer;
    _library = &library;
    _registry = &registry;
}

// A linear share of the track: 15 of 30 gives 700 * 15 / 30 = 350. A full score of zero or less
// yields the start of the track, which avoids a division by zero. The result is not clamped, so a
// score above the maximum lands past the end.
float UIRaceEventProgressBarPanel::PositionOf(int score, int maxScore) {
    if (maxScore <= 0) return 0;
    return TrackLength * static_cast<float>(score) / static_cast<float>(maxScore);
}

void UIRaceEventProgressBarPanel::Show(bool slideBadges) {
    UIPanelView::Show();
    // Old badges are dropped before the checks below, so a call that ends early there leaves the
    // list empty.
    for (auto& badge : _participants)
        if (badge) badge->GetNode().Destroy();
    _participants.clear();
    if (!_raceEventStorer || !_track) return;
    const auto& participants = _raceEventStorer->Participants();
    // Built from the last place up, each after the one before, so the leader comes last and is drawn
    // on top; the list keeps the record's place order.
    std::vector<Engine::Ref<UIRaceEventBadge>> built(participants.size());
    // The test reads i before the decrement, which lets an unsigned index count down: three
    // participants run as 2, 1, 0, and an empty record skips the loop.
    for (size_t i = participants.size(); i-- > 0;) {
        UIRaceEventBadge* badge = CreateBadge();
        if (!badge) return;
        badge->Initialize(participants[i], _raceEventStorer->Settings());
        built[i] = badge;
    }
    // Reached only when a badge was made for each participant, so the loop below uses the handles
    // without a null test.
    _participants = std::move(built);
    for (auto& badge : _participants) {
        badge->UpdateView();
        Engine::UI::RectTransform* rect = badge->RectTr();
        if (!rect) continue;
        const Core::RaceEventParticipant& p = badge->Data();
        const glm::vec2 to(PositionOf(p.Score(), p.MaxScore), 0);
        if (slideBadges) {
            // The tween is given just its end, so the start has to be set first. With a full score
            // of 30, going from 10 to 20 slides from about 233 to about 467.
            rect->SetAnchoredPosition(glm::vec2(PositionOf(p.PreviousScore, p.MaxScore), 0));
            detail::TweenAnchoredPosition(*rect, to, SlideSeconds).SetTarget(badge.Get());
        } else {
            rect->SetAnchoredPosition(to);
        }
    }
}

UIRaceEventBadge* UIRaceEventProgressBarPanel::CreateBadge() {
    Engine::Node& parent = _track->GetNode();
    Engine::Node* node = nullptr;
    try {
        UIScreenLoader loader(*_library, *_registry);
        node = &loader.Load(_badgePrefab, parent);
    } catch (const std::exception& e) {
        // A load failure arrives as an exception and becomes null here, which makes Show() stop
        // building.
        Engine::Log::Errorf("UIRaceEventProgressBarPanel: the badge '{}' cannot be built: {}", _badgePrefab,
                            e.what());
        return nullptr;
    }
    auto* badge = node->GetComponent<UIRaceEventBadge>();
    if (!badge) {
        Engine::Log::Errorf(
            "UIRaceEventProgressBarPanel: the badge asset '{}' has no UIRaceEventBadge on its top node",
            _badgePrefab);
        // The loaded node is already under the track, so it is removed before giving up.
        node->Destroy();
        return nullptr;
    }
    node->SetActive(true);
    return badge;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
