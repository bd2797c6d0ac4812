#include "game/ui/screens/UIChestGameplayTutorialManager.h"

#include <array>

#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestElevator.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
constexpr float kHandX = 240;
constexpr std::array<float, 4> kFloorHandY{-1080, -500, 80, 660};
}  // namespace

UITutorialArgs UIChestGameplayTutorialManager::FirstStepArgs() {
    UITutorialArgs args = Step(Localized(kCaptionKey, kCaption), {0, 1200});
    PutHand(args, {kHandX, -700}, UITutorialHandTweenType::BounceRotate);
    return args;
}

std::optional<int> UIChestGameplayTutorialManager::FloorOfLastChest(const Core::Level& level,
                                                                    Core::Category category) {
    std::optional<int> found;
    for (size_t f = 0; f < level.Floors.size(); ++f) {
        if (!level.Floors[f]) continue;
        for (const Core::CharacterPlace* place : level.Floors[f]->Places())
            if (auto* chest = dynamic_cast<const Core::Chest*>(place->Character);
                chest && chest->GetCategory() == category)
                found = static_cast<int>(f);
    }
    return found;
}

std::optional<glm::vec2> UIChestGameplayTutorialManager::HandPositionAtFloor(int floor) {
    return HandAtFloor(floor, kHandX, kFloorHandY);
}

void UIChestGameplayTutorialManager::OnEnable() {
    Core::Level* level = CurrentLevel();
    if (!level || !level->Settings || !_dataStorer) return;
    if (Core::GameManager::Sequence != Core::LevelSequenceName::Default ||
        !_dataStorer->IsShowChestTutorial() || level->Settings->Type != Core::LevelType::Chest)
        return;
    auto* elevator =
        level->Elevators.empty() ? nullptr : dynamic_cast<Core::ChestElevator*>(level->Elevators[0]);
    if (!elevator) return;
    _elevator = elevator;
    _fightCompleted =
        elevator->OnFightCompleted.Connect([this](Core::ChestElevator*) { OnFightCompleted(); });
    _tutorialStep = 0;
    ShowTutorial(FirstStepArgs());
    PointHand();
}

void UIChestGameplayTutorialManager::OnDisable() {
    Forget();
}

void UIChestGameplayTutorialManager::PointHand() {
    Core::Level* level = CurrentLevel();
    if (!level) return;
    const Core::Category category = _tutorialStep == 0 ? Core::Category::Group1 : Core::Category::Group2;
    PointHandAtFloor(FloorOfLastChest(*level, category), HandPositionAtFloor);
}

void UIChestGameplayTutorialManager::OnFightCompleted() {
    ++_tutorialStep;
    if (_tutorialStep < 2) {
        PointHand();
        return;
    }
    _dataStorer->SetIsShowChestTutorial(false);
    SaveRecords();
    Forget();
    HideTutorial();
}

void UIChestGameplayTutorialManager::Forget() {
    _fightCompleted.Reset();
    _elevator = nullptr;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
