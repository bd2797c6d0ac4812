/*
 * Presents the offer to join a race, with a running countdown and a localized description.
 * OnEnable() fills the texts and starts a timer that calls UpdateTimeLeft() each second;
 * OnDisable() cancels it. Both buttons close the popup, but only the join button tells the storer.
 * Construct() has to run before the popup is enabled, or OnEnable() returns without touching the
 * view.
 */
#include "game/ui/screens/UIRaceEventWelcomePopupView.h"

#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// The description in the current language, with {0} replaced by the level number.
std::string Description(int endLevel) {
    // The built-in template is the starting point, so it also serves when no localizer is current.
    std::string text = UIRaceEventWelcomePopupView::DescriptionTemplate;
    // A language without the entry (its text is then the key) keeps the English wording.
    if (const Lang::Localizer* lang = Lang::Localizer::Current())
        if (std::string own = lang->GetText(UIRaceEventWelcomePopupView::DescriptionKey);
            own != UIRaceEventWelcomePopupView::DescriptionKey)
            text = std::move(own);
    const std::string number = std::to_string(endLevel);
    // Replaces each {0}, which is 3 characters long. The search resumes after the inserted number,
    // so with level 25 it moves on by two characters and does not scan them again; a text without
    // {0} comes through unchanged.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}
}  // namespace

void UIRaceEventWelcomePopupView::BindFields(UIRaceEventWelcomePopupView& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_timeLeft", self._timeLeft);
    field("_noThanksButton", self._noThanksButton);
    field("_joinButton", self._joinButton);
    field("_description", self._description);
    field.Optional("_centerImage", self._centerImage);
    field.Handler("ClickJoinRaceEventButtonHandler", self,
                  &UIRaceEventWelcomePopupView::ClickJoinRaceEventButtonHandler);
    field.Handler("ClickNoThanksButtonHandler", self,
                  &UIRaceEventWelcomePopupView::ClickNoThanksButtonHandler);
}

void UIRaceEventWelcomePopupView::Inject(Engine::Container& c) {
    c.Call(*this, &UIRaceEventWelcomePopupView::Construct);
}

void UIRaceEventWelcomePopupView::Construct(Core::RaceEventStorer& raceEventStorer) {
    _raceEventStorer = &raceEventStorer;
}

void UIRaceEventWelcomePopupView::OnEnable() {
    if (!_raceEventStorer) return;
    // Fills the label at once instead of leaving it to the timer's first tick.
    UpdateTimeLeft();
    if (_description) _description->SetText(Description(_raceEventStorer->EndLevel()));
    // Drops a timer that an earlier enable may have left, so that two do not update the same
    // label.
    _intervalTimer.Cancel();
    // Runs on real time, since the countdown follows the clock and not the pace of the game. The
    // callback captures this, so the timer must not outlast the popup.
    _intervalTimer = GetWorld().Timers().Register(1.0, [this] { UpdateTimeLeft(); },
                                                  {true, Engine::TimeKind::Real, this, nullptr});
    if (_centerImage) {
        const auto& settings = _raceEventStorer->Settings();
        // Stages other than 1 share the second sprite name. If the current language has no such
        // sprite, the image keeps the one it has.
        const std::string& name =
            _raceEventStorer->Stage() == 1 ? settings.CenterSpriteStage1 : settings.CenterSpriteStage2;
        if (const Lang::Localizer* lang = Lang::Localizer::Current())
            if (auto sprite = lang->GetSprite(name)) _centerImage->SetSprite(*sprite);
    }
}

void UIRaceEventWelcomePopupView::OnDisable() {
    // Stops the updates while the popup is hidden; the next enable registers a new timer and
    // refreshes the label.
    _intervalTimer.Cancel();
}

void UIRaceEventWelcomePopupView::UpdateTimeLeft() {
    if (_timeLeft && _raceEventStorer) _timeLeft->SetText(_raceEventStorer->GetPrintTimeLeftUntilEnd());
}

void UIRaceEventWelcomePopupView::ClickJoinRaceEventButtonHandler() {
    // The storer records the choice before the popup closes, so the player has joined by the time
    // Hide() runs.
    if (_raceEventStorer) _raceEventStorer->Join();
    Core::Analytics::TrackJoinRaceEvent();
    Hide();
}

void UIRaceEventWelcomePopupView::ClickNoThanksButtonHandler() {
    // The race runs on without the player.
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
