#pragma once
// SimpleLevel: the rules of a plain sorting level: moves counted against the budget, an optional
// time limit, won when every floor is completed, lost when moves or time run out, revivable.
// A component on the level's root node, owned by it.

#include "engine/core/Event.h"
#include "engine/time/TimerService.h"
#include "game/core/board/Level.h"

namespace Halvex::Core {

class SimpleElevator;
struct ElevatorMoveEventArgs;

class SimpleLevel : public Level {
public:
    void OnEnable() override;
    void OnDisable() override;

    void StartGame() override;
    void StartGame(Floor* floor) override;
    void Revive() override;
    void PausePlaytimeTimer(bool isPause) override;

    bool CheckLevelCompleted() const;
    bool IsPlaytimeClockRunning() const { return _playtimeTimer && !_playtimeTimer.IsDone(); }
    // Won or lost: no trip starts and no verdict is given until a revive (after a failure).
    bool HasEnded() const { return isCompleted || isFailed; }

private:
    void OnMoveStarted(const ElevatorMoveEventArgs& args);
    void OnMoveCompleted();
    void StartPlaytimeClock();
    void Complete();
    void Fail();
    void HaltElevators(bool halted);

    SimpleElevator* _simpleElevator = nullptr;
    bool _currentStepCounted = false;
    Engine::TimerHandle _playtimeTimer;
    Engine::Subscription _moveStartedSubscription;
    Engine::Subscription _moveCompletedSubscription;
};

}  // namespace Halvex::Core
