/*
 * Switches the purchase layer's node on and off and opens its two popups. Both public ways to the
 * offer meet in one private method and differ only in the button id they report, so the count kept
 * in DataStorer covers taps and automatic offers together. Construct has to run before the offer
 * can open, while the connection popup needs only its bound field.
 */
#include "game/ui/screens/UIIAPCanvas.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPButtonID.h"
#include "game/flow/services/purchases/IAPType.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UINoAdsIAPView.h"
#include "game/ui/screens/UINoInternetConnectionPopup.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIIAPCanvas::BindFields(UIIAPCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_noAdsIAPView", self._noAdsIAPView);
    field("_noInternetConnectionPopup", self._noInternetConnectionPopup);
}

void UIIAPCanvas::Inject(Engine::Container& c) {
    c.Call(*this, &UIIAPCanvas::Construct);
}

void UIIAPCanvas::Construct(Core::IAdsManager& ads, Core::DataStorer& dataStorer) {
    _adsManager = &ads;
    _dataStorer = &dataStorer;
}

void UIIAPCanvas::Show() {
    GetNode().SetActive(true);
    // Without an injected ads service the layer still becomes active, just with no banner request.
    if (_adsManager && !_adsManager->IsNoAds()) _adsManager->ShowBanner();
}

void UIIAPCanvas::Hide() {
    GetNode().SetActive(false);
}

void UIIAPCanvas::ShowNoAdsPopupUsedButton() {
    ShowNoAdsPopup(Core::IAPButtonID::NoAds);
}

void UIIAPCanvas::ShowNoAdsPopupAutoOffer() {
    ShowNoAdsPopup(Core::IAPButtonID::Null);
}

void UIIAPCanvas::ShowNoAdsPopup(Core::IAPButtonID button) {
    if (!_noAdsIAPView || !_dataStorer) return;
    _noAdsIAPView->Show();
    // The count is reported before it is raised: with 4 stored, the event carries 4 and the record
    // then becomes 5.
    Core::Analytics::TrackInAppInfo(Core::IAPType::NoAdsPopup, button, _dataStorer->NoAdsDisplayedCount(),
                                    _dataStorer->CurrentBasicLevel());
    _dataStorer->SetNoAdsDisplayedCount(_dataStorer->NoAdsDisplayedCount() + 1);
}

void UIIAPCanvas::ShowNoInternetConnectionPopup() {
    if (_noInternetConnectionPopup) _noInternetConnectionPopup->Show();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
