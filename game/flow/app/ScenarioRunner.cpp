/*
 * Drives a level from code by turning the frame-by-frame simulation into blocking calls. Handlers
 * connected in the constructor turn the level's and elevators' signals into event names and into
 * the won and failed flags. Start and Tap each give one order and then run the World until the
 * level is at rest, while PlayOut repeats taps or simply runs frames until a flag is set. Results
 * and events are read between these calls, and the flags are never cleared, so a runner serves one
 * playthrough.
 */
#include "game/flow/app/ScenarioRunner.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/board/Character.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/ChestPlayer.h"
#include "game/core/special/TowerElevator.h"
#include "game/events/AIEnemy.h"
#include "game/events/DuelLevel.h"

namespace Halvex::Core {

// Each handler captures this, so the runner must stay at the same address while its subscriptions
// live.
ScenarioRunner::ScenarioRunner(Engine::World& world, Level& level, float step)
    : _world(world), _level(level), _duel(dynamic_cast<const DuelLevel*>(&level)), _step(step) {
    // The returned handler keeps only the pointer, so pass string literals, which outlive it.
    auto note = [this](const char* name) { return [this, name](Level*) { _events.emplace_back(name); }; };
    _subscriptions.push_back(_level.OnLevelCompleted.Connect([this](Level*) {
        _won = true;
        _events.emplace_back("OnLevelCompleted");
    }));
    _subscriptions.push_back(_level.OnLevelFailed.Connect([this](Level*) {
        _failed = true;
        _events.emplace_back("OnLevelFailed");
    }));
    _subscriptions.push_back(_level.OnStepsChanged.Connect(note("OnStepsChanged")));
    _subscriptions.push_back(_level.OnPlaytimeChanged.Connect(note("OnPlaytimeChanged")));
    for (Elevator* e : _level.Elevators) {
        // A duel's events say whose cabin raised them.
        std::string side;
        // Outside a duel the prefix stays empty, so the same move reads "OnMoveStarted" there and
        // "opponent:OnMoveStarted" or "player:OnMoveStarted" in a duel.
        if (_duel) side = e->GetNode().GetComponent<AIEnemy>() ? "opponent:" : "player:";
        _subscriptions.push_back(
            e->OnMoveStarted.Connect([this, side](Elevator*, const ElevatorMoveEventArgs&) {
                _events.push_back(side + "OnMoveStarted");
            }));
        if (auto* simple = dynamic_cast<SimpleElevator*>(e))
            _subscriptions.push_back(
                simple->OnMoveCompleted.Connect([this, side](Elevator*, const ElevatorMoveEventArgs&) {
                    _events.push_back(side + "OnMoveCompleted");
                }));
        // Generic because each cabin class passes its own type to its handlers; Cabin is deduced
        // from the argument, for example TowerElevator.
        auto hearRider = [this](auto& cabin) {
            using Cabin = std::remove_reference_t<decltype(cabin)>;
            _subscriptions.push_back(
                cabin.OnPlayerDie.Connect([this](Cabin*) { _events.emplace_back("OnPlayerDie"); }));
            _subscriptions.push_back(
                cabin.OnFightCompleted.Connect([this](Cabin*) { _events.emplace_back("OnFightCompleted"); }));
        };
        if (auto* tower = dynamic_cast<TowerElevator*>(e)) hearRider(*tower);
        if (auto* chest = dynamic_cast<ChestElevator*>(e)) hearRider(*chest);
    }
}

ScenarioRunner::~ScenarioRunner() = default;

bool ScenarioRunner::IsIdle(const Level& level) {
    const bool duel = dynamic_cast<const DuelLevel*>(&level) != nullptr;
    for (const Elevator* e : level.Elevators) {
        if (duel && e->GetNode().GetComponent<AIEnemy>()) continue;
        // A tower or chest cabin stays locked after a lost visit (a lost fight, a wrong chest) until
        // a revive: that is a rest too.
        if (auto* cabin = dynamic_cast<const CabinPlayerElevator*>(e)) {
            if (cabin->IsMoving() || cabin->IsVisiting() || cabin->IsStartPending()) return false;
            // A locked cabin without a rider counts as busy: only a dead rider makes the lock a
            // resting state.
            if (cabin->IsLock() && !(cabin->Rider() && cabin->Rider()->IsDead())) return false;
            continue;
        }
        if (e->IsMoving() || e->IsLock()) return false;
        // A cabin that is neither moving nor locked may still have its first move pending, so this
        // needs its own test.
        if (auto* simple = dynamic_cast<const SimpleElevator*>(e); simple && simple->IsFirstMovePending())
            return false;
    }
    // In a duel the opponent's riders may be walking; the player's own have arrived once the
    // cabin is unlocked.
    if (duel) return true;
    for (const Character* c : level.AllCharacters)
        if (c->IsMoving()) return false;
    return true;
}

bool ScenarioRunner::Settle() {
    return _world.StepUntil([this] { return Idle(); }, kMaxStepSeconds, _step);
}

// The clock is read before the level starts, so ElapsedSeconds includes the start sequence. A
// floor outside the list throws std::out_of_range; -1 does too, since the cast makes it a huge
// index.
bool ScenarioRunner::Start(std::optional<int> startFloor) {
    _startTime = _world.GetTime().GameTime;
    if (startFloor)
        _level.StartGame(_level.Floors.at(static_cast<size_t>(*startFloor)));
    else
        _level.StartGame();
    return Settle();
}

bool ScenarioRunner::Tap(int index) {
    Floor* floor = _level.Floors.at(static_cast<size_t>(index));
    for (Elevator* e : _level.Elevators) {
        if (auto* cabin = dynamic_cast<CabinPlayerElevator*>(e)) {
            cabin->MoveTo(floor);
            break;
        }
        if (auto* simple = dynamic_cast<SimpleElevator*>(e)) {
            // The player's cabin only; a computer-driven one moves by itself.
            simple->MoveTo(floor);
            break;
        }
    }
    // Guarantees at least one frame after the order, even if the level still reads as idle at this
    // moment.
    _world.Step(_step);
    return Settle();
}

bool ScenarioRunner::PlayOut(Engine::Random* playerRule, double maxSeconds) {
    const double until = _world.GetTime().GameTime + maxSeconds;
    auto decided = [this] { return _won || _failed; };
    if (!playerRule) return decided() || _world.StepUntil(decided, maxSeconds, _step);
    const auto* player = _duel ? _duel->PlayerElevator() : nullptr;
    // Outside a duel no frames run here; the answer is just whether the level is already decided.
    if (!player) return decided();
    while (!decided() && _world.GetTime().GameTime < until) {
        Floor* target = AIEnemy::ChooseFloor(*player, _level.Floors, *playerRule);
        // The position in Floors becomes the tap index: the third floor gives 2. A target not in
        // the list would give the list's size, which Tap rejects by throwing.
        const auto it = std::find(_level.Floors.begin(), _level.Floors.end(), target);
        const int index = static_cast<int>(it - _level.Floors.begin());
        // Recorded before the tap, so the list also holds a choice whose move timed out and ended
        // the loop.
        _ruleTaps.push_back(index);
        if (!Tap(index)) break;
    }
    return decided();
}

std::string ScenarioRunner::Result() const {
    // Tested first, so "won" is the answer if both flags are set.
    if (_won) return "won";
    if (_failed) return "failed";
    return "playing";
}

std::vector<std::string> ScenarioRunner::TakeEvents() {
    // Hands the list over and leaves an empty one, so no event is reported twice.
    return std::exchange(_events, {});
}

double ScenarioRunner::ElapsedSeconds() const {
    // Simulated time, not wall time; before Start the subtracted value is 0.
    return _world.GetTime().GameTime - _startTime;
}

}  // namespace Halvex::Core
