/*
 * Runs a two-step hand tutorial driven by the elevator's moves. OnEnable checks the conditions,
 * subscribes to the elevator and shows step 0; OnMoveStarted then advances _tutorialStep, where 2
 * means finished. Each step is put up with fixed hand coordinates first, then PointAtStepFloor
 * aims the hand at the real floor.
 */
#include "game/ui/screens/UIBasicGameplayTutorialManager.h"

#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::FrameworkUI::HyperCasual {

UITutorialArgs UIBasicGameplayTutorialManager::StepArgs(int step) {
    UITutorialArgs args = Step(Localized(kTapKey, kTap), {0, -750});
    PutHand(args, step == 0 ? glm::vec2(350, 100) : glm::vec2(350, -450),
            UITutorialHandTweenType::BounceRotate);
    args.IsActiveAdditionalDescription = true;
    args.AdditionalDescriptionText = Localized(kLimitedKey, kLimited);
    args.AdditionalDescriptionTextPosition = {0, 1100};
    return args;
}

void UIBasicGameplayTutorialManager::OnEnable() {
    Core::Level* level = CurrentLevel();
    if (!level || !level->Settings || !_dataStorer || !_levelIndex) return;
    if (Core::GameManager::Sequence != Core::LevelSequenceName::Default || _levelIndex->GetValue() != 0 ||
        level->Settings->Type != Core::LevelType::Simple || !_dataStorer->IsShowBasicTutorial())
        return;
    // An empty list, a null entry or another kind of elevator all end as null, and the tutorial
    // does not start.
    auto* elevator =
        level->Elevators.empty() ? nullptr : dynamic_cast<Core::SimpleElevator*>(level->Elevators[0]);
    if (!elevator) return;
    _elevator = elevator;
    _moveStarted = elevator->OnMoveStarted.Connect(
        [this](Core::Elevator* sender, const Core::ElevatorMoveEventArgs&) { OnMoveStarted(sender); });
    _tutorialStep = 0;
    ShowTutorial(StepArgs(0));
    PointAtStepFloor();
}

// Step 0 aims at floor 1 and step 1 at floor 0. If the level lacks that floor, the hand stays
// where StepArgs put it.
void UIBasicGameplayTutorialManager::PointAtStepFloor() {
    Core::Level* level = CurrentLevel();
    const size_t floor = _tutorialStep == 0 ? 1 : 0;
    if (level && floor < level->Floors.size() && level->Floors[floor])
        PointHandAt(CurrentArgs().HandPosition, *level->Floors[floor]);
}

void UIBasicGameplayTutorialManager::OnDisable() {
    Forget();
}

// Only index 1 at step 0, then index 0 at step 1, advances; a move with index 2 changes nothing.
void UIBasicGameplayTutorialManager::OnMoveStarted(Core::Elevator* elevator) {
    const int floor = elevator->CurrentFloorIndex();
    if (_tutorialStep == 0 && floor == 1) {
        _tutorialStep = 1;
        Apply(StepArgs(1));
        PointAtStepFloor();
    } else if (_tutorialStep == 1 && floor == 0) {
        _tutorialStep = 2;
        _dataStorer->SetIsShowBasicTutorial(false);
        SaveRecords();
        Forget();
        HideTutorial();
    }
}

// Runs both on finishing and on disabling, so it must stand being called twice; afterwards
// IsWatching is false.
void UIBasicGameplayTutorialManager::Forget() {
    _moveStarted.Reset();
    _elevator = nullptr;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
