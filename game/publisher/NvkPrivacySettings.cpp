/*
 * Reads the consent with a stored answer taking precedence over the configured one, and replaces
 * it when the screen is shown.
 */
#include "game/publisher/NvkPrivacySettings.h"

#include "engine/storage/IKeyValueStore.h"
#include "game/publisher/PublisherSettings.h"

namespace Halvex::Publisher {

ConsentType NvkPrivacySettings::CustomConsentGetConsent() const {
    const int stored = _store.ReadInt(kConsentKey, -1);
    // Relies on UA and UNKNOWN being the lowest and highest enumerators.
    if (stored < static_cast<int>(ConsentType::UA) || stored > static_cast<int>(ConsentType::UNKNOWN))
        return _settings.Consent;
    return static_cast<ConsentType>(stored);
}

void NvkPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    ++_shown;
    const ConsentType next =
        CustomConsentGetConsent() == ConsentType::PA ? ConsentType::NPA : ConsentType::PA;
    // Saved before onClosed, so a callback that asks for the consent gets the new answer.
    _store.WriteInt(kConsentKey, static_cast<int>(next));
    _store.Flush();
    if (onClosed) onClosed();
}

}  // namespace Halvex::Publisher
