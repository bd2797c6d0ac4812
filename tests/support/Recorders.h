/*
 * Stands in for the sound, ad, effect and badge services, so a test can run the board and then
 * read what it asked for. The logs are public vectors in call order, and the recorders don't clear
 * them, so counts add up over a test. Requests are answered within the call itself: no ad, clip or
 * delay has to be waited for.
 */
#pragma once
// Recording doubles of the services the board calls, for tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/core/board/ILockedElevatorPlaceCanvasFactory.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/effects/IEffectPool.h"
#include "game/flow/services/sound/ISoundManager.h"

namespace Liftwell::Testing {

class RecordingSound : public Halvex::Core::ISoundManager {
public:
    std::vector<std::string> Played;
    bool Muted = false;
    // Logged even while Muted, so Count tells what was asked for, not what would be heard.
    void PlaySound(const std::string& name, bool) override { Played.push_back(name); }
    void StopSound(const std::string&) override {}
    const std::shared_ptr<Engine::AudioClip>& GetClip(const std::string& name) override {
        // The returned reference is to _clip itself, so the next GetClip changes what an earlier
        // caller sees through it; copy the shared_ptr to keep a clip.
        _clip = std::make_shared<Engine::AudioClip>();
        _clip->Name = name;
        return _clip;
    }
    void MusicOn(bool) override {}
    void PlayMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void SoundOn(bool on) override { Muted = !on; }
    bool IsMute() const override { return Muted; }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& p : Played) n += p == name;
        return n;
    }

private:
    std::shared_ptr<Engine::AudioClip> _clip;  // the last one handed out
};

class RecordingAds : public Halvex::Core::IAdsManager {
public:
    std::vector<std::string> Interstitials;
    bool InterstitialAvailable() const override { return true; }
    void ShowInterstitial(const std::string& placement, std::function<void()> callback) override {
        Interstitials.push_back(placement);
        // Runs before ShowInterstitial returns. Calling an empty std::function would throw, hence
        // the check.
        if (callback) callback();
    }
    bool RewardedAvailable() const override { return true; }
    void ShowRewarded(const std::string&, std::function<void(bool)> callback) override {
        // Passes true at once, so a test can't reach the caller's false branch through this
        // double; the placement isn't logged.
        if (callback) callback(true);
    }
    bool BannerIsActive() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    double GetLastShowRVTime() const override { return 0; }
    bool IsNoAds() const override { return false; }
};

// Hands out plain nodes and records which effects were asked for.
class RecordingEffects : public Halvex::Core::IEffectPool {
public:
    explicit RecordingEffects(Engine::World& world) : _world(world) {}
    std::vector<std::string> Requested;
    Engine::Node* Get(const std::string& effect, const glm::vec3& position, const glm::quat&,
                      Engine::Node* parent) override;
    void Release(Engine::Node& instance) override { instance.Destroy(); }
    // The delay is ignored: Destroy is called without any world time passing.
    void ReleaseAfter(Engine::Node& instance, double) override { instance.Destroy(); }

private:
    Engine::World& _world;
};

class RecordingBadges : public Halvex::Core::ILockedElevatorPlaceCanvasFactory {
public:
    // Borrowed pointers, one for each Create call, usable only while the places stay where they
    // were in memory.
    std::vector<Halvex::Core::CharacterPlace*> Places;
    Engine::Node& Create(Engine::Node& elevatorNode, Halvex::Core::CharacterPlace& place) override {
        Places.push_back(&place);
        return elevatorNode.AddChild("LockBadge");
    }
};

}  // namespace Liftwell::Testing
