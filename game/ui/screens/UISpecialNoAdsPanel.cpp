/*
 * Listens for the no-ads purchase while the panel is enabled and hides the panel when it arrives.
 * The close button does not hide anything itself: it asks the purchase canvas for its popup, and
 * the panel goes away only through the purchase event.
 */
#include "game/ui/screens/UISpecialNoAdsPanel.h"

#include "engine/di/Container.h"
#include "game/flow/services/purchases/IAPItem.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIIAPCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UISpecialNoAdsPanel::BindFields(UISpecialNoAdsPanel& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field.Handler("ClickCloseButtonHandler", self, &UISpecialNoAdsPanel::ClickCloseButtonHandler);
}

void UISpecialNoAdsPanel::Inject(Engine::Container& c) {
    c.Call(*this, &UISpecialNoAdsPanel::Construct);
}

void UISpecialNoAdsPanel::Construct(UIIAPCanvas& uiIAPCanvas) {
    _uiIAPCanvas = &uiIAPCanvas;
}

void UISpecialNoAdsPanel::ClickCloseButtonHandler() {
    if (_uiIAPCanvas) _uiIAPCanvas->ShowNoAdsPopupUsedButton();
}

void UISpecialNoAdsPanel::OnEnable() {
    // The handler captures this, so the subscription is held in a member and released in
    // OnDisable. Purchases of other items are ignored, as is one that arrives while the panel
    // isn't displayed.
    _purchased = Core::IAPManager::OnItemPurchased.Connect([this](const Core::IAPItem& item) {
        if (item.Id == Core::IAPManager::NoAdsId && Displayed) Hide();
    });
}

void UISpecialNoAdsPanel::OnDisable() {
    _purchased.Reset();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
