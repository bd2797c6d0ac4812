/*
 * Shows the player's race result and pays the prize. OnEnable() chooses the picture and sets the
 * prize amount from the player's place; the OK handler later adds that amount to the money, resets
 * the race record and saves. The amount waits in _moneyReward between the two, and the services
 * they use come from Construct(), reached through Inject().
 */
#include "game/ui/screens/UIRaceEventCompletedPopupView.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIRaceEventCompletedPopupView::BindFields(UIRaceEventCompletedPopupView& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_firstPlaceStage1", self._firstPlaceStage1);
    field("_firstPlaceStage2", self._firstPlaceStage2);
    field("_secondPlace", self._secondPlace);
    field("_thirdPlace", self._thirdPlace);
    field("_lastPlace", self._lastPlace);
    field.Optional("_reward", self._reward);
    field.Optional("_rewardText", self._rewardText);
    field("_okButton", self._okButton);
    field.Handler("ClickOkButtonHandler", self, &UIRaceEventCompletedPopupView::ClickOkButtonHandler);
}

void UIRaceEventCompletedPopupView::Inject(Engine::Container& c) {
    c.Call(*this, &UIRaceEventCompletedPopupView::Construct);
}

void UIRaceEventCompletedPopupView::Construct(Core::RaceEventStorer& raceEventStorer,
                                              Core::DataStorer& dataStorer, Core::GameManager& gameManager) {
    _raceEventStorer = &raceEventStorer;
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
}

void UIRaceEventCompletedPopupView::OnEnable() {
    // Clears what an earlier opening left on, so the early return below leaves no picture or prize
    // showing when there is no player entry.
    for (auto* visual : {&_firstPlaceStage1, &_firstPlaceStage2, &_secondPlace, &_thirdPlace, &_lastPlace})
        if (*visual) (*visual)->GetNode().SetActive(false);
    _moneyReward = 0;
    if (_reward) _reward->GetNode().SetActive(false);
    const Core::RaceEventParticipant* player = _raceEventStorer ? _raceEventStorer->Player() : nullptr;
    if (!player) return;
    Engine::Ref<Engine::UI::RectTransform>* shown = nullptr;
    switch (player->Place) {
        // With Stage() at 2 the race that ended was stage 1, as 2 - 1 == 1, and the first picture
        // is used; with 3 the result is 2 and the second one is used.
        case 1:
            // Finishing a race moves the record on to the next stage: the one that ended is before it.
            shown = _raceEventStorer->Stage() - 1 == 1 ? &_firstPlaceStage1 : &_firstPlaceStage2;
            _moneyReward = Core::RaceEventStorer::FirstPlaceReward;
            break;
        case 2:
            shown = &_secondPlace;
            break;
        case 3:
            shown = &_thirdPlace;
            break;
        // Places outside 1 to 3 share this picture and earn no prize.
        default:
            shown = &_lastPlace;
            break;
    }
    // The switch sets the pointer on each path, so it can be followed here; the handle behind it
    // may still be empty and is tested on its own.
    if (*shown) (*shown)->GetNode().SetActive(true);
    if (_moneyReward > 0) {
        if (_rewardText) _rewardText->SetText(fmt::format("{}", _moneyReward));
        if (_reward) _reward->GetNode().SetActive(true);
    }
    Core::Analytics::TrackRaceEventFinished(player->Place);
}

void UIRaceEventCompletedPopupView::ClickOkButtonHandler() {
    // Without a finished race there is nothing to pay, so OK just closes the popup. The same path
    // serves a popup that has not been injected.
    if (!_raceEventStorer || !_raceEventStorer->IsFinished()) {
        Hide();
        return;
    }
    // Paid once: the reset record shows no result again.
    _dataStorer->SetMoney(_dataStorer->Money() + _moneyReward);
    _moneyReward = 0;
    _raceEventStorer->Reset();
    // The save follows both changes, so it cannot catch the payment without the reset.
    _gameManager->SaveDataToStore();
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
