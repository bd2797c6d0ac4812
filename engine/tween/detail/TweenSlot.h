#pragma once
// TweenSlot: the pooled state of one tween or sequence. Owned by the SlotPool of a TweenService;
// handles name a slot by (index, generation), and the generation changes when the slot is freed.

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/detail/TweenTrack.h"

namespace Engine::detail {

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

enum class SlotState : uint8_t {
    Free,  // in the free list
    Live,  // playing, paused or waiting for its delay
    Done,  // completed or killed; freed at the next safe point (never inside a callback)
};

// One entry on a sequence's timeline: a child tween, or a callback when Child is kNoSlot.
struct SequenceItem {
    float Start = 0;  // when the child starts changing its value (its delay included), or the callback's time
    float End = 0;    // Start + the child's duration times its loops; Start for a callback
    uint32_t Child = kNoSlot;
    uint32_t ChildGeneration = 0;
    std::function<void()> Callback;
    bool Fired = false;  // callback: fired in the current pass of the sequence

    bool IsCallback() const { return Child == kNoSlot; }
};

// The rarely read parts of a slot: the value track, callbacks, target and a sequence's timeline.
struct TweenExtras {
    AnyTrack Value;
    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;
    const Object* TargetKey = nullptr;  // for Kill(target); compared, never dereferenced
    Ref<const Object> Target;

    // Sequences only.
    std::vector<SequenceItem> Items;  // sorted by Start; fixed once the sequence has started
    float LastInsert = 0;             // where Join puts the next tween
    float Position = 0;               // the timeline position last played
    int Pass = 0;                     // the current loop of the sequence
};

// What the frame's sweep over running tweens reads, in one cache line; the rest is in Extra.
struct TweenSlot {
    double Time = 0;               // seconds played after the delay, over all loops
    TweenExtras* Extra = nullptr;  // this slot's own extras, set by the pool once for good
    // The typed track inside Extra->Value, so writing a value needs no look at the variant's tag;
    // a direct float's target.
    void* TrackData = nullptr;
    uint32_t Generation = 1;    // starts at 1 so a default TweenHandle (generation 0) never matches
    uint32_t Parent = kNoSlot;  // the sequence that owns this tween
    float Duration = 0;
    float Delay = 0;
    float DelayElapsed = 0;
    int Loops = 1;  // -1: infinite
    Ease EaseKind = kDefaultEase;
    LoopType Loop = LoopType::Restart;
    TimeKind Clock = TimeKind::Game;
    SlotState State = SlotState::Free;
    TrackKind Kind = TrackKind::None;
    bool IsSequence : 1 = false;
    bool Paused : 1 = false;
    bool Started : 1 = false;        // delay over; a tween has captured its start value
    bool CompletedPass : 1 = false;  // sequence child: its completion ran in the parent's current pass
    bool HasTarget : 1 = false;
    bool HasOnUpdate : 1 = false;  // OnUpdate may be set; false means it is certainly empty
    bool ReadsStart : 1 = false;   // direct float tween: its start is what its target holds then
    float DirectFrom = 0;          // a direct float's ends
    float DirectTo = 0;

    bool Finite() const { return Loops >= 0; }
    bool TargetGone() const { return HasTarget && !Extra->Target; }
};
static_assert(sizeof(TweenSlot) <= 64, "the hot part of a slot fits one cache line");

}  // namespace Engine::detail
