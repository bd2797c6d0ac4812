#pragma once
// Routines: game logic that runs over several frames, written as C++20 coroutines.
//
//   Engine::Routine Blink(Node& n) {
//       co_await Engine::WaitSeconds(0.5);
//       n.SetActive(false);
//   }
//   component.StartRoutine(Blink(node));
//
// A Routine object owns its coroutine frame until it is started; the RoutineService then owns it.
// A started routine runs at once up to its first wait. It belongs to a component and stops (its
// frame is destroyed, nothing after the wait runs) when that component is disabled or destroyed.
// Waits: WaitSeconds (game time), WaitRealSeconds, NextFrame, EndOfFrame, WaitUntil(condition),
// WaitTween(tween) and another Routine (runs as a child; the parent resumes when it ends).
// Resume order is start order. RoutineHandle is a plain, copyable id.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/routine/Coroutine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Component;
class RoutineService;

struct WaitSeconds {
    explicit WaitSeconds(double s) : Seconds(s) {}
    double Seconds;
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : Seconds(s) {}
    double Seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : Condition(std::move(c)) {}
    std::function<bool()> Condition;
};
struct WaitTween {
    explicit WaitTween(TweenHandle t) : Tween(t) {}
    TweenHandle Tween;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Condition, Tween, Child };
struct RoutinePromise;
using RoutineCoro = coro::coroutine_handle<RoutinePromise>;
}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineCoro h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    detail::RoutineCoro Release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    void Destroy();
    detail::RoutineCoro _handle;
};

namespace detail {

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;    // frame in which the wait began
    int64_t eofPass = 0;  // end-of-frame pass in which the wait began
    double until = 0;
    TimeKind clock = TimeKind::Game;
    std::function<bool()> condition;
    TweenHandle tween;
};

struct RoutinePromise {
    RoutineService* service = nullptr;
    WaitState wait;
    RoutineCoro child;  // a routine this one waits for
    RoutinePromise* parent = nullptr;
    bool done = false;

    Routine get_return_object() { return Routine(RoutineCoro::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept {
        done = true;
        return {};
    }
    void return_void() {}
    void unhandled_exception();

    // Frames are recycled by size (per thread), so routines started in play allocate only while the
    // game warms up.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    struct WaitAwaiter {
        RoutinePromise* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(coro::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitRealSeconds w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitTween w);
    WaitAwaiter await_transform(Routine child);
};

}  // namespace detail

class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineService* s, uint64_t id) : _service(s), _id(id) {}
    void Stop();
    bool IsRunning() const;
    uint64_t Id() const { return _id; }

private:
    RoutineService* _service = nullptr;
    uint64_t _id = 0;
};

class RoutineService {
public:
    explicit RoutineService(const Time& time) : _time(time) {}
    ~RoutineService();
    RoutineService(const RoutineService&) = delete;
    RoutineService& operator=(const RoutineService&) = delete;

    // Takes ownership of the routine and runs it to its first wait. owner may be null (a routine
    // of the World itself, stopped only by StopAll(nullptr) or Stop()).
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(Component* owner);
    void StopEverything();
    bool IsRunning(uint64_t id) const;
    int Count() const;

    // Frame phases (called by the World).
    void ResumeFramePhase();
    void ResumeEndOfFramePhase();

    // Used by the awaiters.
    const Time& GetTime() const { return _time; }
    int64_t EndOfFramePass() const { return _eofPass; }

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        detail::RoutineCoro root;
        bool stopped;
    };
    bool Ready(const detail::WaitState& w, bool endOfFrame) const;
    void Advance(size_t index, bool endOfFrame);
    void StartChild(detail::RoutinePromise& parent);
    static void DestroyChain(detail::RoutineCoro root);
    void Compact();

    const Time& _time;
    std::vector<Entry> _entries;
    uint64_t _nextId = 0;
    int64_t _eofPass = 0;
    int _running = 0;     // nesting depth of resumes in progress; compaction waits for 0
    bool _dirty = false;  // some entry stopped or finished since the last compaction
};

}  // namespace Engine
