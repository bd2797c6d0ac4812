#pragma once
// AdPlayer: plays the simulated advertisements, one at a time, on real time (a paused game does
// not stop them). While one plays, Current() says what the renderer should draw over the game (an
// "Advertisement" panel with its placement and seconds left) and the music is paused through
// NvkCore.PauseGameMusicEvent. Owned by PublisherServices; used by NvkRewardedAds and
// NvkInterstitials.

#include <functional>
#include <optional>
#include <string>

#include "engine/time/TimerService.h"

namespace Engine {
class World;
}

namespace Halvex::Publisher {

class NvkCore;

enum class AdKind { Interstitial, Rewarded };

struct ShownAd {
    AdKind Kind = AdKind::Interstitial;
    std::string Placement;
    double SecondsLeft = 0;
};

class AdPlayer {
public:
    // Receives true when the advertisement played to its end, false when it was closed early.
    using OnEnd = std::function<void(bool completed)>;

    AdPlayer(Engine::World& world, NvkCore& core) : _world(world), _core(core) {}
    ~AdPlayer();
    AdPlayer(const AdPlayer&) = delete;
    AdPlayer& operator=(const AdPlayer&) = delete;

    bool IsShowing() const { return _current.has_value(); }
    // What is on screen now, if anything.
    std::optional<ShownAd> Current() const;

    // Starts an advertisement of `seconds` real seconds; `onEnd` runs once when it ends. Refused
    // (returns false, `onEnd` not called) while another one plays.
    bool Play(AdKind kind, std::string placement, double seconds, OnEnd onEnd);
    // The player closes the advertisement now: it ends with completed = false.
    void CloseEarly();

private:
    void End(bool completed);

    Engine::World& _world;
    NvkCore& _core;
    std::optional<ShownAd> _current;
    Engine::TimerHandle _timer;
    OnEnd _onEnd;
};

}  // namespace Halvex::Publisher
