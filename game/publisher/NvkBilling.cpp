/*
 * Runs a simulated one-product store on two real-time timers, one for start-up and one for the
 * purchase confirmation. Control goes from Initialize, whose timer sets _ready, to PurchaseItem,
 * which fills _pending and arms the second timer, and then to Finish, reached from that timer,
 * Confirm or Decline. Finish dereferences _pending, so it may run only while a confirmation is
 * open. Ownership is not cached in a member: it is read from the key-value store on each query.
 */
#include "game/publisher/NvkBilling.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/publisher/PublisherSettings.h"

namespace Halvex::Publisher {

NvkBilling::NvkBilling(Engine::World& world, const PublisherSettings& settings, Engine::IKeyValueStore& store,
                       std::string productId)
    : _world(world), _settings(settings), _store(store), _productId(std::move(productId)) {}

NvkBilling::~NvkBilling() {
    // Both callbacks capture this, so a timer left running would call into a destroyed object.
    _initTimer.Cancel();
    _confirmTimer.Cancel();
}

std::string NvkBilling::PurchasedKey(std::string_view itemId) {
    return "purchased:" + std::string(itemId);
}

void NvkBilling::Initialize() {
    if (_initStarted) return;
    _initStarted = true;
    // The zero-delay timer keeps the event out of this call, so code that subscribes right after
    // Setup still hears it.
    _initTimer = _world.Timers().Register(0,
                                          [this] {
                                              const BillerErrors error = _settings.BillingInitError;
                                              // Set before the event, so a listener can start a
                                              // purchase from inside it.
                                              _ready = error == BillerErrors::NO_ERROR;
                                              OnBillingInitEvent.Raise(error);
                                          },
                                          {false, Engine::TimeKind::Real, nullptr, {}});
}

void NvkBilling::PurchaseItem(const std::string& itemId, OnPurchased onPurchased) {
    // Touches neither _pending nor its handler, so refusing a second purchase leaves the first one
    // open.
    auto refuse = [&](std::string_view why) {
        Engine::Log::Warningf("NvkBilling: purchase of \"{}\" failed: {}", itemId, why);
        PurchaseIAPResult result{PurchaseResult::Failed, itemId};
        OnItemPurchasedEvent.Raise(result);
        if (onPurchased) onPurchased(result);
    };
    if (!_ready) return refuse("billing is not ready (NvkCore::Setup starts it; it may have failed to init)");
    if (itemId != _productId) return refuse("unknown product; this store sells \"" + _productId + "\"");
    if (_pending) return refuse("another purchase is waiting for its confirmation");
    // Price and currency are copied, so changing the settings now does not alter the open offer;
    // the outcome is read only when the step ends.
    _pending = PendingPurchase{itemId, _settings.LocalPrice, _settings.CurrencyCode,
                               _settings.PurchaseConfirmSeconds};
    _pendingHandler = std::move(onPurchased);
    _confirmTimer = _world.Timers().Register(_settings.PurchaseConfirmSeconds,
                                             [this] { Finish(_settings.PurchaseOutcome); },
                                             {false, Engine::TimeKind::Real, nullptr, {}});
}

std::optional<PendingPurchase> NvkBilling::Pending() const {
    if (!_pending) return std::nullopt;
    PendingPurchase shown = *_pending;
    // With a 3 second step and 1.2 seconds elapsed this shows 1.8; the clamp keeps an overrun from
    // showing as negative.
    shown.SecondsLeft = std::max(0.0, _confirmTimer.Duration() - _confirmTimer.Elapsed());
    return shown;
}

void NvkBilling::Confirm() {
    if (_pending) Finish(_settings.PurchaseOutcome);
}

void NvkBilling::Decline() {
    if (_pending) Finish(PurchaseResult::Cancelled);
}

void NvkBilling::Finish(PurchaseResult outcome) {
    // Stops the timer from ending the same purchase again after Confirm or Decline.
    _confirmTimer.Cancel();
    PurchaseIAPResult result{outcome, _pending->ProductId};
    // The purchase and its handler are cleared before anyone is told, so a listener may open the
    // next purchase without being refused or having its handler overwritten.
    _pending.reset();
    OnPurchased handler = std::exchange(_pendingHandler, nullptr);
    if (outcome == PurchaseResult::Success) {
        // Kept before anyone hears of it, so a restart cannot lose a paid product.
        _store.WriteInt(PurchasedKey(result.Id), 1);
        _store.Flush();
    }
    OnItemPurchasedEvent.Raise(result);
    if (handler) handler(result);
}

void NvkBilling::RestorePurchases(std::function<void(bool)> onRestored) {
    if (!_ready) {
        Engine::Log::Warning("NvkBilling: nothing restored: billing is not ready");
        if (onRestored) onRestored(false);
        return;
    }
    if (IsPurchased(_productId))
        OnItemPurchasedEvent.Raise(PurchaseIAPResult{PurchaseResult::Success, _productId});
    if (onRestored) onRestored(true);
}

bool NvkBilling::IsPurchased(std::string_view itemId) const {
    return itemId == _productId && _store.ReadInt(PurchasedKey(itemId), 0) == 1;
}

double NvkBilling::GetPriceInLocalCurrency(std::string_view itemId) const {
    return itemId == _productId ? _settings.LocalPrice : 0;
}

std::string NvkBilling::GetISOCurrencySymbol(std::string_view itemId) const {
    return itemId == _productId ? _settings.CurrencyCode : std::string();
}

std::string NvkBilling::GetSubscriptionInfo(std::string_view) const {
    return {};
}

bool NvkBilling::IsConsumable(std::string_view) const {
    return false;
}

}  // namespace Halvex::Publisher
