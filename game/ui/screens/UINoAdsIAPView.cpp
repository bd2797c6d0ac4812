/*
 * Sells the no-ads product from a popup. Show fills in the prices, and the buy button either stops
 * at the offline popup or opens one purchase, whose result comes back to OnPurchaseResult. There a
 * success pays coins, is tracked and saved, while the other results leave a message on the card
 * and the offer open. Separately, a subscription held while the view is enabled hides it when the
 * product is reported as purchased, so both paths check Displayed before hiding.
 */
#include "game/ui/screens/UINoAdsIAPView.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPButtonID.h"
#include "game/flow/services/purchases/IAPItem.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/purchases/IAPType.h"
#include "game/flow/storage/DataStorer.h"
#include "game/publisher/PublisherServices.h"
#include "game/publisher/PurchaseIAPResult.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIIAPCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UINoAdsIAPView::BindFields(UINoAdsIAPView& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_oldPrice", self._oldPrice);
    field("_newPrice", self._newPrice);
    field.Optional("_messageText", self._messageText);
    field.Optional("_buyButton", self._buyButton);
    field.Optional("_hideButton", self._hideButton);
    field.Handler("ClickBuyButtonHandler", self, &UINoAdsIAPView::ClickBuyButtonHandler);
    field.Handler("ClickHideButtonHandler", self, &UINoAdsIAPView::ClickHideButtonHandler);
}

void UINoAdsIAPView::Inject(Engine::Container& c) {
    c.Call(*this, &UINoAdsIAPView::Construct);
}

void UINoAdsIAPView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                               Core::IAdsManager& ads, Publisher::PublisherServices& publisher) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
    _publisher = &publisher;
}

void UINoAdsIAPView::Initialize(UIBaseCanvas& canvas) {
    UIPopupView::Initialize(canvas);
    // Stays null under any other canvas; an offline click then ends without a popup, and still
    // without a purchase.
    _iapCanvas = dynamic_cast<UIIAPCanvas*>(&canvas);
}

void UINoAdsIAPView::Show() {
    // Clears the message of an earlier attempt before the card appears.
    Say("");
    UIPopupView::Show();
    // Prices are looked up again at each showing; if the product isn't found, the labels keep the
    // text they had.
    if (const Core::IAPItem* item = Core::IAPManager::GetItem(Core::IAPManager::NoAdsId)) {
        // The old price is computed as twice the item's price: 4.99 is shown as 9.98, followed by
        // the currency symbol. The new price uses the item's ready-made string instead.
        if (_oldPrice)
            _oldPrice->SetText(fmt::format("{:.2f} {}", item->Price * 2,
                                           Core::IAPManager::GetCurrencySymbol(item->ISOCurrencySymbol)));
        if (_newPrice) _newPrice->SetText("ONLY " + item->PriceString);
    }
}

void UINoAdsIAPView::OnEnable() {
    _purchased = Core::IAPManager::OnItemPurchased.Connect([this](const Core::IAPItem& item) {
        // The event covers other products too, hence the id check. It only closes the offer; the
        // coins are paid in OnPurchaseResult.
        if (item.Id == Core::IAPManager::NoAdsId && Displayed) Hide();
    });
}

void UINoAdsIAPView::OnDisable() {
    _purchased.Reset();
}

bool UINoAdsIAPView::IsOffline() {
    // Either sign is enough: the device reports no network, or the publisher settings are switched
    // to offline.
    return GetWorld().GetApplication().InternetReachability() == Engine::Reachability::NotReachable ||
           (_publisher && _publisher->Settings().Offline);
}

void UINoAdsIAPView::ClickBuyButtonHandler() {
    if (_purchasing) return;  // one confirm step at a time
    Say("");
    if (IsOffline()) {
        if (_iapCanvas) _iapCanvas->ShowNoInternetConnectionPopup();
        return;
    }
    // Set only after the offline check, because that early return has no result to clear it and
    // the button would stay dead.
    _purchasing = true;
    Engine::Ref<UINoAdsIAPView> self(this);
    Core::IAPManager::PurchaseItem(Core::IAPManager::NoAdsId,
                                   [self](const Publisher::PurchaseIAPResult& result) {
                                       if (self) self->OnPurchaseResult(result);
                                   });
}

void UINoAdsIAPView::OnPurchaseResult(const Publisher::PurchaseIAPResult& result) {
    // Cleared for every outcome, before the switch, so that the player can try again after a
    // cancelled or failed purchase.
    _purchasing = false;
    switch (result.Result) {
        case Publisher::PurchaseResult::Success:
            // Added on top of the current balance, so 200 becomes 1700. This has to come before
            // the save below, or the coins would not be in it.
            _dataStorer->SetMoney(_dataStorer->Money() + kRewardMoney);
            Core::Analytics::TrackInAppPurchased(Core::IAPType::NoAdsPopup, Core::IAPButtonID::Null,
                                                 _dataStorer->NoAdsDisplayedCount(),
                                                 Core::IAPManager::NoAdsId, _dataStorer->CurrentBasicLevel());
            // Saved before the offer closes: the coins and the purchase survive a quit from here on.
            _gameManager->SaveDataToStore();
            // The purchase event may already have hidden the view by now.
            if (Displayed) Hide();
            break;
        case Publisher::PurchaseResult::Cancelled:
            Engine::Log::Warning("Purchase Cancelled.");
            Say(kCancelled);
            break;
        case Publisher::PurchaseResult::Failed:
            Engine::Log::Error(
                fmt::format("Purchased failed. Error - {}", Publisher::ToString(result.Result)));
            Say(kFailed);
            break;
    }
}

void UINoAdsIAPView::ClickHideButtonHandler() {
    Hide();
}

void UINoAdsIAPView::Say(const std::string& message) {
    if (!_messageText) return;
    _messageText->SetText(message);
    // An empty message switches the text's node off, which is also how Message() knows that there
    // is nothing to report.
    _messageText->GetNode().SetActive(!message.empty());
}

std::string UINoAdsIAPView::Message() const {
    return _messageText && _messageText->GetNode().ActiveSelf() ? _messageText->GetText() : std::string();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
