#include "engine/tween/detail/TweenServiceImpl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

using detail::SlotState;
using detail::TweenSlot;

namespace {

// The eased fraction of a tween's current loop at `time`, and the whole steps an incremental loop adds.
// Inlined into both callers: it is most of the per-tween work of a frame.
[[gnu::always_inline]] inline void EaseAt(const TweenSlot& slot, double time, int lastLoop, float& eased,
                                          int& increments) {
    int loop = 0;
    float f = 1.0f;
    if (slot.Duration > 0) {
        const double loops = time / slot.Duration;  // one division: this runs for every tween every frame
        // Played time is never negative, so truncation is the floor; the comparison comes first so
        // the conversion never sees a count past lastLoop.
        if (loops < lastLoop)
            loop = loops >= 0 ? static_cast<int>(loops) : static_cast<int>(std::floor(loops));
        else
            loop = lastLoop;
        f = std::clamp(static_cast<float>(loops - loop), 0.0f, 1.0f);
    } else if (lastLoop != TweenService::Impl::kNoLastLoop) {
        loop = lastLoop;
    }
    if (slot.Loop == LoopType::Yoyo && loop % 2 == 1) f = 1.0f - f;
    increments = slot.Loop == LoopType::Incremental ? loop : 0;
    eased = Evaluate(slot.EaseKind, f);
}

}  // namespace

TweenService::Impl::BusyScope::~BusyScope() {
    if (--_impl.Busy == 0) _impl.FlushReleases();
}

void TweenService::Impl::Invoke(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

TweenHandle TweenService::Impl::Create(float duration) {
    // Drop dead entries now and then when tweens are made and killed between updates.
    if (Busy == 0 && StaleEntries > 64 && StaleEntries * 2 > Running.size()) Compact();
    const uint32_t index = Pool.Acquire();
    TweenSlot& slot = Pool[index];
    slot.Duration = duration > 0 ? duration : 0;
    ++LiveCount;
    Running.push_back({index, slot.Generation});
    return TweenHandle(&Owner, index, slot.Generation);
}

SequenceHandle TweenService::Impl::CreateSequence() {
    const TweenHandle h = Create(0);
    TweenSlot& slot = Pool[h.Index()];
    slot.IsSequence = true;
    slot.EaseKind = Ease::Linear;
    return SequenceHandle(&Owner, h.Index(), h.Generation());
}

// ---- Playing -------------------------------------------------------------------------------------

// The common frame of most tweens, played straight from the slot's packed part: a started,
// unpaused tween with no target and no update callback that does not end within this frame.
// Anything else returns false and plays through Step.
inline bool TweenService::Impl::PlaySteady(TweenSlot& slot, float dt) {
    if (!slot.Started || slot.Paused || slot.IsSequence || slot.HasTarget || slot.HasOnUpdate ||
        !(slot.Duration > 0))
        return false;
    const double time = slot.Time + dt;
    if (slot.Finite() && time >= double(slot.Duration) * slot.Loops) return false;
    slot.Time = time;
    float e = 0;
    int increments = 0;
    EaseAt(slot, time, LastLoop(slot), e, increments);
    // Float tracks, the most common, are written here without a call through the table; a
    // direct float needs nothing outside the slot but its target.
    if (slot.Kind == detail::TrackKind::DirectFloat)
        *static_cast<float*>(slot.TrackData) =
            detail::DirectFloatAt(slot.DirectFrom, slot.DirectTo, e, increments);
    else if (slot.Kind == detail::TrackKind::Float)
        static_cast<const detail::Track<float>*>(slot.TrackData)->Apply(e, increments);
    else if (const detail::ApplyFn apply = detail::kApplyTrack[static_cast<size_t>(slot.Kind)])
        apply(slot.TrackData, e, increments);
    return true;
}

void TweenService::Impl::Update(const Time& time) {
    {
        BusyScope busy(*this);
        const float game = time.Delta(TimeKind::Game), real = time.Delta(TimeKind::Real);
        const float gameDt = game > 0 ? game : 0, realDt = real > 0 ? real : 0;  // NaN too
        // Tweens created by callbacks during this update are appended past `count`: they start next frame.
        const size_t count = Running.size();
        for (size_t i = 0; i < count; ++i) {
            const Entry entry = Running[i];
            TweenSlot& slot = Pool[entry.Index];  // entries only name slots the pool has made
            if (slot.Generation != entry.Generation || slot.State != SlotState::Live ||
                slot.Parent != detail::kNoSlot)
                continue;
            const float dt = slot.Clock == TimeKind::Game ? gameDt : realDt;
            if (!PlaySteady(slot, dt)) Step(entry.Index, dt);
        }
    }
    if (Busy == 0 && StaleEntries > 0) Compact();
}

int TweenService::Impl::LastLoop(const TweenSlot& slot) {
    if (!slot.Finite()) return slot.Duration > 0 ? kNoLastLoop : 0;  // zero-length loops cannot repeat
    return slot.Loops - 1;
}

int TweenService::Impl::CurrentLoop(const TweenSlot& slot) {
    if (slot.Duration <= 0) return 0;
    const double loop = std::floor(slot.Time / slot.Duration);
    return loop >= kNoLastLoop ? kNoLastLoop - 1 : static_cast<int>(loop);
}

// Contract: advances one top-level tween or sequence by dt seconds of its clock.
//   - a dead target kills it without completion (checked even while paused);
//   - the delay runs first; what is left of dt after the delay plays on at once;
//   - the start value is captured on the first frame after the delay.
void TweenService::Impl::Step(uint32_t index, float dt) {
    TweenSlot& slot = Pool[index];
    if (slot.TargetGone()) {
        Finish(index, false);
        return;
    }
    if (slot.Paused) return;
    if (!slot.Started) {
        slot.DelayElapsed += dt;
        if (slot.DelayElapsed < slot.Delay) return;
        dt = slot.DelayElapsed - slot.Delay;
        slot.DelayElapsed = slot.Delay;
    }
    if (slot.IsSequence)
        PlaySequence(index, slot.Time + dt, LastLoop(slot));
    else
        PlayTween(index, slot.Time + dt);
}

void TweenService::Impl::PlayTween(uint32_t index, double time) {
    TweenSlot& slot = Pool[index];
    const int lastLoop = LastLoop(slot);
    const double end = lastLoop == kNoLastLoop ? HUGE_VAL : double(slot.Duration) * (lastLoop + 1);
    const bool finished = time >= end;
    RenderTween(slot, finished ? end : time, lastLoop);
    Invoke(slot.Extra->OnUpdate);
    if (slot.State != SlotState::Live) return;  // killed by its own update callback
    if (finished) Finish(index, true);
}

// Contract: writes the value of a tween at `time` seconds after its delay.
//   loop k = floor(time / duration), capped at lastLoop; f = the fraction of loop k played (1 at the
//   very end). Yoyo plays odd loops backwards (same ease, mirrored in time); Incremental adds k whole
//   (to - from) steps. Time is kept whole, so an overshoot carries into the next loop without drift.
void TweenService::Impl::RenderTween(TweenSlot& slot, double time, int lastLoop) {
    if (!slot.Started) {
        if (slot.ReadsStart) {
            slot.DirectFrom = *static_cast<const float*>(slot.TrackData);
        } else {
            detail::Capture(slot.Extra->Value);
        }
        slot.Started = true;
    }
    slot.Time = time;
    float e = 0;
    int increments = 0;
    EaseAt(slot, time, lastLoop, e, increments);
    if (slot.Kind == detail::TrackKind::DirectFloat)
        *static_cast<float*>(slot.TrackData) =
            detail::DirectFloatAt(slot.DirectFrom, slot.DirectTo, e, increments);
    else if (const detail::ApplyFn apply = detail::kApplyTrack[static_cast<size_t>(slot.Kind)])
        apply(slot.TrackData, e, increments);
}

// ---- Ending --------------------------------------------------------------------------------------

void TweenService::Impl::Kill(uint32_t index, bool complete) {
    TweenSlot& slot = Pool[index];
    if (slot.State != SlotState::Live) return;
    if (!complete || slot.TargetGone()) {
        Finish(index, false);
        return;
    }
    // Complete: jump to the end of the last loop (of the current loop when looping forever).
    slot.DelayElapsed = slot.Delay;
    if (slot.IsSequence) {
        const int lastPass = slot.Finite() ? slot.Loops - 1 : (slot.Started ? slot.Extra->Pass : 0);
        PlaySequence(index, double(slot.Duration) * (lastPass + 1), lastPass);
    } else {
        const int lastLoop = LastLoop(slot) == kNoLastLoop ? CurrentLoop(slot) : LastLoop(slot);
        RenderTween(slot, double(slot.Duration) * (lastLoop + 1), lastLoop);
        Invoke(slot.Extra->OnUpdate);
    }
    Finish(index, true);  // no-op if a callback on the way already ended it
}

void TweenService::Impl::Finish(uint32_t index, bool runCompletion) {
    TweenSlot& slot = Pool[index];
    if (slot.State != SlotState::Live) return;
    slot.State = SlotState::Done;
    --LiveCount;
    if (slot.Parent == detail::kNoSlot) ++StaleEntries;
    PendingRelease.push_back(index);
    if (slot.IsSequence) {
        // Children belong to the sequence and die with it, without their own completion.
        for (const detail::SequenceItem& item : slot.Extra->Items) {
            if (item.IsCallback()) continue;
            if (TweenSlot* child = Pool.FindLive(item.Child, item.ChildGeneration)) {
                child->State = SlotState::Done;
                --LiveCount;
                PendingRelease.push_back(item.Child);
            }
        }
    }
    if (runCompletion) Invoke(slot.Extra->OnComplete);
}

template <class Select, class KillListed>
int TweenService::Impl::KillSelected(Select select, KillListed killListed) {
    BusyScope busy(*this);
    std::vector<Entry> nested;  // only used when a callback kills from inside a kill
    std::vector<Entry>& list = ScratchInUse ? nested : Scratch;
    const bool ownsScratch = !ScratchInUse;
    ScratchInUse = true;
    list.clear();
    for (uint32_t i = 0; i < Pool.Size(); ++i) {
        const TweenSlot& slot = Pool[i];
        if (slot.State == SlotState::Live && select(slot)) list.push_back({i, slot.Generation});
    }
    killListed(list);
    int killed = 0;
    for (const Entry& e : list) killed += Pool.FindLive(e.Index, e.Generation) == nullptr;
    if (ownsScratch) ScratchInUse = false;
    return killed;
}

int TweenService::Impl::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillSelected([target](const TweenSlot& slot) { return slot.Extra->TargetKey == target; },
                        [this, complete](const std::vector<Entry>& list) {
                            // Sequences first: a child matching the same target then dies with its
                            // sequence.
                            for (const Entry& e : list)
                                if (Pool.FindLive(e.Index, e.Generation) && Pool[e.Index].IsSequence)
                                    Kill(e.Index, complete);
                            for (const Entry& e : list)
                                if (Pool.FindLive(e.Index, e.Generation)) Kill(e.Index, complete);
                        });
}

int TweenService::Impl::KillAll(bool complete) {
    // The roots only: children die with their sequences.
    return KillSelected(
        [](const TweenSlot&) { return true; },
        [this, complete](const std::vector<Entry>& list) {
            for (const Entry& e : list)
                if (Pool.FindLive(e.Index, e.Generation) && Pool[e.Index].Parent == detail::kNoSlot)
                    Kill(e.Index, complete);
        });
}

void TweenService::Impl::FlushReleases() {
    // Freeing destroys callbacks, whose captures may reach back into the service: stay busy meanwhile.
    ++Busy;
    while (!PendingRelease.empty()) {
        const uint32_t index = PendingRelease.back();
        PendingRelease.pop_back();
        Pool.Release(index);
    }
    --Busy;
}

void TweenService::Impl::Compact() {
    std::erase_if(Running, [this](const Entry& e) {
        const TweenSlot* slot = Pool.FindLive(e.Index, e.Generation);
        return !slot || slot->Parent != detail::kNoSlot;
    });
    StaleEntries = 0;
}

}  // namespace Engine
