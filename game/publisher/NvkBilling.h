#pragma once
// NvkBilling: the store, selling the game's one product. It becomes ready on the frame after
// NvkCore::Setup (OnBillingInitEvent: NO_ERROR, or PublisherSettings.BillingInitError). A purchase
// opens a confirm step (Pending(), drawn by the renderer) that ends after
// PublisherSettings.PurchaseConfirmSeconds with PublisherSettings.PurchaseOutcome, or earlier by
// Confirm()/Decline(). Bought products are kept in the simulation's own store, so IsPurchased and
// restores survive restarts. Owned by PublisherServices; the store it writes to is theirs too.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/time/TimerService.h"
#include "game/publisher/BillerErrors.h"
#include "game/publisher/PurchaseIAPResult.h"

namespace Engine {
class World;
class IKeyValueStore;
}  // namespace Engine

namespace Halvex::Publisher {

struct PublisherSettings;

// The open confirm step: what the renderer shows ("Buy <ProductId> for <Price> <CurrencyCode>?").
struct PendingPurchase {
    std::string ProductId;
    double Price = 0;
    std::string CurrencyCode;
    double SecondsLeft = 0;
};

class NvkBilling {
public:
    using OnPurchased = std::function<void(const PurchaseIAPResult&)>;

    NvkBilling(Engine::World& world, const PublisherSettings& settings, Engine::IKeyValueStore& store,
               std::string productId);
    ~NvkBilling();
    NvkBilling(const NvkBilling&) = delete;
    NvkBilling& operator=(const NvkBilling&) = delete;

    // Called by NvkCore::Setup: the store reports ready on the next frame. Later calls do nothing.
    void Initialize();
    // Initialised without an error: purchases and restores are possible.
    bool IsReady() const { return _ready; }

    Engine::Event<BillerErrors> OnBillingInitEvent;
    // Every purchase's outcome (also failures), and each restored product as a Success.
    Engine::Event<const PurchaseIAPResult&> OnItemPurchasedEvent;

    // Opens the confirm step for `itemId`; `onPurchased` gets the outcome once, after
    // OnItemPurchasedEvent. Fails at once when billing is not ready, the product is unknown or a
    // purchase is already open.
    void PurchaseItem(const std::string& itemId, OnPurchased onPurchased);
    // Raises OnItemPurchasedEvent (Success) for every bought product, then onRestored(true); false
    // when billing is not ready.
    void RestorePurchases(std::function<void(bool)> onRestored);

    bool IsPurchased(std::string_view itemId) const;
    double GetPriceInLocalCurrency(std::string_view itemId) const;    // 0 for an unknown product
    std::string GetISOCurrencySymbol(std::string_view itemId) const;  // empty for an unknown product
    std::string GetSubscriptionInfo(std::string_view itemId) const;   // empty: nothing is a subscription
    bool IsConsumable(std::string_view itemId) const;                 // false: the product is permanent

    const std::string& ProductId() const { return _productId; }
    std::optional<PendingPurchase> Pending() const;
    // Ends the open confirm step now with PublisherSettings.PurchaseOutcome / with Cancelled.
    void Confirm();
    void Decline();

    // The store key that marks a product bought.
    static std::string PurchasedKey(std::string_view itemId);

private:
    void Finish(PurchaseResult result);

    Engine::World& _world;
    const PublisherSettings& _settings;
    Engine::IKeyValueStore& _store;
    std::string _productId;
    bool _initStarted = false;
    bool _ready = false;
    Engine::TimerHandle _initTimer;
    std::optional<PendingPurchase> _pending;
    OnPurchased _pendingHandler;
    Engine::TimerHandle _confirmTimer;
};

}  // namespace Halvex::Publisher
