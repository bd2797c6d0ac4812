/*
 * Ties one panel's visibility and height to events of the ads manager and the banner service.
 * Injection only stores the services; Start makes the subscriptions, and their lambdas drive the
 * panel through ShowPanel, HidePanel and UpdateAdHeight. Those lambdas hold a bare this, so
 * OnDestroy has to drop the subscriptions before the canvas goes.
 */
#include "game/ui/screens/UIBannersBackgroundCanvas.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/purchases/IAPItem.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIIAPCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIBannersBackgroundCanvas::BindFields(UIBannersBackgroundCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_specialNoAdsPanel", self._specialNoAdsPanel);
    field.Handler("ClickCloseButtonHandler", self, &UIBannersBackgroundCanvas::ClickCloseButtonHandler);
}

void UIBannersBackgroundCanvas::Inject(Engine::Container& c) {
    c.Call(*this, &UIBannersBackgroundCanvas::Construct);
}

void UIBannersBackgroundCanvas::Construct(UIIAPCanvas& uiIAPCanvas, Core::IAdsManager& adsManager,
                                          Publisher::PublisherServices& publisher) {
    _uiIAPCanvas = &uiIAPCanvas;
    _adsManager = &adsManager;
    _publisher = &publisher;
}

void UIBannersBackgroundCanvas::Start() {
    UIBaseCanvas::Start();
    // Construct sets all the services together, so this one check also covers _publisher below.
    if (!_adsManager) return;
    _purchased = Core::IAPManager::OnItemPurchased.Connect([this](const Core::IAPItem& item) {
        if (item.Id == Core::IAPManager::NoAdsId) HidePanel();
    });
    _height =
        _publisher->Banners().OnStatusChangeEvent.Connect([this](int height) { UpdateAdHeight(height); });
    _shown = _adsManager->OnBannerShown.Connect([this] { ShowPanel(); });
    _hidden = _adsManager->OnBannerHidden.Connect([this] { HidePanel(); });
    // A banner that came before this canvas's first frame.
    if (_adsManager->BannerIsActive()) {
        // The height is applied before the panel is shown, so it appears at its right size.
        UpdateAdHeight(_publisher->Banners().Height());
        ShowPanel();
    }
}

void UIBannersBackgroundCanvas::OnDestroy() {
    _purchased.Reset();
    _height.Reset();
    _shown.Reset();
    _hidden.Reset();
}

void UIBannersBackgroundCanvas::ShowPanel() {
    // Both the event and the check in Start can ask for the panel, so Show runs only when it is
    // not displayed yet.
    if (_specialNoAdsPanel && !_specialNoAdsPanel->Displayed) _specialNoAdsPanel->Show();
}

void UIBannersBackgroundCanvas::HidePanel() {
    if (_specialNoAdsPanel && _specialNoAdsPanel->Displayed) _specialNoAdsPanel->Hide();
}

void UIBannersBackgroundCanvas::UpdateAdHeight(int adHeight) {
    if (adHeight == 0) return;
    // Recorded ahead of the panel check, so the height is kept even when there is no panel to
    // resize.
    backgroundLastHeight = adHeight;
    if (!_specialNoAdsPanel || !_specialNoAdsPanel->RectTr()) return;
    Engine::UI::RectTransform& rect = *_specialNoAdsPanel->RectTr();
    // Centred on half its height, the strip backs the banner exactly at the bottom of the screen.
    rect.SetSizeDelta({rect.SizeDelta().x, static_cast<float>(std::max(adHeight, 0))});
    // A banner 100 high gives a strip 100 high at y 50; a negative height gives 0 for both. Width
    // and x stay as they were.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, adHeight > 0 ? adHeight * 0.5f : 0.0f});
}

void UIBannersBackgroundCanvas::ClickCloseButtonHandler() {
    if (_uiIAPCanvas) _uiIAPCanvas->ShowNoAdsPopupUsedButton();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
