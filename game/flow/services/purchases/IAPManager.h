#pragma once
// IAPManager: the purchase catalogue: the game's one product, the removal of advertisements, and
// what the store says about it. Class-wide, as the game names it: the catalogue, OnItemPurchased
// and the billing it listens to live for the run; Reset() puts them back for tests. Initialize()
// is called once at loading with the publisher's services, which must outlive the calls that
// follow (after they are gone, purchases fail with a message instead of crashing).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/flow/services/purchases/IAPItem.h"
#include "game/publisher/BillerErrors.h"
#include "game/publisher/PurchaseIAPResult.h"

namespace Halvex::Publisher {
class PublisherServices;
class NvkBilling;
}  // namespace Halvex::Publisher

namespace Halvex::Core {

class IAPManager {
public:
    IAPManager() = delete;

    static constexpr const char* NoAdsId = "com.halvex.liftwell.noads";

    // A product has just been bought (or restored).
    static Engine::Event<const IAPItem&> OnItemPurchased;

    // Listens to the billing's ready and purchase events. A second call listens to the new services
    // instead.
    static void Initialize(Publisher::PublisherServices& publisher);
    // The first item with that id, or nullptr.
    static IAPItem* GetItem(std::string_view id);
    static const std::vector<IAPItem>& Items() { return _iapItems; }
    // Asks the store to buy `itemId`; `onPurchasedAction` gets the outcome.
    static void PurchaseItem(const std::string& itemId,
                             std::function<void(const Publisher::PurchaseIAPResult&)> onPurchasedAction);
    // Asks the store to restore; restored products arrive as purchases.
    static void RestorePurchases();
    // The display symbol of an ISO 4217 code ("EUR" -> "€"), or the code itself when unknown.
    static std::string GetCurrencySymbol(std::string_view code);
    static const std::map<std::string, std::string, std::less<>>& Currencies();

    // Forgets the services and the listeners and restores the built-in catalogue.
    static void Reset();

private:
    static std::vector<IAPItem> BuiltInItems();
    static Publisher::NvkBilling* Billing();
    static void HandleBillingInit(Publisher::BillerErrors error);
    static void HandleItemPurchased(const Publisher::PurchaseIAPResult& result);

    static std::vector<IAPItem> _iapItems;
    static Publisher::PublisherServices* _publisher;
    static std::weak_ptr<const void> _publisherAlive;
    static Engine::Subscription _billingInitSubscription;
    static Engine::Subscription _itemPurchasedSubscription;
};

}  // namespace Halvex::Core
