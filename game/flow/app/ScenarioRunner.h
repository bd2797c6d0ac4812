#pragma once
// ScenarioRunner: plays a built level headless with a fixed frame step: starts it, waits for the
// start sequence to settle, then for each tap sends the cabin to that floor and runs frames until
// the move has completed and every walk has ended (at most 600 simulated seconds a step). It
// records the level's and the cabin's events between steps. In a duel the taps drive the player's
// cabin while the computer opponent plays on by itself; a step ends when the player's cabin is free
// again, the events name the side that raised them ("player:OnMoveStarted"), and PlayOut lets the
// match run to its end. Used by the scenario runner program, the content tool and tests. Owns
// nothing; the level and the World belong to the caller.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/time/Time.h"

namespace Engine {
class Random;
class World;
}  // namespace Engine

namespace Halvex::Core {

class Level;
class Floor;
class DuelLevel;

class ScenarioRunner {
public:
    static constexpr double kMaxStepSeconds = 600;

    ScenarioRunner(Engine::World& world, Level& level, float step = Engine::kFixedStep);
    ~ScenarioRunner();

    // Starts the level (StartGame(), or StartGame(floor) when given) and settles. False on timeout.
    bool Start(std::optional<int> startFloor = std::nullopt);
    // Sends the cabin to floor `index` and settles. False on timeout.
    bool Tap(int index);
    // A duel: lets the match run until it is decided, at most `maxSeconds`. With `playerRule` the
    // player's cabin plays by the opponent's own rule (AIEnemy::ChooseFloor, drawing from
    // `playerRule`) whenever it is free, each choice a Tap recorded in RuleTaps; without it the
    // player's cabin stays where it is. False when the match is still undecided at the end.
    bool PlayOut(Engine::Random* playerRule = nullptr, double maxSeconds = kMaxStepSeconds);
    const std::vector<int>& RuleTaps() const { return _ruleTaps; }

    // "won", "failed" or "playing".
    std::string Result() const;
    // Events since the last call, in order.
    std::vector<std::string> TakeEvents();
    double ElapsedSeconds() const;
    bool Idle() const { return IsIdle(_level); }
    // No cabin moving, locked or waiting for its first trip, and nobody walking: the level waits
    // for the next tap. In a duel only the player's cabin counts: the opponent never waits.
    static bool IsIdle(const Level& level);
    // The level as a duel, or null.
    const DuelLevel* Duel() const { return _duel; }

private:
    bool Settle();

    Engine::World& _world;
    Level& _level;
    const DuelLevel* _duel = nullptr;
    std::vector<int> _ruleTaps;
    float _step;
    double _startTime = 0;
    bool _won = false;
    bool _failed = false;
    std::vector<std::string> _events;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Core
