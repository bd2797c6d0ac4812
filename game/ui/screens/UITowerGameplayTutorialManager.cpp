/*
 * Teaches the first tower fights by pointing a hand at a floor. OnEnable checks the conditions,
 * keeps the elevator and listens for its completed fights; OnFightCompleted then points the hand
 * again or, at the second fight, ends the tutorial. That ending and OnDisable both clear the
 * pending flag, save and hide the screen, and _started lets only one of them do so per activation.
 */
#include "game/ui/screens/UITowerGameplayTutorialManager.h"

#include <array>

#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/TowerElevator.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
constexpr float kHandX = 240;
// Indexed by floor, so its size limits where the hand can point: floor 1 gives (240, -150), floor
// 3 gives no position.
constexpr std::array<float, 3> kFloorHandY{-700, -150, 370};
}  // namespace

UITutorialArgs UITowerGameplayTutorialManager::FirstStepArgs() {
    UITutorialArgs args = Step(Localized(kCaptionKey, kCaption), {0, 1200});
    PutHand(args, {kHandX, -700}, UITutorialHandTweenType::BounceRotate);
    return args;
}

std::optional<int> UITowerGameplayTutorialManager::FloorOfWeakestEnemy(const Core::Level& level) {
    std::optional<int> found;
    int lowest = 0;
    for (size_t f = 0; f < level.Floors.size(); ++f) {
        // A missing floor is skipped but still counts in the index, so the result fits
        // level.Floors directly.
        if (!level.Floors[f]) continue;
        for (const Core::CharacterPlace* place : level.Floors[f]->Places()) {
            // The cast gives null both for an empty place and for a character of another kind, so
            // one test skips both.
            auto* enemy = dynamic_cast<const Core::ArmedEnemy*>(place->Character);
            if (!enemy || enemy->IsDie()) continue;
            // With levels 5, 3 and 3 in scan order, 5 is taken first, 3 replaces it, and the
            // second 3 fails the strict comparison.
            if (!found || enemy->Level() < lowest) {
                found = static_cast<int>(f);
                lowest = enemy->Level();
            }
        }
    }
    return found;
}

std::optional<glm::vec2> UITowerGameplayTutorialManager::HandPositionAtFloor(int floor) {
    return HandAtFloor(floor, kHandX, kFloorHandY);
}

void UITowerGameplayTutorialManager::OnEnable() {
    _started = false;
    Core::Level* level = CurrentLevel();
    if (!level || !level->Settings || !_dataStorer) return;
    if (Core::GameManager::Sequence != Core::LevelSequenceName::Default ||
        !_dataStorer->IsShowTowerTutorial() || level->Settings->Type != Core::LevelType::Tower)
        return;
    auto* elevator =
        level->Elevators.empty() ? nullptr : dynamic_cast<Core::TowerElevator*>(level->Elevators[0]);
    if (!elevator) return;
    _elevator = elevator;
    _fightCompleted =
        elevator->OnFightCompleted.Connect([this](Core::TowerElevator*) { OnFightCompleted(); });
    _tutorialStep = 0;
    _started = true;
    ShowTutorial(FirstStepArgs());
    // Has to follow ShowTutorial, which applies the fixed first step and clears the pointed floor;
    // called earlier, its aim would be lost.
    PointHand();
}

void UITowerGameplayTutorialManager::OnDisable() {
    Forget();
    if (!_started) return;
    _started = false;
    if (_dataStorer) _dataStorer->SetIsShowTowerTutorial(false);
    SaveRecords();
    HideTutorial();
}

void UITowerGameplayTutorialManager::PointHand() {
    if (Core::Level* level = CurrentLevel())
        PointHandAtFloor(FloorOfWeakestEnemy(*level), HandPositionAtFloor);
}

void UITowerGameplayTutorialManager::OnFightCompleted() {
    ++_tutorialStep;
    if (_tutorialStep < 2) {
        PointHand();
        return;
    }
    _started = false;
    _dataStorer->SetIsShowTowerTutorial(false);
    SaveRecords();
    Forget();
    HideTutorial();
}

void UITowerGameplayTutorialManager::Forget() {
    _fightCompleted.Reset();
    _elevator = nullptr;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
