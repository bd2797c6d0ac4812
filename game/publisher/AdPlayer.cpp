/*
 * Runs one advertisement from Play to End. Play fills _current, which doubles as the busy flag,
 * then starts the timer and pauses the music; the timer or CloseEarly leads to End, which undoes
 * this and reports the result.
 */
#include "game/publisher/AdPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "game/publisher/NvkCore.h"

namespace Halvex::Publisher {

// The timer's callback captures this, so it must not fire after destruction.
AdPlayer::~AdPlayer() {
    _timer.Cancel();
}

std::optional<ShownAd> AdPlayer::Current() const {
    if (!_current) return std::nullopt;
    ShownAd shown = *_current;
    shown.SecondsLeft = std::max(0.0, _timer.Duration() - _timer.Elapsed());
    return shown;
}

bool AdPlayer::Play(AdKind kind, std::string placement, double seconds, OnEnd onEnd) {
    if (_current) return false;
    _current = ShownAd{kind, std::move(placement), seconds};
    _onEnd = std::move(onEnd);
    _timer = _world.Timers().Register(seconds, [this] { End(true); },
                                      {false, Engine::TimeKind::Real, nullptr, {}});
    _core.PauseGameMusicEvent.Raise(true);
    return true;
}

void AdPlayer::CloseEarly() {
    if (_current) End(false);
}

void AdPlayer::End(bool completed) {
    // Clear first: the callback may start the next advertisement.
    _timer.Cancel();
    _current.reset();
    // Emptied before the call, because a callback that starts another advertisement stores its own
    // _onEnd.
    OnEnd onEnd = std::exchange(_onEnd, nullptr);
    // Raised before the callback, so an advertisement started there pauses the music last.
    _core.PauseGameMusicEvent.Raise(false);
    if (onEnd) onEnd(completed);
}

}  // namespace Halvex::Publisher
