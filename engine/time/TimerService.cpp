/*
 * Keeps each timer's state in a shared object held by both the service and its handles. Handles
 * only set flags or read values; Update acts on those flags, advances time, runs callbacks and
 * finally drops finished timers. A handle can therefore still be queried after the service has let
 * its timer go.
 */
#include "engine/time/TimerService.h"

#include <algorithm>

namespace Engine {

void TimerHandle::Cancel() {
    if (_state) _state->cancelled = true;
}
void TimerHandle::Pause() {
    if (_state) _state->paused = true;
}
void TimerHandle::Resume() {
    if (_state) _state->paused = false;
}
bool TimerHandle::IsDone() const {
    // A repeating timer never sets done, so for it this turns true only through cancellation.
    return !_state || _state->done || _state->cancelled;
}
bool TimerHandle::IsCancelled() const {
    return _state && _state->cancelled;
}
bool TimerHandle::IsPaused() const {
    return _state && _state->paused;
}
double TimerHandle::Elapsed() const {
    return _state ? _state->elapsed : 0;
}
double TimerHandle::Duration() const {
    return _state ? _state->duration : 0;
}

TimerHandle TimerService::Register(double seconds, std::function<void()> onComplete, TimerOptions options) {
    auto s = std::make_shared<TimerHandle::State>();
    s->duration = seconds < 0 ? 0 : seconds;
    s->looped = options.Looped;
    s->kind = options.Kind;
    if (options.Owner) {
        s->owner = Ref<Object>(options.Owner);
        // Remembered separately because an empty owner reference alone could mean either "never
        // had one" or "has died".
        s->hasOwner = true;
    }
    s->onComplete = std::move(onComplete);
    s->onUpdate = std::move(options.OnUpdate);
    _timers.push_back(s);
    return TimerHandle(std::move(s));
}

void TimerService::Update(const Time& time) {
    // Timers registered by a callback start on the next update.
    size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        auto s = _timers[i];  // keep alive: a callback may cancel or drop its handle
        if (s->cancelled || s->done) continue;
        // Checked before the pause test, so a paused timer is also cancelled once its owner is
        // gone.
        if (s->hasOwner && !s->owner) {
            s->cancelled = true;
            continue;
        }
        if (s->paused) continue;
        s->elapsed += time.Delta(s->kind);
        if (s->onUpdate) s->onUpdate(s->elapsed);
        if (s->elapsed < s->duration) continue;
        if (s->looped) {
            // A 1 s timer reaching 1.25 s continues from 0.25 s. It fires at most once per update:
            // at 2.5 s it keeps 1.5 s and fires again on the next unpaused update.
            s->elapsed = s->duration > 0 ? s->elapsed - s->duration : 0;
        } else {
            // Set before onComplete runs, so a callback that asks its handle already sees IsDone()
            // as true.
            s->done = true;
        }
        if (s->onComplete) s->onComplete();
    }
    std::erase_if(_timers, [](auto& s) { return s->cancelled || s->done; });
}

void TimerService::CancelAll() {
    for (auto& s : _timers) s->cancelled = true;
    _timers.clear();
}

int TimerService::ActiveCount() const {
    int n = 0;
    for (auto& s : _timers) n += !(s->cancelled || s->done);
    return n;
}

}  // namespace Engine
