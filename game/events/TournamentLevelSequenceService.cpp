/*
 * Keeps the levels still to play in one list and derives everything else from it: a level's slot
 * is its place in the list, the pedestal takes the first slot after the last level, and the
 * current, next and last pointers are read off the ends. Create replaces the whole row, and Shift
 * removes the front level and closes the gap. Both call Link once the list has changed, because
 * the pointers would otherwise still name destroyed levels.
 */
#include "game/events/TournamentLevelSequenceService.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "game/core/board/Level.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentPedestal.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelFactory.h"

namespace Halvex::Core {

namespace {

glm::vec3 Slot(size_t position) {
    return {TournamentLevelSequenceService::LevelSpacing * static_cast<float>(position), 0, 0};
}

}  // namespace

// The settings and the scene root are held by reference, so both must outlive the service.
TournamentLevelSequenceService::TournamentLevelSequenceService(const TournamentEventSettings& settings,
                                                               std::shared_ptr<LevelDatabase> database,
                                                               LevelFactory& factory, ILevelIndex& levelIndex,
                                                               Engine::Node& sceneRoot)
    : LevelSequenceService(std::move(database), factory, levelIndex),
      _settings(settings),
      _sceneRoot(sceneRoot) {}

void TournamentLevelSequenceService::Create() {
    // The old row and pedestal go first, so a repeated call does not stack a second row on the
    // same slots.
    for (Level* level : _levels) DestroyLevel(level);
    _levels.clear();
    if (Pedestal) Pedestal->GetNode().Destroy();
    Pedestal = nullptr;

    // A negative index counts as 0. Index 2 of 5 builds levels 2, 3 and 4 at x = 0, 20 and 40 with
    // the pedestal at 60; an index at or past the count builds no level and puts the pedestal at
    // 0.
    const int first = levelIndex.GetValue() < 0 ? 0 : levelIndex.GetValue();
    const int count = database ? database->Count() : 0;
    for (int i = first; i < count; ++i) {
        Level& level = factory.Create(i);
        // The size is read before the push, so the first level gets slot 0.
        level.GetNode().SetPosition(Slot(_levels.size()));
        _levels.push_back(&level);
    }
    Link();

    const std::string name =
        _settings.PedestalPrefab.empty() ? "TournamentPedestal" : _settings.PedestalPrefab;
    Pedestal = &TournamentPedestal::Build(_sceneRoot, name);
    Pedestal->GetNode().SetPosition(Slot(_levels.size()));
    // Tilted back towards the camera, which looks at it from above.
    Pedestal->GetNode().SetRotation(glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0)));
}

void TournamentLevelSequenceService::Shift() {
    if (CurrentLevel) {
        // Erased by pointer value while CurrentLevel is still set; Link replaces the pointer
        // afterwards.
        std::erase(_levels, CurrentLevel);
        DestroyLevel(CurrentLevel);
    }
    Link();
    for (size_t i = 0; i < _levels.size(); ++i) _levels[i]->GetNode().SetPosition(Slot(i));
    if (Pedestal) Pedestal->GetNode().SetPosition(Slot(_levels.size()));
}

glm::vec3 TournamentLevelSequenceService::PedestalViewPosition() const {
    const glm::vec3 at = Pedestal ? Pedestal->GetNode().Position() : Slot(_levels.size());
    return at + glm::vec3(0, 5, -50);
}

void TournamentLevelSequenceService::Link() {
    // With a single level left, current and last are the same level and next is null.
    CurrentLevel = _levels.empty() ? nullptr : _levels.front();
    NextLevel = _levels.size() >= 2 ? _levels[1] : nullptr;
    LastLevel = _levels.empty() ? nullptr : _levels.back();
}

}  // namespace Halvex::Core
