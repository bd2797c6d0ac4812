#pragma once
// TimerService: one-shot and repeating timers on game or real time, with pause, resume and cancel.
// Owned by the World and ticked in the frame's timer phase. A timer of 0 s fires on the next update;
// a repeating timer keeps its overshoot so it does not drift. A timer with an owner is cancelled
// when the owner dies. TimerHandle is a shared handle: copies refer to the same timer.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace Engine {

class TimerHandle {
public:
    TimerHandle() = default;
    void Cancel();
    void Pause();
    void Resume();
    bool IsDone() const;  // fired (one-shot) or cancelled; true for an empty handle
    bool IsCancelled() const;
    bool IsPaused() const;
    double Elapsed() const;
    double Duration() const;
    explicit operator bool() const { return static_cast<bool>(_state); }

private:
    friend class TimerService;
    struct State {
        double duration = 0;
        double elapsed = 0;
        bool looped = false;
        bool paused = false;
        bool cancelled = false;
        bool done = false;
        TimeKind kind = TimeKind::Game;
        Ref<Object> owner;
        bool hasOwner = false;
        std::function<void()> onComplete;
        std::function<void(double)> onUpdate;
    };
    explicit TimerHandle(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::shared_ptr<State> _state;
};

struct TimerOptions {
    bool Looped = false;
    TimeKind Kind = TimeKind::Game;
    Object* Owner = nullptr;
    std::function<void(double)> OnUpdate;  // receives the elapsed seconds each tick
};

class TimerService {
public:
    TimerHandle Register(double seconds, std::function<void()> onComplete, TimerOptions options = {});
    TimerHandle Repeat(double seconds, std::function<void()> onTick, TimeKind kind = TimeKind::Game) {
        return Register(seconds, std::move(onTick), TimerOptions{true, kind, nullptr, nullptr});
    }

    void Update(const Time& time);
    void CancelAll();
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<TimerHandle::State>> _timers;
};

}  // namespace Engine
