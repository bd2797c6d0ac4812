#pragma once
// NvkPrivacySettings: the player's advertising consent. It starts as PublisherSettings.Consent and,
// once the player has used the consent screen, is kept in the simulation's store. The simulated
// consent screen answers at once: personalised and non-personalised ads swap (PA <-> NPA), any
// other answer becomes PA. Owned by PublisherServices; the store is theirs too.

#include <functional>

#include "game/publisher/ConsentType.h"

namespace Engine {
class IKeyValueStore;
}

namespace Halvex::Publisher {

struct PublisherSettings;

class NvkPrivacySettings {
public:
    static constexpr const char* kConsentKey = "consent";

    NvkPrivacySettings(const PublisherSettings& settings, Engine::IKeyValueStore& store)
        : _settings(settings), _store(store) {}

    ConsentType CustomConsentGetConsent() const;
    // Opens the consent screen; `onClosed`, when given, runs once it has closed.
    void ShowPrivacySettings(std::function<void()> onClosed);
    // How many times the consent screen was opened this run.
    int ShownCount() const { return _shown; }

private:
    const PublisherSettings& _settings;
    Engine::IKeyValueStore& _store;
    int _shown = 0;
};

}  // namespace Halvex::Publisher
