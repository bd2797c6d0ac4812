#pragma once
// UISettingsView: the settings popup: vibration, sound and music switches (written to the player's
// options at once and applied to the sound), purchase restoring, the rating page, and either the
// privacy-settings dialogue (when the player has given an advertising consent) or the terms-of-use
// and privacy-policy pages, opened in the system browser. Closing it saves every record. It sets
// itself up each time its node becomes active. A component on the popup's node, owned by that node;
// the toggles are weak handles, the services belong to the scopes.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/framework/UIPopupView.h"

namespace Engine {
class Container;
namespace UI {
class RectTransform;
class Toggle;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class GameManager;
class ISoundManager;
}  // namespace Halvex::Core

namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UISettingsView : public UIPopupView {
public:
    static void BindFields(UISettingsView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::ISoundManager& sound, Core::GameManager& gameManager,
                   Publisher::PublisherServices& publisher);

    void ClickRestorePurchasesButtonHandler();
    void ClickRateUsButtonHandler();
    void ClickPrivacySettingsButtonHandler();
    void ClickTermsOfUseButtonHandler();
    void ClickPrivacyPolicyButtonHandler();
    void ClickHideSettingsButtonHandler();
    // The player has given a consent (personalised or not), which the privacy dialogue can change.
    bool ShouldShowPrivacySettings() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenPage(const std::string& url);

    Engine::Ref<Engine::UI::Toggle> _vibrationToggle;
    Engine::Ref<Engine::UI::Toggle> _sfxToggle;
    Engine::Ref<Engine::UI::Toggle> _musicToggle;
    Engine::Ref<UIButton> _privacySettingsButton;
    Engine::Ref<Engine::UI::RectTransform> _termsAndPolicyGroup;
    Engine::Ref<UIButton> _restorePurchasesButton;
    // Bound in the asset to their handlers; named here so tools can reach them.
    Engine::Ref<UIButton> _rateUsButton;
    Engine::Ref<UIButton> _termsOfUseButton;
    Engine::Ref<UIButton> _privacyPolicyButton;
    Engine::Ref<UIButton> _hideButton;

    Core::DataStorer* _dataStorer = nullptr;
    Core::ISoundManager* _soundManager = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Publisher::PublisherServices* _publisher = nullptr;
    Engine::Subscription _vibration, _sfx, _music;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
