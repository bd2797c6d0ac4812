#pragma once
// NvkRateUs: the rating prompt. Popup() is where the game may offer it (the simulation only counts
// the offers); Button() opens the rating page, PublisherSettings.RateUsUrl, in the system browser.
// Owned by PublisherServices.

namespace Engine {
class World;
}

namespace Halvex::Publisher {

struct PublisherSettings;

class NvkRateUs {
public:
    NvkRateUs(Engine::World& world, const PublisherSettings& settings) : _world(world), _settings(settings) {}

    void Popup() { ++_popups; }
    void Button();
    int PopupCount() const { return _popups; }

private:
    Engine::World& _world;
    const PublisherSettings& _settings;
    int _popups = 0;
};

}  // namespace Halvex::Publisher
