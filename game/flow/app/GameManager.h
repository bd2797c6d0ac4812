#pragma once
// GameManager: one session of the gameplay scene: restores the options and the backdrop, has the
// active sequence build its levels, starts the current level on the player's first touch, turns the
// level's end into its own events, revives, moves on to the next level, and saves every record when
// the application loses focus or quits. A component of the gameplay scene, registered in the game
// scope; `Sequence` is class-wide and survives scene reloads.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/LevelSequenceName.h"
#include "game/core/board/InputEventArgs.h"

namespace Halvex::Core {

class Background;
class DataStorer;
class DuelStorer;
class Floor;
class GameSettings;
class GameplayCamera;
class IAdsManager;
class ISoundManager;
class Level;
class LevelDatabase;
class LevelFactory;
class LevelSequenceService;
class RaceEventSettings;
class RaceEventStorer;
class ShopStorer;
class StoredRecords;
class TournamentEventStorer;

class GameManager : public Engine::Component {
public:
    using GameEvent = Engine::Event<GameManager*>;

    // The active sequence; Default when the program starts.
    static LevelSequenceName Sequence;

    void Inject(Engine::Container& c) override;
    void Construct(LevelFactory& levelFactory, DataStorer& dataStorer, RaceEventStorer& raceEventStorer,
                   RaceEventSettings& raceEventSettings, IAdsManager& ads, GameplayCamera& gameplayCamera,
                   ISoundManager& sound, LevelDatabase& levelDatabase, ShopStorer& shopStorer,
                   TournamentEventStorer& tournamentEventStorer, LevelSequenceService& sequenceService,
                   GameSettings& gameSettings, DuelStorer& duelStorer, Background& background,
                   StoredRecords& storedRecords);

    Level* CurrentLevel() const;
    Level* NextLevel() const;
    // The sequence service of the scene (the tournament's lays out its stages and the pedestal).
    LevelSequenceService* SequenceService() const { return _sequenceService; }
    bool IsRevive() const { return _isRevive; }
    bool IsStarted() const { return _isStarted; }
    bool CanUseRevive = false;

    void StartGame();
    void StartGame(Floor* floor);
    void Revive();
    void ActivateNextLevel();
    void SetHandlersForCurrentLevel();
    void UnsetHandlersForCurrentLevel();
    void SaveDataToStore();

    GameEvent OnGameStarted;
    GameEvent OnGameCompleted;
    GameEvent OnGameFailed;
    GameEvent OnGameRevive;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

private:
    void OnPointerDown(const InputEventArgs& args);
    void Begin(Floor* floor, bool withFloor);
    void ReportStart();
    void OnLevelCompleted(Level* level);
    void OnLevelFailed(Level* level);

    LevelFactory* _levelFactory = nullptr;
    DataStorer* _dataStorer = nullptr;
    ShopStorer* _shopStorer = nullptr;
    RaceEventStorer* _raceEventStorer = nullptr;
    RaceEventSettings* _raceEventSettings = nullptr;
    TournamentEventStorer* _tournamentEventStorer = nullptr;
    LevelSequenceService* _sequenceService = nullptr;
    LevelDatabase* _levelDatabase = nullptr;
    IAdsManager* _ads = nullptr;
    ISoundManager* _sound = nullptr;
    GameplayCamera* _gameplayCamera = nullptr;
    bool _isStarted = false;
    bool _isRevive = false;
    GameSettings* _gameSettings = nullptr;
    DuelStorer* _duelStorer = nullptr;
    Background* _background = nullptr;
    StoredRecords* _storedRecords = nullptr;

    Level* _subscribedLevel = nullptr;
    Engine::Subscription _levelCompleted, _levelFailed, _pointerDown, _quitting;
    bool _sessionStarted = false;
};

}  // namespace Halvex::Core
