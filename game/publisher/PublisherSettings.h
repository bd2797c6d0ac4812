#pragma once
// PublisherSettings: the switches of the publisher simulation, so tests and players can exercise
// every path (no rewarded advertisement, the player closing one early, billing that fails to
// start, purchases that are declined or fail, advertisements off). Read from "publisher.json" in
// the data folder, then changed by the runner's flags ("RewardedReady=false"). One value per run,
// owned by PublisherServices; the simulation reads it at the moment it decides, so a changed
// switch applies to the next advertisement or purchase.
//
// File format: one JSON object whose members are the field names below, every member optional:
//   { "RewardedReady": false, "PurchaseOutcome": "Cancelled", "BannerHeight": 180,
//     "RemoteValues": { "welcome": "hello" } }

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/publisher/BillerErrors.h"
#include "game/publisher/ConsentType.h"
#include "game/publisher/PurchaseIAPResult.h"

namespace Halvex::Publisher {

struct PublisherSettings {
    static constexpr const char* kFileName = "publisher.json";
    static constexpr double kMaxSeconds = 600;
    static constexpr int kMaxBannerHeight = 1920;

    bool AdsOff = false;               // no advertisement of any kind: nothing ready, no banner
    bool RewardedReady = true;         // a rewarded advertisement can be shown
    bool RewardedClosesEarly = false;  // the player closes it halfway: no reward
    double RewardedSeconds = 3.0;      // real seconds a rewarded advertisement plays
    double InterstitialSeconds = 2.0;  // real seconds an interstitial plays
    int BannerHeight = 150;            // pixels reported while the banner shows
    BillerErrors BillingInitError = BillerErrors::NO_ERROR;
    PurchaseResult PurchaseOutcome = PurchaseResult::Success;  // what the confirm step ends with
    double PurchaseConfirmSeconds = 1.0;                       // real seconds the confirm step waits
    double LocalPrice = 3.49;                                  // the product's price in CurrencyCode
    std::string CurrencyCode = "USD";                          // ISO 4217, three capital letters
    ConsentType Consent = ConsentType::UNKNOWN;                // the consent before the player changes it
    std::string RateUsUrl = "https://play.google.com/store/apps/details?id=com.halvex.liftwell";
    // The publisher's legal pages, opened from the settings popup.
    std::string TermsOfUseUrl = "https://www.halvex.games/legal/terms-of-use";
    std::string PrivacyPolicyUrl = "https://www.halvex.games/legal/privacy-policy";
    bool Offline = false;  // the device has no internet connection (the store cannot be reached)
    std::map<std::string, std::string, std::less<>> RemoteValues;  // the remote text values

    // Reads `file` over the defaults; a missing file gives the defaults. On a bad file returns
    // nullopt with `error` naming the file, the JSON path and the fix.
    static std::optional<PublisherSettings> Load(const std::filesystem::path& file, std::string& error);
    // The same from JSON text; `source` names it in messages.
    static std::optional<PublisherSettings> Parse(std::string_view json, std::string_view source,
                                                  std::string& error);

    // Sets one switch from text ("RewardedSeconds", "0.5"; "RemoteValues.key", "text"). On bad input
    // returns false with `error` saying what is accepted, and changes nothing.
    bool Set(std::string_view name, std::string_view value, std::string& error);
    // Applies one "Name=value" flag.
    bool ApplyFlag(std::string_view assignment, std::string& error);
};

}  // namespace Halvex::Publisher
