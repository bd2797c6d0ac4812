/*
 * Runs the play session: it has the sequence service create the levels, starts the current one on
 * a touch, and turns that level's end into game events for the screens. Construct supplies the
 * dependencies, Start creates the levels and subscribes to them, and from then on the handlers
 * must follow the current level whenever it changes. Two flags record whether play is under way
 * and whether it was resumed by a revive. The records are saved on quitting and on loss of focus.
 */
#include "game/flow/app/GameManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/Floor.h"
#include "game/core/board/InputManager.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventSettings.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/content/Background.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelFactory.h"
#include "game/flow/content/LevelSequenceService.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/flow/storage/StoredRecords.h"

namespace Halvex::Core {

// Static, so the choice survives a reload of the gameplay scene; the game scope reads it while
// being built to pick the catalogue and the sequence service.
LevelSequenceName GameManager::Sequence = LevelSequenceName::Default;

namespace {
bool IsFloorOf(const Level& level, const Floor* floor) {
    return std::find(level.Floors.begin(), level.Floors.end(), floor) != level.Floors.end();
}
}  // namespace

void GameManager::Inject(Engine::Container& c) {
    // The container supplies Construct's arguments by their types, so a new parameter there needs
    // a registration in the game scope or a parent of it.
    c.Call(*this, &GameManager::Construct);
}

void GameManager::Construct(LevelFactory& levelFactory, DataStorer& dataStorer,
                            RaceEventStorer& raceEventStorer, RaceEventSettings& raceEventSettings,
                            IAdsManager& ads, GameplayCamera& gameplayCamera, ISoundManager& sound,
                            LevelDatabase& levelDatabase, ShopStorer& shopStorer,
                            TournamentEventStorer& tournamentEventStorer,
                            LevelSequenceService& sequenceService, GameSettings& gameSettings,
                            DuelStorer& duelStorer, Background& background, StoredRecords& storedRecords) {
    _levelFactory = &levelFactory;
    _dataStorer = &dataStorer;
    _raceEventStorer = &raceEventStorer;
    _raceEventSettings = &raceEventSettings;
    _ads = &ads;
    _gameplayCamera = &gameplayCamera;
    _sound = &sound;
    _levelDatabase = &levelDatabase;
    _shopStorer = &shopStorer;
    _tournamentEventStorer = &tournamentEventStorer;
    _sequenceService = &sequenceService;
    _gameSettings = &gameSettings;
    _duelStorer = &duelStorer;
    _background = &background;
    _storedRecords = &storedRecords;
}

// Asked of the service each time and not cached, because Shift() changes the answer. Null before
// injection.
Level* GameManager::CurrentLevel() const {
    return _sequenceService ? _sequenceService->CurrentLevel : nullptr;
}
Level* GameManager::NextLevel() const {
    return _sequenceService ? _sequenceService->NextLevel : nullptr;
}

void GameManager::OnEnable() {
    auto& app = GetWorld().GetApplication();
    app.SetTargetFrameRate(60);
    app.SetMultiTouch(false);
    // Closing the window is where a desktop player loses focus for good.
    _quitting = app.OnQuitting.Connect([this] { SaveDataToStore(); });
    // Before Start has run there is no level to subscribe to. On a later enable this restores the
    // handlers that OnDisable dropped.
    if (_sessionStarted) SetHandlersForCurrentLevel();
}

void GameManager::Start() {
    if (_background) _background->UpdateView();
    if (_sound && _dataStorer) {
        _sound->MusicOn(_dataStorer->IsMusicOn());
        _sound->SoundOn(_dataStorer->IsSoundOn());
        _sound->PlayMusic();
    }
    // Comes before the camera and the handlers, since both need the current level this creates.
    if (_sequenceService) _sequenceService->Create();
    // The camera frames the level about to be played (the menu's own view replaces it once shown).
    if (_gameplayCamera && CurrentLevel()) _gameplayCamera->LookAt(*CurrentLevel());
    SetHandlersForCurrentLevel();
    CanUseRevive = true;
    _isStarted = false;
    _sessionStarted = true;
    _pointerDown = InputManager::OnPointerDown.Connect([this](const InputEventArgs& a) { OnPointerDown(a); });
}

void GameManager::OnDisable() {
    UnsetHandlersForCurrentLevel();
    _quitting.Reset();
}

void GameManager::OnDestroy() {
    _pointerDown.Reset();
}

void GameManager::OnApplicationFocus(bool focus) {
    if (!focus) SaveDataToStore();
}

void GameManager::OnPointerDown(const InputEventArgs& args) {
    Level* level = CurrentLevel();
    // A level is started once; after its end it waits for the screens (revive, next level, reload).
    if (_isStarted || !level || level->IsStarted()) return;
    Floor* floor = nullptr;
    if (Engine::Camera* camera = _gameplayCamera ? _gameplayCamera->GetCamera() : nullptr) {
        auto& physics = GetWorld().GetPhysics();
        auto hit =
            physics.Raycast(camera->ScreenPointToRay(args.ScreenPosition), ElevatorInputHandler::kRayLength,
                            physics.LayerBit(ElevatorInputHandler::kRaycastLayer));
        // The ray may hit a node below the floor's own, so the floor is looked for up the parents.
        // No camera or no hit leaves it null, and the level starts without one.
        if (hit) floor = hit->HitNode->GetComponentInParent<Floor>();
    }
    // The next level stands above the current one; a touch on it is a touch on no floor.
    if (floor && !IsFloorOf(*level, floor)) floor = nullptr;
    if (floor)
        StartGame(floor);
    else
        StartGame();
    if (_gameplayCamera) _gameplayCamera->ZoomIn(*level);
}

void GameManager::StartGame() {
    Begin(nullptr, false);
}

void GameManager::StartGame(Floor* floor) {
    Begin(floor, true);
}

// Common path of both overloads. StartGame() gives level->StartGame(); a floor of another level is
// logged and treated the same way; StartGame(nullptr) keeps withFloor true and hands the null on
// to the level.
void GameManager::Begin(Floor* floor, bool withFloor) {
    Level* level = CurrentLevel();
    if (!level) return;
    if (withFloor && floor && !IsFloorOf(*level, floor)) {
        Engine::Log::Warning(
            "GameManager::StartGame: the floor is not one of the current level's; the level "
            "starts without one");
        withFloor = false;
    }
    // The flags are set before the level starts: if it ended during that call, OnLevelCompleted or
    // OnLevelFailed would clear _isStarted, and setting it afterwards would undo that.
    _isStarted = true;
    _isRevive = false;
    if (withFloor)
        level->StartGame(floor);
    else
        level->StartGame();
    // Reported before the event, so in a duel its listeners already see the new match count, 5 if
    // it was 4.
    ReportStart();
    OnGameStarted.Raise(this);
}

// Uses the stores unchecked. Begin gets here only with a current level, which requires the
// sequence service that Construct sets along with them.
void GameManager::ReportStart() {
    switch (Sequence) {
        case LevelSequenceName::Default:
            Analytics::TrackLevelStarted(_dataStorer->CurrentBasicLevel(), "default");
            break;
        case LevelSequenceName::Bonus:
            Analytics::TrackOptionalLevelStart(_dataStorer->CurrentBonusLevel(),
                                               _dataStorer->CurrentBasicLevel());
            break;
        case LevelSequenceName::Tournament:
            Analytics::TrackTournamentLevelStarted(_tournamentEventStorer->LastFinishedLevel());
            break;
        case LevelSequenceName::PvP:
            _duelStorer->SetMatches(_duelStorer->Matches() + 1);
            break;
    }
}

void GameManager::OnLevelCompleted(Level* level) {
    _isStarted = false;
    // Goes by the level's own sequence, not the static one, so a bonus, tournament or duel level
    // does not advance the race. The race is updated before the event is raised, so listeners see
    // its new state and cannot move the basic level on beforehand.
    if (level && level->Settings && level->Settings->Sequence == LevelSequenceName::Default &&
        _raceEventStorer->IsActive() && !_raceEventStorer->IsFinished())
        _raceEventStorer->LevelFinish(_dataStorer->CurrentBasicLevel());
    OnGameCompleted.Raise(this);
}

void GameManager::OnLevelFailed(Level*) {
    _isStarted = false;
    OnGameFailed.Raise(this);
}

void GameManager::Revive() {
    // Set before the level resumes, for the same reason as in Begin: an end raised during the call
    // must have the last word.
    _isStarted = true;
    _isRevive = true;
    if (Level* level = CurrentLevel()) level->Revive();
    OnGameRevive.Raise(this);
    Analytics::TrackUseRevive();
}

void GameManager::ActivateNextLevel() {
    // The old level is let go before the shift, so nothing it raises meanwhile reaches the
    // session; the new handlers have to wait until the shift has changed the current level.
    UnsetHandlersForCurrentLevel();
    if (_sequenceService) _sequenceService->Shift();
    SetHandlersForCurrentLevel();
    _isStarted = false;
}

void GameManager::SetHandlersForCurrentLevel() {
    // Dropping the old pair first makes repeated calls harmless: one pair is connected afterwards,
    // or none if there is no level.
    UnsetHandlersForCurrentLevel();
    Level* level = CurrentLevel();
    if (!level) return;
    _subscribedLevel = level;
    _levelCompleted = level->OnLevelCompleted.Connect([this](Level* l) { OnLevelCompleted(l); });
    _levelFailed = level->OnLevelFailed.Connect([this](Level* l) { OnLevelFailed(l); });
}

void GameManager::UnsetHandlersForCurrentLevel() {
    _levelCompleted.Reset();
    _levelFailed.Reset();
    _subscribedLevel = nullptr;
}

void GameManager::SaveDataToStore() {
    if (_storedRecords) _storedRecords->SaveAll();
}

}  // namespace Halvex::Core
