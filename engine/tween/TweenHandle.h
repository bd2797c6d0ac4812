#pragma once
// TweenHandle: a small copyable id of one tween or sequence in a TweenService. It reads as inactive
// once the tween has completed or been killed, and its setters then do nothing. It owns nothing.

#include <cstdint>
#include <functional>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Object;
class TweenService;

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenService* service, uint32_t index, uint32_t generation)
        : _service(service), _index(index), _generation(generation) {}

    bool IsActive() const;   // neither completed nor killed
    bool IsPlaying() const;  // active and not paused
    // Stops the tween. With complete, it jumps to its end (the end of its last loop; of the current
    // loop when it loops forever) and runs its completion first.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // loops: -1 for infinite; 1 plays once. Yoyo plays every other loop backwards; Incremental adds
    // (to - from) on each loop (rotations restart instead; so do sequences).
    // SetDelay has no effect once the delay is over. Inside a sequence, delay and loops are fixed
    // when the tween is added, and the sequence's clock and Pause/Play apply.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetTimeKind(TimeKind kind);
    // The tween dies (without completing) when the target dies; Kill(target) finds it.
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    float Duration() const;  // one loop, without delay
    float Elapsed() const;   // within the current loop
    int CompletedLoops() const;

    bool operator==(const TweenHandle& o) const {
        return _service == o._service && _index == o._index && _generation == o._generation;
    }
    uint32_t Index() const { return _index; }
    uint32_t Generation() const { return _generation; }
    TweenService* Service() const { return _service; }

protected:
    TweenService* _service = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

// A sequence: tweens and callbacks on one timeline. Tweens added to a sequence belong to it and are
// no longer updated on their own; they die with it. Rules:
//  - add fresh tweens only (not started, not in another sequence, not sequences: no nesting), and
//    build the whole sequence before its first update; anything else is refused with a warning;
//  - a child's own delay is part of its slot; it captures its start value when the timeline reaches it;
//    an endless child is played once;
//  - a callback fires once per loop when the timeline reaches its time (time 0 included); Yoyo loops
//    that play backwards fire none; Kill(true) plays the rest at once, so each one not reached yet fires;
//  - SetEase maps the whole timeline (default Linear), SetDelay delays the start, Duration() is one loop;
//  - a child whose target dies stops; the rest of the sequence plays on.
class SequenceHandle : public TweenHandle {
public:
    using TweenHandle::TweenHandle;
    SequenceHandle& Append(TweenHandle tween);
    SequenceHandle& Join(TweenHandle tween);  // at the start of the last appended tween
    SequenceHandle& Insert(float atSeconds, TweenHandle tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace Engine
