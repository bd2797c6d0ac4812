/*
 * Picks what the tournament invitation shows and acts on the player's answer. OnEnable reads the
 * rules and the storer to choose between the locked and active states, the text and the join
 * button. Joining starts the event if needed, then switches the level sequence, saves and reloads
 * the scene; declining only reports the click and hides the popup.
 */
#include "game/ui/screens/UITournamentEventWelcomePopupView.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/TournamentEventRules.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
template <class T>
void SetActive(T* widget, bool active) {
    if (widget) widget->GetNode().SetActive(active);
}
}  // namespace

void UITournamentEventWelcomePopupView::BindFields(UITournamentEventWelcomePopupView& self,
                                                   UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_closedState", self._closedState);
    field("_activeState", self._activeState);
    field("_description", self._description);
    field("_letsGoButton", self._letsGoButton);
    field("_continueButton", self._continueButton);
    field.Optional("_noThanksButton", self._noThanksButton);
    field.Handler("ClickJoinTournamentEventButtonHandler", self,
                  &UITournamentEventWelcomePopupView::ClickJoinTournamentEventButtonHandler);
    field.Handler("ClickNoThanksButtonHandler", self,
                  &UITournamentEventWelcomePopupView::ClickNoThanksButtonHandler);
}

void UITournamentEventWelcomePopupView::Inject(Engine::Container& c) {
    c.Call(*this, &UITournamentEventWelcomePopupView::Construct);
}

void UITournamentEventWelcomePopupView::Construct(Core::DataStorer& dataStorer,
                                                  Core::GameManager& gameManager,
                                                  Core::TournamentEventStorer& storer,
                                                  Core::TournamentEventSettings& settings) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _storer = &storer;
    _settings = &settings;
}

void UITournamentEventWelcomePopupView::OnEnable() {
    if (!_storer) return;
    const bool open = Core::TournamentEventRules::IsAvailable(*_storer, _dataStorer->CurrentBasicLevel());
    SetActive(_closedState.Get(), !open);
    SetActive(_activeState.Get(), open);
    // Recorded only when the tournament is available; seeing the locked state does not count as
    // having been shown the invitation.
    if (open) _storer->SetWelcomePopupOpened(true);
    const bool joined = _storer->PlayedJoined();
    // The text names the stage after the last finished one: a LastFinishedLevel of 3 reads "level
    // 4". Because of fmt::runtime the placeholder is checked only when this line runs, so a
    // malformed one throws there instead of failing the build.
    if (_description)
        _description->SetText(
            joined ? fmt::format(fmt::runtime(ReentryDescription), _storer->LastFinishedLevel() + 1)
                   : std::string(WelcomeDescription));
    // Both buttons follow the same flag in opposite ways, so a first visit and a return never
    // offer both.
    SetActive(_letsGoButton.Get(), !joined);
    SetActive(_continueButton.Get(), joined);
}

void UITournamentEventWelcomePopupView::ClickJoinTournamentEventButtonHandler() {
    // A finished tournament can't be entered again; the click does nothing and the popup stays
    // open.
    if (!_storer || _storer->IsFinished()) return;
    // A returning player skips this block, so the event is not started again and the join is
    // reported once per start.
    if (!_storer->IsStarted()) {
        _storer->StartEvent();
        Core::Analytics::TrackJoinTournamentEvent(_dataStorer->CurrentBasicLevel());
    }
    Hide();
    // The sequence is chosen before the save and the reload, so the reloaded scene finds the
    // tournament already selected.
    Core::GameManager::Sequence = Core::LevelSequenceName::Tournament;
    _gameManager->SaveDataToStore();
    UIManager::ReloadGameplayScene(GetWorld());
}

// The storer is left alone, so declining neither starts the tournament nor changes its progress.
void UITournamentEventWelcomePopupView::ClickNoThanksButtonHandler() {
    Core::Analytics::TrackClickNoThanksTournamentButton();
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
