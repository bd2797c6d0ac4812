// Sequences: building the timeline and playing it.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/detail/TweenServiceImpl.h"

namespace Engine {

using detail::SequenceItem;
using detail::SlotState;
using detail::TweenSlot;

namespace {

void InsertSorted(TweenSlot& sequence, SequenceItem item) {
    // After every item with the same start, so equal times keep the order they were added in.
    auto at = std::upper_bound(sequence.Extra->Items.begin(), sequence.Extra->Items.end(), item.Start,
                               [](float start, const SequenceItem& other) { return start < other.Start; });
    sequence.Extra->Items.insert(at, std::move(item));
}

float PassPosition(const TweenSlot& sequence, int pass, double local) {
    const float d = sequence.Duration;
    float f = static_cast<float>(local / d);
    if (sequence.Loop == LoopType::Yoyo && pass % 2 == 1) f = 1.0f - f;
    return d * Evaluate(sequence.EaseKind, f);
}

}  // namespace

// ---- Building ------------------------------------------------------------------------------------

TweenSlot* TweenService::Impl::EditableSequence(const TweenHandle& sequence, const char* operation) {
    TweenSlot* slot = Find(sequence);
    if (!slot || !slot->IsSequence) return nullptr;  // a dead handle does nothing
    if (slot->Started) {
        Log::Warningf(
            "Sequence.{}: ignored, the sequence has already started. Build a sequence completely "
            "before its first update.",
            operation);
        return nullptr;
    }
    return slot;
}

void TweenService::Impl::Insert(const TweenHandle& sequence, float at, const TweenHandle& tween,
                                const char* operation) {
    TweenSlot* seq = EditableSequence(sequence, operation);
    if (!seq) return;
    TweenSlot* child = Find(tween);
    if (!child) {
        Log::Warningf(
            "Sequence.{}: ignored, the tween is not active (completed, killed or from another "
            "TweenService).",
            operation);
        return;
    }
    if (child->IsSequence) {
        Log::Warningf(
            "Sequence.{}: ignored, sequences cannot be nested. Add the inner tweens to the outer "
            "sequence with Insert at the inner sequence's time instead.",
            operation);
        return;
    }
    if (child->Parent != detail::kNoSlot || child->Started) {
        Log::Warningf(
            "Sequence.{}: ignored, the tween is already in a sequence or has already started. Add "
            "a tween to a sequence right after creating it.",
            operation);
        return;
    }
    if (!child->Finite()) child->Loops = 1;  // an endless child would never let the sequence move on
    child->Parent = sequence.Index();
    child->DelayElapsed = 0;
    child->Paused = false;
    ++StaleEntries;  // its Running entry is no longer played on its own

    at = std::max(at, 0.0f);
    SequenceItem item;
    item.Start = at + child->Delay;
    item.End = item.Start + child->Duration * static_cast<float>(child->Loops);
    item.Child = tween.Index();
    item.ChildGeneration = tween.Generation();
    seq->Duration = std::max(seq->Duration, item.End);
    seq->Extra->LastInsert = at;
    InsertSorted(*seq, std::move(item));
}

void TweenService::Impl::InsertCallback(const TweenHandle& sequence, float at, std::function<void()> callback,
                                        const char* operation) {
    TweenSlot* seq = EditableSequence(sequence, operation);
    if (!seq || !callback) return;
    SequenceItem item;
    item.Start = item.End = std::max(at, 0.0f);
    item.Callback = std::move(callback);
    seq->Duration = std::max(seq->Duration, item.Start);  // a callback past the end extends the sequence
    InsertSorted(*seq, std::move(item));
}

void TweenService::Impl::AppendInterval(const TweenHandle& sequence, float seconds) {
    TweenSlot* seq = EditableSequence(sequence, "AppendInterval");
    if (!seq || !(seconds > 0)) return;
    seq->Extra->LastInsert = seq->Duration;
    seq->Duration += seconds;
}

void TweenService::Impl::PrependInterval(const TweenHandle& sequence, float seconds) {
    TweenSlot* seq = EditableSequence(sequence, "PrependInterval");
    if (!seq || !(seconds > 0)) return;
    for (SequenceItem& item : seq->Extra->Items) {
        item.Start += seconds;
        item.End += seconds;
    }
    seq->Extra->LastInsert += seconds;
    seq->Duration += seconds;
}

// ---- Playing -------------------------------------------------------------------------------------

// Contract: plays sequence `index` up to `time` seconds after its delay, pass by pass.
//   A pass is one loop of the timeline. Each pass sweeps the playhead from where it stands to the
//   pass's end; a Restart (or Incremental) pass then rewinds the children to their start before the
//   next pass begins, a Yoyo pass turns round and plays the timeline backwards. `lastPass` is the
//   index of the final pass (kNoLastLoop when looping forever); reaching its end completes the
//   sequence. The sequence's ease maps time within a pass onto the timeline.
void TweenService::Impl::PlaySequence(uint32_t index, double time, int lastPass) {
    TweenSlot& seq = Pool[index];
    if (!seq.Started) {
        seq.Started = true;
        seq.Extra->Pass = 0;
        seq.Extra->Position = 0;
    }
    const double d = seq.Duration;
    if (d <= 0) {  // only callbacks or empty tweens at time 0: all of it happens now
        seq.Time = 0;
        if (!Sweep(index, seq.Extra->Position, 0, true)) return;
        Invoke(seq.Extra->OnUpdate);
        Finish(index, true);
        return;
    }
    const bool finite = lastPass != kNoLastLoop;
    const double end = finite ? d * (lastPass + 1) : HUGE_VAL;
    if (time > end) time = end;
    seq.Time = time;
    while (true) {
        if (seq.Extra->Pass >= lastPass || time < d * (seq.Extra->Pass + 1)) {
            if (!SweepTo(index, std::clamp(time - d * seq.Extra->Pass, 0.0, d))) return;
            break;
        }
        if (!SweepTo(index, d)) return;
        ++seq.Extra->Pass;
        BeginPass(seq);
        if (seq.Loop != LoopType::Yoyo) {
            if (!Sweep(index, seq.Extra->Position, 0, false)) return;
            seq.Extra->Position = 0;
        }
    }
    Invoke(seq.Extra->OnUpdate);
    if (seq.State != SlotState::Live) return;
    if (finite && time >= end) Finish(index, true);
}

bool TweenService::Impl::SweepTo(uint32_t index, double local) {
    TweenSlot& seq = Pool[index];
    const float to = PassPosition(seq, seq.Extra->Pass, local);
    const bool forwardPass = !(seq.Loop == LoopType::Yoyo && seq.Extra->Pass % 2 == 1);
    if (!Sweep(index, seq.Extra->Position, to, forwardPass)) return false;
    seq.Extra->Position = to;
    return true;
}

void TweenService::Impl::BeginPass(TweenSlot& seq) {
    for (SequenceItem& item : seq.Extra->Items) {
        item.Fired = false;
        if (TweenSlot* child = item.IsCallback() ? nullptr : Pool.FindLive(item.Child, item.ChildGeneration))
            child->CompletedPass = false;
    }
}

// Contract: moves the playhead of sequence `index` from timeline position `from` to `to` within one pass.
//   Every child whose span meets [min(from, to), max(from, to)] is played at its clamped local time, in
//   timeline order when moving forward and in reverse order when moving back, so the earliest child
//   wins when several touch one value. A child that has never started is left alone until the
//   playhead reaches its start (that is when it captures its start value). On a forward pass,
//   callbacks fire once when the playhead reaches them and children complete when it passes their end.
//   Returns false if the sequence died in a callback; the caller must then stop.
bool TweenService::Impl::Sweep(uint32_t index, float from, float to, bool forwardPass) {
    TweenSlot& seq = Pool[index];
    const bool forward = to >= from;
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    // Items cannot change once the sequence has started, and a dead sequence is freed only after
    // the outermost call returns, so indexing them across callbacks is safe.
    const size_t n = seq.Extra->Items.size();
    for (size_t k = 0; k < n; ++k) {
        SequenceItem& item = seq.Extra->Items[forward ? k : n - 1 - k];
        if (item.IsCallback()) {
            if (forwardPass && !item.Fired && to >= item.Start) {
                item.Fired = true;
                Invoke(item.Callback);
                if (seq.State != SlotState::Live) return false;
            }
            continue;
        }
        if (hi < item.Start || lo > item.End) continue;
        TweenSlot* child = Pool.FindLive(item.Child, item.ChildGeneration);
        if (!child || (!child->Started && to < item.Start)) continue;
        if (child->TargetGone()) {
            Finish(item.Child, false);  // the rest of the sequence plays on
            continue;
        }
        const double span = double(item.End) - item.Start;
        const double t = std::clamp(double(to) - item.Start, 0.0, span);
        RenderTween(*child, t, child->Loops - 1);
        Invoke(child->Extra->OnUpdate);
        if (seq.State != SlotState::Live) return false;
        if (forwardPass && t >= span && child->State == SlotState::Live && !child->CompletedPass) {
            child->CompletedPass = true;
            Invoke(child->Extra->OnComplete);
            if (seq.State != SlotState::Live) return false;
        }
    }
    return true;
}

}  // namespace Engine
