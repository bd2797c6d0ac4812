/*
 * Turns calls on a handle into reads and edits of one pooled slot. The slot is looked up again on
 * each call, through Live or inside the service's Impl, so a stale handle gives a neutral value or
 * returns itself and call chains keep working. Tween setters write to the slot directly. The
 * sequence builders work out a timeline position and leave the checks to Impl, which refuses edits
 * once the sequence has started.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/detail/TweenServiceImpl.h"

namespace Engine {

using detail::TweenSlot;

namespace {

TweenSlot* Live(TweenService* service, const TweenHandle& h) {
    return service ? service->GetImpl().Find(h) : nullptr;
}

// Timing of a tween inside a sequence is fixed by the sequence's timeline.
bool WarnIfSequenced(const TweenSlot& slot, const char* setter) {
    // Impl::Insert has already turned the child's delay and loops into fixed times: a 1 s tween
    // with delay 0.5 and 2 loops, inserted at 2, spans 2.5 to 4.5. A later change would no longer
    // match that span.
    if (slot.Parent == detail::kNoSlot) return false;
    Log::Warningf(
        "Tween.{}: ignored, the tween is inside a sequence. Set it before adding the tween to "
        "the sequence.",
        setter);
    return true;
}

}  // namespace

bool TweenHandle::IsActive() const {
    return Live(_service, *this) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenSlot* slot = Live(_service, *this);
    if (!slot || slot->Paused) return false;
    if (slot->Parent == detail::kNoSlot) return true;
    return !_service->GetImpl().Pool[slot->Parent].Paused;  // a child plays while its sequence does
}

void TweenHandle::Kill(bool complete) {
    if (!Live(_service, *this)) return;
    TweenService::Impl& impl = _service->GetImpl();
    TweenService::Impl::BusyScope busy(impl);
    impl.Kill(_index, complete);
}

// A child is left alone: Insert cleared its flag, and pausing is up to the sequence.
void TweenHandle::Pause() {
    if (TweenSlot* slot = Live(_service, *this); slot && slot->Parent == detail::kNoSlot) slot->Paused = true;
}

void TweenHandle::Play() {
    if (TweenSlot* slot = Live(_service, *this)) slot->Paused = false;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenSlot* slot = Live(_service, *this)) slot->EaseKind = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    TweenSlot* slot = Live(_service, *this);
    // Started is tested first, so a child that has already started is ignored without the warning.
    if (!slot || slot->Started || WarnIfSequenced(*slot, "SetDelay")) return *this;  // too late once started
    slot->Delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    TweenSlot* slot = Live(_service, *this);
    if (!slot || WarnIfSequenced(*slot, "SetLoops")) return *this;
    // -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
    slot->Loops = loops < 0 ? -1 : std::max(loops, 1);
    slot->Loop = type;
    return *this;
}

TweenHandle& TweenHandle::SetTimeKind(TimeKind kind) {
    if (TweenSlot* slot = Live(_service, *this)) slot->Clock = kind;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (TweenSlot* slot = Live(_service, *this)) TweenService::Impl::SetTarget(*slot, target);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenSlot* slot = Live(_service, *this)) {
        // Never cleared here: a callback that clears itself while running is put back afterwards.
        if (callback) slot->HasOnUpdate = true;
        slot->Extra->OnUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenSlot* slot = Live(_service, *this)) slot->Extra->OnComplete = std::move(callback);
    return *this;
}

float TweenHandle::Duration() const {
    const TweenSlot* slot = Live(_service, *this);
    return slot ? slot->Duration : 0.0f;
}

float TweenHandle::Elapsed() const {
    const TweenSlot* slot = Live(_service, *this);
    if (!slot || slot->Duration <= 0) return 0.0f;
    const int loop = CompletedLoops();
    // Time runs on across loops: with Duration 2 and Time 5, loop 2 gives 1. The cap matters for a
    // sequence catching up: PlaySequence sets Time before it advances Pass, so a callback in pass
    // 0 would otherwise read 5 instead of 2.
    return static_cast<float>(std::min(slot->Time - double(slot->Duration) * loop, double(slot->Duration)));
}

int TweenHandle::CompletedLoops() const {
    const TweenSlot* slot = Live(_service, *this);
    if (!slot) return 0;
    // Pass stops at the last index, so a sequence of 3 loops still reports 2 at its end.
    if (slot->IsSequence) return slot->Extra->Pass;
    const int loop = TweenService::Impl::CurrentLoop(*slot);
    return slot->Finite() ? std::min(loop, slot->Loops) : loop;
}

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
    if (TweenSlot* seq = Live(_service, *this))
        _service->GetImpl().Insert(*this, seq->Duration, tween, "Append");
    return *this;
}

// LastInsert is the position before the child's own delay. AppendInterval moves it too, so a Join
// after an interval starts where that interval starts.
SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
    if (TweenSlot* seq = Live(_service, *this))
        _service->GetImpl().Insert(*this, seq->Extra->LastInsert, tween, "Join");
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, TweenHandle tween) {
    if (_service) _service->GetImpl().Insert(*this, atSeconds, tween, "Insert");
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (_service) _service->GetImpl().AppendInterval(*this, seconds);
    return *this;
}

// Items and LastInsert shift together, so a later Join still lines up with the same tween.
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (_service) _service->GetImpl().PrependInterval(*this, seconds);
    return *this;
}

// Leaves LastInsert alone, so a Join after this still pairs with the last tween.
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (TweenSlot* seq = Live(_service, *this))
        _service->GetImpl().InsertCallback(*this, seq->Duration, std::move(callback), "AppendCallback");
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (_service) _service->GetImpl().InsertCallback(*this, atSeconds, std::move(callback), "InsertCallback");
    return *this;
}

}  // namespace Engine
