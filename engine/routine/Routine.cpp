#include "engine/routine/Routine.h"

#include <algorithm>
#include <array>
#include <new>

#include "engine/core/Log.h"

namespace Engine {

void Routine::Destroy() {
    if (_handle) {
        // A never-started routine (and any child it created) is simply discarded.
        _handle.destroy();
        _handle = {};
    }
}

namespace detail {

namespace {
// Freed frames in classes of 64 bytes up to 2 KB, each class a list threaded through the frames
// themselves; larger frames go straight back to the heap.
constexpr std::size_t kFrameGrain = 64, kFrameClasses = 32;
struct FreeFrame {
    FreeFrame* Next;
};
// Each thread's lists go back to the heap when the thread ends (a game started on a worker thread
// and handed on leaves the frames it freed there).
struct FreeFrameLists {
    std::array<FreeFrame*, kFrameClasses> Lists{};
    FreeFrame*& operator[](std::size_t c) { return Lists[c]; }
    ~FreeFrameLists() {
        for (FreeFrame*& list : Lists)
            while (FreeFrame* frame = list) {
                list = frame->Next;
                ::operator delete(frame);
            }
    }
};
thread_local FreeFrameLists tFreeFrames;

std::size_t FrameClass(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain;
}
}  // namespace

void* RoutinePromise::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    if (FreeFrame* frame = tFreeFrames[c]) {
        tFreeFrames[c] = frame->Next;
        return frame;
    }
    return ::operator new(c* kFrameGrain);
}

void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    tFreeFrames[c] = new (frame) FreeFrame{tFreeFrames[c]};
}

// The exception is still current here, so rethrowing it gives access to its type. It ends in the
// log and does not reach the code that resumed the routine.
void RoutinePromise::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Errorf("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

namespace {
// Stamps the wait with the current frame and end-of-frame pass; Ready compares both so that a wait
// cannot end in the frame or pass that began it.
WaitState Begin(RoutinePromise& p, WaitKind kind) {
    WaitState w;
    w.kind = kind;
    w.frame = p.service->GetTime().FrameCount;
    w.eofPass = p.service->EndOfFramePass();
    return w;
}
}  // namespace

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitSeconds s) {
    wait = Begin(*this, WaitKind::Seconds);
    wait.clock = TimeKind::Game;
    // The deadline is absolute on the chosen clock: 2 seconds awaited at game time 10 end once the
    // clock reads 12 or more.
    wait.until = service->GetTime().GameTime + s.Seconds;
    return {this};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitRealSeconds s) {
    wait = Begin(*this, WaitKind::Seconds);
    wait.clock = TimeKind::Real;
    wait.until = service->GetTime().RealTime + s.Seconds;
    return {this};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(NextFrame) {
    wait = Begin(*this, WaitKind::NextFrame);
    return {this};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(EndOfFrame) {
    wait = Begin(*this, WaitKind::EndOfFrame);
    return {this};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitUntil u) {
    wait = Begin(*this, WaitKind::Condition);
    wait.condition = std::move(u.Condition);
    return {this};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitTween t) {
    wait = Begin(*this, WaitKind::Tween);
    wait.tween = t.Tween;
    return {this};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(Routine c) {
    wait = Begin(*this, WaitKind::Child);
    // The child's handle moves into this promise, which from then on keeps its frame. An empty
    // routine has nothing to run, so its wait becomes None and the parent goes on at once.
    child = c.Release();
    if (child) {
        child.promise().service = service;
        child.promise().parent = this;
    } else {
        wait.kind = WaitKind::None;
    }
    return {this};
}

}  // namespace detail

void RoutineHandle::Stop() {
    if (_service) _service->Stop(_id);
}
bool RoutineHandle::IsRunning() const {
    return _service && _service->IsRunning(_id);
}

RoutineService::~RoutineService() {
    StopEverything();
}

RoutineHandle RoutineService::Start(Component* owner, Routine routine) {
    auto root = routine.Release();
    if (!root) return {};
    root.promise().service = this;
    uint64_t id = ++_nextId;
    // The entry is listed before its first step, so a StopAll for its owner made during that step
    // finds it.
    _entries.push_back({id, owner, root, false});
    // The routine runs to its first wait before Start returns, and may already have finished by
    // then.
    Advance(_entries.size() - 1, false);
    Compact();
    return {this, id};
}

void RoutineService::DestroyChain(detail::RoutineCoro root) {
    // Children are owned by their parents' promises; destroy innermost first (the chain is a few
    // routines deep).
    if (!root) return;
    DestroyChain(root.promise().child);
    root.destroy();
}

void RoutineService::Stop(uint64_t id) {
    for (auto& e : _entries)
        if (e.id == id && !e.stopped) e.stopped = _dirty = true;
    Compact();
}

void RoutineService::StopAll(Component* owner) {
    for (auto& e : _entries)
        if (e.owner == owner && !e.stopped) e.stopped = _dirty = true;
    Compact();
}

void RoutineService::StopEverything() {
    for (auto& e : _entries) e.stopped = true;
    _dirty = true;
    Compact();
}

bool RoutineService::IsRunning(uint64_t id) const {
    // A stopped entry can stay listed until Compact; an id that was already removed is not found
    // and counts as not running.
    for (auto& e : _entries)
        if (e.id == id) return !e.stopped;
    return false;
}

int RoutineService::Count() const {
    int n = 0;
    for (auto& e : _entries) n += !e.stopped;
    return n;
}

bool RoutineService::Ready(const detail::WaitState& w, bool endOfFrame) const {
    using detail::WaitKind;
    switch (w.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::EndOfFrame:
            // A wait that recorded pass 7 is ready from pass 8 on, so a routine looping on
            // EndOfFrame runs once per pass.
            return endOfFrame && w.eofPass < _eofPass;
        case WaitKind::Child:
            // A parent is not polled: Advance descends to the child and clears this wait when the
            // child is done.
            return false;
        default:
            break;
    }
    // The remaining waits end only in the frame phase of a later frame, even a wait of 0 seconds.
    // Without this, a routine looping on such a wait would keep Advance from returning.
    if (endOfFrame || w.frame >= _time.FrameCount) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return _time.Now(w.clock) >= w.until;
        case WaitKind::Condition:
            // An empty condition counts as met.
            return !w.condition || w.condition();
        case WaitKind::Tween:
            return !w.tween.IsActive();
        default:
            return false;
    }
}

// Resumes the innermost routine of entry `index` while it is ready; a finished child hands control
// back to its parent at once. Entries may be appended (new routines) or stopped while this runs.
void RoutineService::Advance(size_t index, bool endOfFrame) {
    // While this is above zero Compact does nothing, so no entry changes its index and no frame on
    // the stack is destroyed. It is a counter because a routine can start another, which nests
    // Advance.
    ++_running;
    uint64_t id = _entries[index].id;
    // The entry is looked up again on each turn, since a routine started during resume can make
    // _entries reallocate.
    auto find = [&]() -> Entry* {
        if (index < _entries.size() && _entries[index].id == id) return &_entries[index];
        return nullptr;
    };
    for (;;) {
        Entry* e = find();
        if (!e || e->stopped) break;
        auto h = e->root;
        while (h.promise().child) h = h.promise().child;
        auto& p = h.promise();
        if (p.done) {
            if (!p.parent) break;
            // A child finished: drop it and let the parent continue right away.
            auto* parent = p.parent;
            // p lives inside the frame destroyed here, which is why the parent pointer was copied
            // out first.
            h.destroy();
            parent->child = {};
            parent->wait.kind = detail::WaitKind::None;
            continue;
        }
        if (!Ready(p.wait, endOfFrame)) break;
        // Cleared before resuming, because the routine writes its next wait into the same field
        // while it runs. Dropping the condition also frees what it captured.
        p.wait.kind = detail::WaitKind::None;
        p.wait.condition = nullptr;
        // A wait on a fresh child leaves the child ready, so the loop runs it to its first wait.
        h.resume();
        // A finished root is only flagged; its frame stays readable until Compact.
        if (p.done && !p.parent) _dirty = true;
    }
    --_running;
}

void RoutineService::Compact() {
    // A call made from inside a routine leaves _dirty set, and the cleanup happens in a later call
    // once the outermost Advance has returned.
    if (_running != 0 || !_dirty) return;
    _dirty = false;
    // Finished roots become stopped entries, so one pass below destroys both kinds.
    for (auto& e : _entries)
        if (!e.stopped && e.root.promise().done) e.stopped = true;
    for (auto& e : _entries)
        if (e.stopped && e.root) {
            DestroyChain(e.root);
            e.root = {};
        }
    std::erase_if(_entries, [](const Entry& e) { return !e.root; });
}

void RoutineService::ResumeFramePhase() {
    // Routines started during the phase are appended beyond this count; Start has already run them
    // to their first wait.
    size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) Advance(i, false);
    Compact();
}

void RoutineService::ResumeEndOfFramePhase() {
    // Raised before the loop, so waits recorded earlier are due now, while those begun during this
    // pass hold until the next.
    ++_eofPass;
    size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) Advance(i, true);
    Compact();
}

}  // namespace Engine
