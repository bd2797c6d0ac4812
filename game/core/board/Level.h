#pragma once
// Level: the base of every level kind (plain, tower, chest, duel): its floors, elevators and
// characters, its counters and its events. A component on the level's root node, owned by it.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Halvex::Core {

class Character;
class DataStorer;
class Elevator;
class Floor;
class GameSettings;
class GameplayCamera;
class LevelSettings;
class ShopSettings;
class ShopStorer;

class Level : public Engine::Component {
public:
    using LevelEvent = Engine::Event<Level*>;

    void Inject(Engine::Container& c) override;
    void Construct(LevelSettings& levelSettings, DataStorer& dataStorer, GameSettings& gameSettings,
                   GameplayCamera& gameplayCamera, const std::vector<Floor*>& floors,
                   const std::vector<Character*>& characters, const std::vector<Elevator*>& elevators,
                   ShopStorer& shopStorer, ShopSettings& shopSettings);

    // Dresses the characters in the selected shop skin: only in Simple levels, and only characters
    // of size 1 (fat ones and the other level kinds keep their template's look).
    void UpdateCharacterTemplates();

    virtual void StartGame();
    virtual void StartGame(Floor* floor);
    virtual void Revive() {}
    virtual void PausePlaytimeTimer(bool isPause) { (void)isPause; }

    void InvokeOnLevelCompletedEvent() { OnLevelCompleted.Raise(this); }

    int Steps() const { return _steps; }
    void SetSteps(int steps);
    int IndependentStepsCounter() const { return _independentStepsCounter; }
    void SetIndependentStepsCounter(int value) { _independentStepsCounter = value; }
    int Playtime() const { return _playtime; }
    void SetPlaytime(int seconds);

    bool IsStarted() const { return isStarted; }
    bool IsCompleted() const { return isCompleted; }
    bool IsFailed() const { return isFailed; }

    glm::vec2 GetSizeOfElevators() const;
    glm::vec2 GetLevelSize() const;

    std::vector<Elevator*> Elevators;
    std::vector<Floor*> Floors;
    std::vector<Character*> AllCharacters;
    LevelSettings* Settings = nullptr;

    LevelEvent OnLevelCompleted;
    LevelEvent OnLevelFailed;
    LevelEvent OnStepsChanged;
    LevelEvent OnPlaytimeChanged;

protected:
    void InvokeOnLevelFailedEvent() { OnLevelFailed.Raise(this); }
    // The shared start: flags, the move budget, then every elevator from `floor`. A floor of another
    // level is refused (nothing starts) and the answer is false.
    bool StartLevel(Floor* floor);

    DataStorer* dataStorer = nullptr;
    GameplayCamera* gameplayCamera = nullptr;
    bool isStarted = false;
    bool isCompleted = false;
    bool isFailed = false;
    GameSettings* gameSettings = nullptr;
    ShopStorer* shopStorer = nullptr;
    ShopSettings* shopSettings = nullptr;
    int _steps = 0;
    int _independentStepsCounter = 0;
    int _playtime = 0;
};

}  // namespace Halvex::Core
