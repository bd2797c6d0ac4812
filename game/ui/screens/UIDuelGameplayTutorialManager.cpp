#include "game/ui/screens/UIDuelGameplayTutorialManager.h"

#include <algorithm>

#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/ui/screens/DuelScreens.h"

namespace Halvex::FrameworkUI::HyperCasual {

UITutorialArgs UIDuelGameplayTutorialManager::StepArgs(int step) {
    if (step == 0) {
        UITutorialArgs args = Step(Localized(kTapKey, kTap), {0, -1100});
        PutHand(args, {0, 300}, UITutorialHandTweenType::Move);
        return args;
    }
    return Step(Localized(kWinKey, kWin), {0, 960});
}

void UIDuelGameplayTutorialManager::OnEnable() {
    if (!_duelStorer || Core::GameManager::Sequence != Core::LevelSequenceName::PvP ||
        _duelStorer->IsShowedTutorial())
        return;
    Core::SimpleElevator* elevator = DuelSides::Of(CurrentLevel()).Player;
    if (!elevator) return;
    _elevator = elevator;
    _moveStarted = elevator->OnMoveStarted.Connect(
        [this](Core::Elevator* sender, const Core::ElevatorMoveEventArgs&) { OnMoveStarted(sender); });
    _moveCompleted = elevator->OnMoveCompleted.Connect(
        [this](Core::Elevator* sender, const Core::ElevatorMoveEventArgs&) { OnMoveCompleted(sender); });
    _tutorialStep = 0;
    ShowTutorial(StepArgs(0));
    const auto& floors = elevator->Floors();
    if (!floors.empty()) {
        const size_t first = std::min(static_cast<size_t>(kFirstFloor), floors.size() - 1);
        if (floors[first]) PointHandAt(CurrentArgs().HandPosition, *floors[first]);
    }
}

void UIDuelGameplayTutorialManager::OnDisable() {
    Forget();
    // Its host is the duel's score bar: going away means the first duel is over or left (a give-up
    // switches the sequence back before the scene reloads).
    if (!_duelStorer) return;
    if (!_duelStorer->IsShowedTutorial()) {
        _duelStorer->SetIsShowedTutorial(true);
        SaveRecords();
    }
    HideTutorial();
}

void UIDuelGameplayTutorialManager::OnMoveStarted(Core::Elevator* elevator) {
    const int top = static_cast<int>(elevator->Floors().size()) - 1;
    if (_tutorialStep == 0 && elevator->CurrentFloorIndex() == std::min(kFirstFloor, top)) {
        _tutorialStep = 1;
        Apply(StepArgs(1));
    }
}

void UIDuelGameplayTutorialManager::OnMoveCompleted(Core::Elevator* elevator) {
    if (_tutorialStep != 1 || elevator->CurrentFloorIndex() != 0) return;
    _tutorialStep = 2;
    _duelStorer->SetIsShowedTutorial(true);
    SaveRecords();
    Forget();
    HideTutorial();
}

void UIDuelGameplayTutorialManager::Forget() {
    _moveStarted.Reset();
    _moveCompleted.Reset();
    _elevator = nullptr;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
