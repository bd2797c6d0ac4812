/*
 * Holds what the in-level tutorials share: building a step, showing it, aiming the hand and
 * saving. A step goes through Apply, which keeps a copy in _args and sends it to the canvas.
 * PointHandAt also remembers the floor, and LateUpdate then keeps the hand level with that floor
 * as the camera's view of it changes. Apply and HideTutorial forget the floor, so a new step stays
 * where it was put until a floor is pointed at again.
 */
#include "game/ui/screens/UITutorialManager.h"

#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/UITutorialCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UITutorialManager::Inject(Engine::Container& c) {
    // Services the container lacks leave their members null, which is why the methods here test
    // them before use.
    _gameManager = c.TryResolve<Core::GameManager>();
    if (c.TryResolve<Core::DataStorer>()) _dataStorer = c.ResolveShared<Core::DataStorer>();
    if (c.TryResolve<Core::DuelStorer>()) _duelStorer = c.ResolveShared<Core::DuelStorer>();
    _levelIndex = c.TryResolve<Core::ILevelIndex>();
    _gameplayCamera = c.TryResolve<Core::GameplayCamera>();
    _tutorialCanvas = c.TryResolve<UITutorialCanvas>();
}

std::string UITutorialManager::Localized(const char* key, const char* english) {
    // A result equal to the key counts as no translation, so the English text is used then, as it
    // is when no localizer is current.
    if (const Lang::Localizer* lang = Lang::Localizer::Current())
        if (std::string own = lang->GetText(key); own != key) return own;
    return english;
}

UITutorialArgs UITutorialManager::Step(std::string caption, glm::vec2 captionPosition) {
    UITutorialArgs args;
    args.IsActiveDescription = true;
    args.DescriptionText = std::move(caption);
    args.DescriptionTextPosition = captionPosition;
    return args;
}

void UITutorialManager::PutHand(UITutorialArgs& args, glm::vec2 position, UITutorialHandTweenType tween) {
    args.IsActiveHand = true;
    args.HandPosition = position;
    args.HandRotation = glm::vec3(0);
    // The scale in UITutorialArgs starts at zero, so without this line the hand would have no
    // size.
    args.HandScale = glm::vec3(1);
    args.HandTweenType = tween;
}

Core::Level* UITutorialManager::CurrentLevel() const {
    return _gameManager ? _gameManager->CurrentLevel() : nullptr;
}

// Replaces only y and keeps the caller's x. The target is the mean of the parts' centres: two
// parts centred at heights 2 and 4 aim at 3. Without a camera, a canvas or parts the position
// comes back unchanged, so the fixed heights of HandAtFloor remain as the fallback; the test for
// parts also prevents a division by zero.
glm::vec2 UITutorialManager::AimAtFloor(glm::vec2 position, const Core::Floor& floor) const {
    const Engine::Camera* camera = _gameplayCamera ? _gameplayCamera->GetCamera() : nullptr;
    if (!camera || !_tutorialCanvas || floor.Parts().empty()) return position;
    glm::vec3 middle(0);
    for (const Core::FloorPart* part : floor.Parts()) middle += part->GetBounds().Center;
    middle /= static_cast<float>(floor.Parts().size());
    position.y = _tutorialCanvas->HandPositionAt(middle, camera).y;
    return position;
}

void UITutorialManager::PointHandAt(glm::vec2 position, Core::Floor& floor) {
    UITutorialArgs args = _args;
    args.HandPosition = AimAtFloor(position, floor);
    Apply(args);
    // Set after Apply, which clears it; in the other order LateUpdate would have no floor to
    // follow.
    _pointedFloor = &floor;
}

std::optional<glm::vec2> UITutorialManager::HandAtFloor(int floor, float x,
                                                        std::span<const float> floorHeights) {
    if (floor < 0 || floor >= static_cast<int>(floorHeights.size())) return std::nullopt;
    return glm::vec2(x, floorHeights[static_cast<size_t>(floor)]);
}

void UITutorialManager::PointHandAtFloor(std::optional<int> floor, std::optional<glm::vec2> (*placeOf)(int)) {
    Core::Level* level = CurrentLevel();
    if (!level || !floor) return;
    // placeOf has to return none for a negative index, as HandAtFloor does, because only the upper
    // bound is tested against the level's floors.
    const std::optional<glm::vec2> at = placeOf(*floor);
    if (!at || *floor >= static_cast<int>(level->Floors.size()) ||
        !level->Floors[static_cast<size_t>(*floor)])
        return;
    PointHandAt(*at, *level->Floors[static_cast<size_t>(*floor)]);
}

void UITutorialManager::LateUpdate() {
    if (!_pointedFloor || !_tutorialCanvas || !_tutorialCanvas->View()) return;
    Engine::UI::RectTransform* hand = _tutorialCanvas->View()->HandLabel();
    if (!hand || !_args.IsActiveHand) return;
    // The stored position can be fed back in without drifting, since y is worked out afresh from
    // the floor and never added to.
    const glm::vec2 at = AimAtFloor(_args.HandPosition, *_pointedFloor);
    if (at == _args.HandPosition) return;
    // Straight onto the hand: applying the step again would restart its motion.
    _args.HandPosition = at;
    hand->SetAnchoredPosition(at);
}

void UITutorialManager::ShowTutorial(const UITutorialArgs& step) {
    if (_tutorialCanvas) _tutorialCanvas->Show();
    Apply(step);
}

void UITutorialManager::Apply(const UITutorialArgs& step) {
    _args = step;
    _pointedFloor = nullptr;
    if (_tutorialCanvas) _tutorialCanvas->SetViewParams(step);
}

void UITutorialManager::HideTutorial() {
    _pointedFloor = nullptr;
    if (_tutorialCanvas) _tutorialCanvas->Hide();
}

void UITutorialManager::SaveRecords() {
    // At the application's end the records' scope goes before the screens (the quit has written
    // the records already): there is nothing left to write to.
    if (!Core::AppLoader::_appScopeInstance || !_gameManager) return;
    _gameManager->SaveDataToStore();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
