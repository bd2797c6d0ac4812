/*
 * Connects the popup's switches and buttons to the player's options and to the services behind
 * them. BindFields ties the asset's widgets and click names to this object, Construct receives the
 * services, and OnEnable copies the stored options onto the switches before it listens to them.
 * From then until OnDisable, a switch change goes to DataStorer, and for sound and music on to the
 * sound manager too.
 */
#include "game/ui/screens/UISettingsView.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UISwitchToggle.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UISettingsView::BindFields(UISettingsView& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_vibrationToggle", self._vibrationToggle);
    field("_sfxToggle", self._sfxToggle);
    field("_musicToggle", self._musicToggle);
    field("_privacySettingsButton", self._privacySettingsButton);
    field("_termsAndPolicyGroup", self._termsAndPolicyGroup);
    field("_restorePurchasesButton", self._restorePurchasesButton);
    // These four buttons may be absent from the asset. The code below does not read their handles,
    // since their clicks arrive through the named handlers.
    field.Optional("_rateUsButton", self._rateUsButton);
    field.Optional("_termsOfUseButton", self._termsOfUseButton);
    field.Optional("_privacyPolicyButton", self._privacyPolicyButton);
    field.Optional("_hideButton", self._hideButton);
    field.Handler("ClickRestorePurchasesButtonHandler", self,
                  &UISettingsView::ClickRestorePurchasesButtonHandler);
    field.Handler("ClickRateUsButtonHandler", self, &UISettingsView::ClickRateUsButtonHandler);
    field.Handler("ClickPrivacySettingsButtonHandler", self,
                  &UISettingsView::ClickPrivacySettingsButtonHandler);
    field.Handler("ClickTermsOfUseButtonHandler", self, &UISettingsView::ClickTermsOfUseButtonHandler);
    field.Handler("ClickPrivacyPolicyButtonHandler", self, &UISettingsView::ClickPrivacyPolicyButtonHandler);
    field.Handler("ClickHideSettingsButtonHandler", self, &UISettingsView::ClickHideSettingsButtonHandler);
}

void UISettingsView::Inject(Engine::Container& c) {
    c.Call(*this, &UISettingsView::Construct);
}

// Storing the services does not repeat OnEnable, so injection has to come before the node is
// activated for the switches to be filled in.
void UISettingsView::Construct(Core::DataStorer& dataStorer, Core::ISoundManager& sound,
                               Core::GameManager& gameManager, Publisher::PublisherServices& publisher) {
    _dataStorer = &dataStorer;
    _soundManager = &sound;
    _gameManager = &gameManager;
    _publisher = &publisher;
}

void UISettingsView::OnEnable() {
    if (!_dataStorer) return;
    // The switches show the stored options, without acting on them.
    for (auto [toggle, on] : {std::pair{_vibrationToggle.Get(), _dataStorer->IsVibrationsOn()},
                              std::pair{_sfxToggle.Get(), _dataStorer->IsSoundOn()},
                              std::pair{_musicToggle.Get(), _dataStorer->IsMusicOn()}}) {
        if (!toggle) continue;
        // The false sets the toggle without announcing a change, so a UISwitchToggle on the same
        // node is told directly to match it.
        toggle->SetIsOn(on, false);
        if (auto* look = toggle->GetNode().GetComponent<UISwitchToggle>()) look->OnSwitch(on);
    }
    // Connected only after the switches are set, so that showing the options cannot write them
    // back. The callbacks capture this, which is why the connections are kept in members that
    // OnDisable resets.
    if (_vibrationToggle)
        _vibration =
            _vibrationToggle->OnValueChanged.Connect([this](bool on) { _dataStorer->SetIsVibrationsOn(on); });
    if (_sfxToggle)
        _sfx = _sfxToggle->OnValueChanged.Connect([this](bool on) {
            // The record keeps the choice, while the sound manager applies it now; one call
            // without the other would let the two disagree.
            _dataStorer->SetIsSoundOn(on);
            _soundManager->SoundOn(on);
        });
    if (_musicToggle)
        _music = _musicToggle->OnValueChanged.Connect([this](bool on) {
            _dataStorer->SetIsMusicOn(on);
            _soundManager->MusicOn(on);
        });
    // One of the two parts shows at a time: consent NPA or PA gives the privacy button, and
    // another value, or no publisher, gives the terms group. It is decided on each enable, so a
    // consent changed in the dialogue takes effect here the next time the popup opens.
    const bool privacy = ShouldShowPrivacySettings();
    if (_privacySettingsButton) _privacySettingsButton->GetNode().SetActive(privacy);
    if (_termsAndPolicyGroup) _termsAndPolicyGroup->GetNode().SetActive(!privacy);
}

void UISettingsView::OnDisable() {
    _vibration.Reset();
    _sfx.Reset();
    _music.Reset();
}

bool UISettingsView::ShouldShowPrivacySettings() const {
    if (!_publisher) return false;
    const Publisher::ConsentType consent = _publisher->PrivacySettings().CustomConsentGetConsent();
    return consent == Publisher::ConsentType::NPA || consent == Publisher::ConsentType::PA;
}

void UISettingsView::ClickRestorePurchasesButtonHandler() {
    // Called on the class and not on an injected service, so there is no pointer to check.
    Core::IAPManager::RestorePurchases();
}

void UISettingsView::ClickRateUsButtonHandler() {
    if (_publisher) _publisher->RateUs().Button();
}

void UISettingsView::ClickPrivacySettingsButtonHandler() {
    if (_publisher) _publisher->PrivacySettings().ShowPrivacySettings({});
}

void UISettingsView::ClickTermsOfUseButtonHandler() {
    if (_publisher) OpenPage(_publisher->Settings().TermsOfUseUrl);
}

void UISettingsView::ClickPrivacyPolicyButtonHandler() {
    if (_publisher) OpenPage(_publisher->Settings().PrivacyPolicyUrl);
}

void UISettingsView::OpenPage(const std::string& url) {
    // The application refuses anything but https and says so in the log.
    GetWorld().GetApplication().OpenUrl(url);
}

void UISettingsView::ClickHideSettingsButtonHandler() {
    // Hide runs even when no game manager was injected, so the popup can still be closed.
    if (_gameManager) _gameManager->SaveDataToStore();
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
