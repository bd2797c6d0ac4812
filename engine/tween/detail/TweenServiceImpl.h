#pragma once
// TweenService::Impl: the slot pool and the playing, killing and sequence-building logic behind
// TweenService and its handles. Owned by its TweenService.
//
// Safety rule: every entry point that can run a user callback holds a BusyScope. While busy, a slot
// that ends is only marked Done; it is freed (and its callbacks destroyed) when the outermost scope
// closes. So a callback may kill, create or complete any tween, its own included, and slot
// references stay valid across callbacks (the pool never moves a slot).

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/tween/TweenService.h"
#include "engine/tween/detail/SlotPool.h"

namespace Engine {

struct TweenService::Impl {
    struct Entry {
        uint32_t Index;
        uint32_t Generation;
    };

    class BusyScope {
    public:
        explicit BusyScope(Impl& impl) : _impl(impl) { ++_impl.Busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Impl& _impl;
    };

    static constexpr int kNoLastLoop = std::numeric_limits<int>::max();  // infinite loops

    explicit Impl(TweenService& owner) : Owner(owner) {}

    TweenService& Owner;
    detail::SlotPool Pool;
    std::vector<Entry> Running;  // top-level tweens and sequences in creation order; may hold dead entries
    std::vector<uint32_t> PendingRelease;
    std::vector<Entry> Scratch;  // Kill(target) / KillAll work list
    bool ScratchInUse = false;
    int Busy = 0;
    int LiveCount = 0;
    size_t StaleEntries = 0;  // dead or adopted entries in Running

    // Lookup. Handles of another service never match. Inline: every handle call starts here.
    detail::TweenSlot* Find(const TweenHandle& handle) {
        if (handle.Service() != &Owner) return nullptr;
        return Pool.FindLive(handle.Index(), handle.Generation());
    }
    const detail::TweenSlot* Find(const TweenHandle& handle) const {
        if (handle.Service() != &Owner) return nullptr;
        return Pool.FindLive(handle.Index(), handle.Generation());
    }

    // Creation.
    TweenHandle Create(float duration);  // an empty tween (a delay), or the start of the one below
    // A tween of a value, its track built in place in the slot (a released slot's track is empty).
    template <class T>
    TweenHandle Create(std::function<T()>&& getter, std::function<void(T)>&& setter, T from, T to,
                       float duration) {
        const TweenHandle h = Create(duration);
        detail::TweenSlot& slot = Pool[h.Index()];
        auto& track = slot.Extra->Value.template emplace<detail::Track<T>>();
        track.Getter = std::move(getter);
        track.Setter = std::move(setter);
        track.From = from;
        track.To = to;
        slot.TrackData = &track;
        slot.Kind = detail::TypedKind<T>();
        return h;
    }
    static void SetTarget(detail::TweenSlot& slot, const Object* target) {
        slot.HasTarget = target != nullptr;
        slot.Extra->TargetKey = target;
        slot.Extra->Target = Ref<const Object>(target);
    }

    // A tween that reads its start from and writes into one object through plain functions.
    template <class T>
    TweenHandle CreateBound(void* object, const Object* target, T (*read)(const void*),
                            void (*write)(void*, T), T to, float duration) {
        const TweenHandle h = Create(duration);
        detail::TweenSlot& slot = Pool[h.Index()];
        SetTarget(slot, target);
        auto& track = slot.Extra->Value.template emplace<detail::Track<T>>();
        track.Bound = object;
        track.BoundRead = read;
        track.BoundWrite = write;
        track.To = to;
        slot.TrackData = &track;
        slot.Kind = detail::TypedKind<T>();
        return h;
    }
    // A tween written straight into `target` (no setter); readStart takes its start from there.
    template <class T>
    TweenHandle CreateDirect(T* target, T from, T to, float duration, bool readStart) {
        const TweenHandle h = Create(duration);
        detail::TweenSlot& slot = Pool[h.Index()];
        auto& track = slot.Extra->Value.template emplace<detail::Track<T>>();
        track.Target = target;
        track.From = from;
        track.To = to;
        track.ReadStart = readStart;
        slot.TrackData = &track;
        slot.Kind = target ? detail::DirectKind<T>() : detail::TrackKind::None;
        return h;
    }
    TweenHandle CreateDirect(float* target, float from, float to, float duration, bool readStart) {
        const TweenHandle h = Create(duration);
        detail::TweenSlot& slot = Pool[h.Index()];
        slot.DirectFrom = from;
        slot.DirectTo = to;
        slot.ReadsStart = readStart && target;
        slot.TrackData = target;
        slot.Kind = target ? detail::TrackKind::DirectFloat : detail::TrackKind::None;
        return h;
    }
    SequenceHandle CreateSequence();

    // Playing (TweenServiceImpl.cpp).
    void Update(const Time& time);
    [[gnu::always_inline]] inline bool PlaySteady(detail::TweenSlot& slot, float dt);
    void Step(uint32_t index, float dt);
    void PlayTween(uint32_t index, double time);
    void RenderTween(detail::TweenSlot& slot, double time, int lastLoop);
    static int CurrentLoop(const detail::TweenSlot& slot);
    static int LastLoop(const detail::TweenSlot& slot);

    // Ending (TweenServiceImpl.cpp).
    void Kill(uint32_t index, bool complete);
    void Finish(uint32_t index, bool runCompletion);
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    // Lists the live tweens `select` picks, hands the list to `killListed` and counts those of it
    // that are gone after.
    template <class Select, class KillListed>
    int KillSelected(Select select, KillListed killListed);
    void FlushReleases();
    void Compact();

    // Sequences (SequencePlayback.cpp).
    void PlaySequence(uint32_t index, double time, int lastPass);
    bool SweepTo(uint32_t index, double local);
    bool Sweep(uint32_t index, float from, float to, bool forwardPass);
    void BeginPass(detail::TweenSlot& sequence);
    detail::TweenSlot* EditableSequence(const TweenHandle& sequence, const char* operation);
    void Insert(const TweenHandle& sequence, float at, const TweenHandle& tween, const char* operation);
    void InsertCallback(const TweenHandle& sequence, float at, std::function<void()> callback,
                        const char* operation);
    void AppendInterval(const TweenHandle& sequence, float seconds);
    void PrependInterval(const TweenHandle& sequence, float seconds);

    // Runs a callback stored in a slot. It is moved out while it runs, so it may replace itself or
    // kill its tween without destroying the function that is running.
    static void Invoke(std::function<void()>& callback);
};

}  // namespace Engine
