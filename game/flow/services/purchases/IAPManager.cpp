/*
 * Keeps the product catalogue in static state and brings it in line with the publisher's billing.
 * Initialize connects two handlers: the billing's ready event refreshes the items' type, price and
 * status, and a successful purchase marks its item as bought and raises OnItemPurchased. Requests
 * go the other way through Billing(), which yields null before Initialize and once the services
 * are gone.
 */
#include "game/flow/services/purchases/IAPManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/publisher/PublisherServices.h"

namespace Halvex::Core {

using Publisher::BillerErrors;
using Publisher::PurchaseIAPResult;
using Publisher::PurchaseResult;

Engine::Event<const IAPItem&> IAPManager::OnItemPurchased;
std::vector<IAPItem> IAPManager::_iapItems = IAPManager::BuiltInItems();
Publisher::PublisherServices* IAPManager::_publisher = nullptr;
// Watches the services' life without prolonging it; the raw pointer alone cannot show that they
// have been destroyed.
std::weak_ptr<const void> IAPManager::_publisherAlive;
Engine::Subscription IAPManager::_billingInitSubscription;
Engine::Subscription IAPManager::_itemPurchasedSubscription;

std::vector<IAPItem> IAPManager::BuiltInItems() {
    // These values stand until the billing reports ready, and remain if it fails to start. The
    // price text is the one UpdateItem would format from 3.49 and "USD".
    return {IAPItem{NoAdsId, "No Ads", 3.49, "USD", "3.49 $", ItemType::NonConsumable,
                    PurchaseStatus::NotPurchased}};
}

void IAPManager::Initialize(Publisher::PublisherServices& publisher) {
    _publisher = &publisher;
    _publisherAlive = publisher.LifeToken();
    _billingInitSubscription = publisher.Billing().OnBillingInitEvent.Connect(&HandleBillingInit);
    _itemPurchasedSubscription = publisher.Billing().OnItemPurchasedEvent.Connect(&HandleItemPurchased);
}

void IAPManager::Reset() {
    _billingInitSubscription.Reset();
    _itemPurchasedSubscription.Reset();
    _publisher = nullptr;
    _publisherAlive.reset();
    // Replaces the whole list, so pointers obtained earlier from GetItem must not be used after
    // this.
    _iapItems = BuiltInItems();
    OnItemPurchased.Clear();
}

Publisher::NvkBilling* IAPManager::Billing() {
    // The token is tested before the pointer is used, because _publisher stays non-null when the
    // services are destroyed without a Reset.
    if (!_publisher || _publisherAlive.expired()) return nullptr;
    return &_publisher->Billing();
}

IAPItem* IAPManager::GetItem(std::string_view id) {
    for (IAPItem& item : _iapItems)
        if (item.Id == id) return &item;
    return nullptr;
}

void IAPManager::HandleBillingInit(BillerErrors error) {
    if (error != BillerErrors::NO_ERROR) {
        Engine::Log::Error(fmt::format("Billing failed to init. Error = {}", Publisher::ToString(error)));
        // The items keep the price and status they had.
        return;
    }
    Publisher::NvkBilling* billing = Billing();
    if (!billing) return;
    for (IAPItem& item : _iapItems) {
        // The type rests on the subscription info alone: an empty answer makes the item
        // non-consumable.
        const ItemType type =
            billing->GetSubscriptionInfo(item.Id).empty() ? ItemType::NonConsumable : ItemType::Subscription;
        // Asked as the store expects; a consumable would still be shown as a permanent product.
        (void)billing->IsConsumable(item.Id);
        // The status passed is never NA, so it replaces the one held, even from Purchased back to
        // NotPurchased. An empty currency code, by contrast, keeps the old code.
        item.UpdateItem(
            type, billing->GetPriceInLocalCurrency(item.Id), billing->GetISOCurrencySymbol(item.Id),
            billing->IsPurchased(item.Id) ? PurchaseStatus::Purchased : PurchaseStatus::NotPurchased);
    }
}

void IAPManager::HandleItemPurchased(const PurchaseIAPResult& result) {
    // Outcomes other than success leave the catalogue as it was and raise no event.
    if (result.Result != PurchaseResult::Success) return;
    IAPItem* item = GetItem(result.Id);
    // An id outside the catalogue is dropped, since listeners are handed an item and there is none
    // to give.
    if (!item) return;
    // Set before the event, so listeners see the item as already bought.
    item->Status = PurchaseStatus::Purchased;
    OnItemPurchased.Raise(*item);
}

void IAPManager::PurchaseItem(const std::string& itemId,
                              std::function<void(const PurchaseIAPResult&)> onPurchasedAction) {
    Publisher::NvkBilling* billing = Billing();
    if (!billing) {
        Engine::Log::Error(
            fmt::format("IAPManager: cannot buy \"{}\": purchases are not initialised; call "
                        "IAPManager::Initialize(publisher) at loading",
                        itemId));
        // The caller still gets an outcome, here before PurchaseItem returns. The callback is
        // tested first because calling an empty std::function throws.
        if (onPurchasedAction) onPurchasedAction(PurchaseIAPResult{PurchaseResult::Failed, itemId});
        return;
    }
    // The catalogue is not touched here; the item changes when the billing raises
    // OnItemPurchasedEvent and HandleItemPurchased runs.
    billing->PurchaseItem(itemId, std::move(onPurchasedAction));
}

void IAPManager::RestorePurchases() {
    Publisher::NvkBilling* billing = Billing();
    if (!billing) {
        Engine::Log::Error(
            "IAPManager: cannot restore purchases: call IAPManager::Initialize(publisher) at loading");
        return;
    }
    // The callback ignores its flag; products change status only through the purchase event.
    billing->RestorePurchases([](bool) {});
}

std::string IAPManager::GetCurrencySymbol(std::string_view code) {
    const auto& currencies = Currencies();
    // The map's std::less<> lets find take a string_view without building a string. Matching is
    // exact: "EUR" gives "€", while "eur" comes back unchanged.
    auto it = currencies.find(code);
    return it == currencies.end() ? std::string(code) : it->second;
}

const std::map<std::string, std::string, std::less<>>& IAPManager::Currencies() {
    // Built on the first call and kept for the run, so the returned reference stays valid between
    // calls.
    static const std::map<std::string, std::string, std::less<>> currencies = {
        {"AED", "AED"},  {"AFN", "AFN"},  {"ALL", "Lek"},  {"AMD", "AMD"},    {"ARS", "$"},
        {"AUD", "$"},    {"AZN", "man."}, {"BAM", "KM"},   {"BDT", "BDT"},    {"BGN", "лв."},
        {"BHD", "BHD "}, {"BND", "$"},    {"BOB", "$b"},   {"BRL", "R$"},     {"BYR", "р."},
        {"BYN", "р."},   {"BZD", "BZ$"},  {"CAD", "$"},    {"CHF", "fr."},    {"CLP", "$"},
        {"CNY", "¥"},    {"COP", "$"},    {"CRC", "CRC"},  {"CSD", "Din."},   {"CZK", "Kč"},
        {"DKK", "kr."},  {"DOP", "RD$"},  {"DZD", "DZD"},  {"EEK", "kr"},     {"EGP", "EGP"},
        {"ETB", "ETB"},  {"EUR", "€"},    {"GBP", "£"},    {"GEL", "Lari"},   {"GTQ", "Q"},
        {"HKD", "HK$"},  {"HNL", "L."},   {"HRK", "kn"},   {"HUF", "Ft"},     {"IDR", "Rp"},
        {"ILS", "₪"},    {"INR", "रु"},    {"IQD", "IQD"},  {"IRR", "IRR"},    {"ISK", "kr."},
        {"JMD", "J$"},   {"JOD", "JOD"},  {"JPY", "¥"},    {"KES", "S"},      {"KGS", "сом"},
        {"KHR", "KHR"},  {"KRW", "KRW"},  {"KWD", "KWD"},  {"KZT", "Т"},      {"LAK", "LAK"},
        {"LBP", "LBP"},  {"LKR", "LKR"},  {"LTL", "Lt"},   {"LVL", "Ls"},     {"LYD", "LYD"},
        {"MAD", "MAD"},  {"MKD", "ден."}, {"MNT", "MNT"},  {"MOP", "MOP"},    {"MVR", "MVR"},
        {"MXN", "$"},    {"MYR", "RM"},   {"NIO", "N"},    {"NOK", "kr"},     {"NPR", "NPR"},
        {"NZD", "$"},    {"OMR", "OMR"},  {"PAB", "B/."},  {"PEN", "S/."},    {"PHP", "PhP"},
        {"PKR", "Rs"},   {"PLN", "zł"},   {"PYG", "Gs"},   {"QAR", "QAR"},    {"RON", "lei"},
        {"RSD", "Din."}, {"RUB", "р."},   {"RWF", "RWF"},  {"SAR", "SAR"},    {"SEK", "kr"},
        {"SGD", "$"},    {"SYP", "SYP"},  {"THB", "THB"},  {"TJS", "т.р."},   {"TMT", "m."},
        {"TND", "TND"},  {"TRY", "TL"},   {"TTD", "TT$"},  {"TWD", "NT$"},    {"UAH", "₴"},
        {"USD", "$"},    {"UYU", "$U"},   {"UZS", "so'm"}, {"VEF", "Bs. F."}, {"VND", "VND"},
        {"XOF", "XOF"},  {"YER", "YER"},  {"ZAR", "R"},    {"ZWL", "Z$"},
    };
    return currencies;
}

}  // namespace Halvex::Core
