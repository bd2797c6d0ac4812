#pragma once
// NvkCore: the start of the publisher's services and their music-pause signal. Setup() starts them
// once (billing then reports ready on the next frame); advertisements are refused until it ran.
// Owned by PublisherServices.

#include "engine/core/Event.h"

namespace Halvex::Publisher {

class NvkBilling;

class NvkCore {
public:
    explicit NvkCore(NvkBilling& billing) : _billing(billing) {}
    NvkCore(const NvkCore&) = delete;
    NvkCore& operator=(const NvkCore&) = delete;

    // Starts the services; later calls do nothing.
    void Setup();
    bool IsSetUp() const { return _isSetUp; }

    // True when an advertisement starts (the game pauses its music), false when it has ended.
    Engine::Event<bool> PauseGameMusicEvent;

private:
    NvkBilling& _billing;
    bool _isSetUp = false;
};

}  // namespace Halvex::Publisher
