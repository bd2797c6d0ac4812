// The simulation's switches: read from publisher.json over the defaults, changed by flags, and
// refused with the file, the JSON path and the fix when they are wrong.
#include "game/publisher/PublisherSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/storage/TempFolder.h"

namespace {

using namespace Halvex::Publisher;

// Drives the publisher switches through three ways in: Load reads a file by path, Parse takes JSON
// text plus the name to show in messages, and ApplyFlag takes one Name=value text. Each way in
// fills an error string that the caller owns, and its result tests false when the input is
// refused. The refusal tests are tables that look for a fragment of the message, so the rest of
// the wording may change freely. Each table case starts with its own empty error string, so one
// message can't satisfy the next case.
const std::string kFixtures = std::string(LIFTWELL_FIXTURES_DIR) + "/publisher/";

TEST(PublisherSettings, AFileSetsEverySwitchByItsName) {
    std::string error;
    auto s = PublisherSettings::Load(kFixtures + "every_switch.json", error);
    // Stops the test here on failure, because the lines below dereference the result, which holds
    // no settings when loading fails.
    ASSERT_TRUE(s) << error;
    EXPECT_TRUE(s->AdsOff);
    EXPECT_FALSE(s->RewardedReady);
    EXPECT_TRUE(s->RewardedClosesEarly);
    EXPECT_DOUBLE_EQ(s->RewardedSeconds, 0.5);
    // Zero has to come through as a real value; it must not be taken for a switch that was left
    // out.
    EXPECT_DOUBLE_EQ(s->InterstitialSeconds, 0);
    EXPECT_EQ(s->BannerHeight, 180);
    EXPECT_EQ(s->BillingInitError, BillerErrors::NETWORK_ERROR);
    EXPECT_EQ(s->PurchaseOutcome, PurchaseResult::Cancelled);
    EXPECT_DOUBLE_EQ(s->PurchaseConfirmSeconds, 2.5);
    EXPECT_DOUBLE_EQ(s->LocalPrice, 2.99);
    EXPECT_EQ(s->CurrencyCode, "EUR");
    EXPECT_EQ(s->Consent, ConsentType::NPA);
    EXPECT_EQ(s->RateUsUrl, "https://example.com/rate-liftwell");
    EXPECT_EQ(s->RemoteValues.at("theme"), "autumn");
}

// A missing file counts as normal: the new temporary folder holds no settings file, and Load still
// returns settings and leaves the error empty. Only a file that exists but is wrong is refused.
TEST(PublisherSettings, AMissingFileGivesTheDefaults) {
    LiftwellTests::TempFolder folder;
    std::string error;
    auto s = PublisherSettings::Load(folder / PublisherSettings::kFileName, error);
    ASSERT_TRUE(s);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(s->RewardedReady);
    EXPECT_FALSE(s->AdsOff);
    EXPECT_EQ(s->PurchaseOutcome, PurchaseResult::Success);
    EXPECT_EQ(s->BillingInitError, BillerErrors::NO_ERROR);
}

TEST(PublisherSettings, ABadFileIsRefusedNamingWhereAndWhat) {
    struct Case {
        const char* json;
        const char* expected;  // part of the message
    };
    // The first two cases fail on the document as a whole, so their messages carry no JSON path.
    // The later ones name the switch by its path, down to a nested key such as /RemoteValues/a.
    // Matching is exact about case: "success" and "eur" are both refused.
    const Case cases[] = {
        {"{ \"RewardedReady\": ", "publisher.json: not valid JSON"},
        {"[1, 2]", "publisher.json: expected one JSON object"},
        {"{\"RewardReady\": false}", "publisher.json: /RewardReady: unknown switch; the switches are AdsOff"},
        {"{\"RewardedReady\": \"no\"}", "/RewardedReady: expected true or false, found \"no\""},
        {"{\"RewardedSeconds\": -1}", "/RewardedSeconds: expected a number of seconds from 0 to 600"},
        {"{\"BannerHeight\": 1.5}", "/BannerHeight: expected a whole number of pixels"},
        {"{\"BillingInitError\": \"OOPS\"}",
         "/BillingInitError: expected one of NO_ERROR, BILLING_UNAVAILABLE"},
        {"{\"PurchaseOutcome\": \"success\"}",
         "/PurchaseOutcome: expected one of Success, Cancelled, Failed"},
        {"{\"CurrencyCode\": \"eur\"}", "/CurrencyCode: expected an ISO 4217 code"},
        {"{\"RateUsUrl\": \"http://example.com\"}", "/RateUsUrl: expected an https address"},
        {"{\"RemoteValues\": {\"a\": 1}}", "publisher.json: /RemoteValues/a: expected a text, found 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PublisherSettings::Parse(c.json, "publisher.json", error)) << c.json;
        // A bare search result would be misleading, since a match at the very start is position 0;
        // comparing with npos is what tells found from not found.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " gave: " << error;
    }
}

// The flags are applied one after another to the same settings, so the checks at the end also show
// that a later flag leaves the earlier ones in place. "on" is read as true, and
// RemoteValues.greeting adds the key "greeting" with its value kept whole, space included.
TEST(PublisherSettings, FlagsSetSwitchesFromText) {
    PublisherSettings s;
    std::string error;
    for (const char* flag :
         {"RewardedReady=false", "RewardedSeconds=0.25", "BannerHeight=200", "PurchaseOutcome=Failed",
          "BillingInitError=BILLING_UNAVAILABLE", "AdsOff=on", "RemoteValues.greeting=hi there"})
        EXPECT_TRUE(s.ApplyFlag(flag, error)) << flag << ": " << error;
    EXPECT_FALSE(s.RewardedReady);
    EXPECT_DOUBLE_EQ(s.RewardedSeconds, 0.25);
    EXPECT_EQ(s.BannerHeight, 200);
    EXPECT_EQ(s.PurchaseOutcome, PurchaseResult::Failed);
    EXPECT_EQ(s.BillingInitError, BillerErrors::BILLING_UNAVAILABLE);
    EXPECT_TRUE(s.AdsOff);
    EXPECT_EQ(s.RemoteValues.at("greeting"), "hi there");
}

TEST(PublisherSettings, ABadFlagIsRefusedAndChangesNothing) {
    struct Case {
        const char* flag;
        const char* expected;
    };
    // The cases go from a flag without "=" through an unknown name to values of the wrong kind or
    // range. 601 is one past the upper limit of 600 seconds.
    const Case cases[] = {
        {"RewardedReady", "write it as Name=value"},
        {"Rewarded=true", "publisher switch \"Rewarded\" is unknown"},
        {"RewardedSeconds=soon", "publisher switch RewardedSeconds: expected a number, found \"soon\""},
        {"RewardedSeconds=601", "expected a number of seconds from 0 to 600"},
        {"BannerHeight=12.5", "expected a whole number of pixels"},
        {"RewardedReady=maybe", "expected true or false"},
    };
    for (const Case& c : cases) {
        PublisherSettings s;
        std::string error;
        EXPECT_FALSE(s.ApplyFlag(c.flag, error)) << c.flag;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.flag << " gave: " << error;
        // These are the switches the cases aim at. They are compared with freshly built settings,
        // so a change of default for the two numbers needs no edit here, whereas a change to
        // RewardedReady's default does.
        EXPECT_TRUE(s.RewardedReady);
        EXPECT_DOUBLE_EQ(s.RewardedSeconds, PublisherSettings{}.RewardedSeconds);
        EXPECT_EQ(s.BannerHeight, PublisherSettings{}.BannerHeight);
    }
}

}  // namespace
