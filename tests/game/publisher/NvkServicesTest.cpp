// The analytics sink, the remote values, privacy consent and the rating prompt of the simulation.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

using namespace Halvex::Publisher;
using nlohmann::ordered_json;

using NvkServicesTest = LiftwellTests::PublisherFixture;

TEST_F(NvkServicesTest, EachEventIsOneJsonLineWithItsParametersInTheOrderGiven) {
    StartPublisher();
    NvkAnalytics& analytics = _publisher->Analytics();
    // One parameter of each kind: text, whole number, truth value and fraction. Each must keep its
    // own JSON type, so 1 and true are written without quotes.
    analytics.LogEvent(4, "inAppInfo",
                       {{"type", std::string("store")}, {"ButtonID", 1}, {"revive", true}, {"ratio", 0.5}});
    analytics.LogEvent(4, "joinRaceEvent", {});
    // The mission number is passed on its own and is written first, as missionID, ahead of the
    // parameters in the list.
    _publisher->GameProgression().FirebaseEvents.MissionStarted(3, {{"missionType", std::string("default")}});

    // Compares the raw bytes, since parsing would hide changes in parameter order, spacing or line
    // ends. An event without parameters still has an empty params object.
    const std::string text = LiftwellTests::ReadBytes(_data / NvkAnalytics::kFileName);
    EXPECT_EQ(text,
              "{\"event\":\"inAppInfo\",\"params\":{\"type\":\"store\",\"ButtonID\":1,\"revive\":true,"
              "\"ratio\":0.5}}\n"
              "{\"event\":\"joinRaceEvent\",\"params\":{}}\n"
              "{\"event\":\"missionStarted\",\"params\":{\"missionID\":3,\"missionType\":\"default\"}}\n");

    // A later run appends to the same file.
    StartPublisher().Analytics().LogEvent(4, "tapTournamentIcon", {});
    // Three lines from the first run and one from the second.
    EXPECT_EQ(AnalyticsLines().size(), 4u);
}

TEST_F(NvkServicesTest, TextThatIsNotUtf8IsReplacedRatherThanLosingTheEvent) {
    // The byte 0xFF can never occur in UTF-8, and the JSON library throws on such text by default.
    // The event must still end up as one line that parses.
    StartPublisher().Analytics().LogEvent(4, "PVPLevelFailed", {{"PVPFailedType", std::string("giv\xffUp")}});
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "PVPLevelFailed");
}

TEST_F(NvkServicesTest, AnUnwritableFileIsReportedOnceAndEventsAreStillCounted) {
    const PublisherSettings settings;  // the analytics keep a reference: it must outlive them
    // The folder is never created, so opening the file for appending fails at every event.
    NvkAnalytics analytics(settings, _data / "missing-folder" / NvkAnalytics::kFileName);
    Engine::CaptureLog log;
    analytics.LogEvent(4, "joinRaceEvent", {});
    analytics.LogEvent(4, "joinRaceEvent", {});
    // Two failed events but one message, so a lasting fault does not flood the log.
    EXPECT_EQ(log.Count("NvkAnalytics: cannot append to"), 1);
    EXPECT_TRUE(log.Contains("check that the data folder exists and is writable", Engine::LogLevel::Error));
    // Counts the calls to LogEvent, whether or not a line reached the disk.
    EXPECT_EQ(analytics.EventCount(), 2);
}

TEST_F(NvkServicesTest, AFullFileMovesToOnePreviousFileAndNoLineIsSplit) {
    const PublisherSettings settings;
    const auto file = _data / NvkAnalytics::kFileName;
    const auto previous = _data / (std::string(NvkAnalytics::kFileName) + NvkAnalytics::kPreviousSuffix);
    // A line such as {"event":"levelEvent","params":{"n":10}} takes 41 bytes with its line end, so
    // at most four of these fit into 200 and the 40 events move the file many times.
    constexpr std::uintmax_t limit = 200;
    // A file left over from earlier runs that is already past the limit moves at the first event.
    LiftwellTests::WriteBytes(file, std::string(300, 'x') + "\n");
    NvkAnalytics analytics(settings, file, limit);
    for (int i = 0; i < 40; ++i) analytics.LogEvent(4, "levelEvent", {{"n", i}});

    ASSERT_TRUE(std::filesystem::exists(previous));
    // Moving again replaces the previous file instead of starting a longer chain, so disk use
    // stays within about two limits.
    EXPECT_FALSE(std::filesystem::exists(previous.string() + ".1"));
    EXPECT_LE(std::filesystem::file_size(file), limit);
    // The leftover of 301 bytes was itself over the limit when it was moved, so this holds only
    // because later moves replaced it.
    EXPECT_LE(std::filesystem::file_size(previous), limit);
    // The two files hold the newest events, whole and in order, ending with the last one.
    std::vector<int> numbers;
    // The previous file is read first because it holds the older events. A split line would fail
    // to parse and fail the test.
    for (const auto& path : {previous, file}) {
        std::istringstream lines(LiftwellTests::ReadBytes(path));
        for (std::string line; std::getline(lines, line);)
            numbers.push_back(ordered_json::parse(line)["params"]["n"]);
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), 39);
    // Numbers rising by exactly one, across the boundary between the files too, show that no event
    // was lost or repeated in a move.
    for (size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
    EXPECT_EQ(analytics.EventCount(), 40);
}

TEST_F(NvkServicesTest, RemoteValuesComeFromTheSwitchesAndAreEmptyWhenUnknown) {
    PublisherSettings settings;
    settings.RemoteValues["theme"] = "autumn";
    StartPublisher(settings);
    EXPECT_EQ(_publisher->Analytics().GetStringValue("theme"), "autumn");
    EXPECT_EQ(_publisher->Analytics().GetStringValue("colour"), "");
}

TEST_F(NvkServicesTest, TheConsentScreenSwapsPersonalisedAdsAndTheAnswerIsKept) {
    struct Case {
        ConsentType initial;
        ConsentType afterScreen;
    };
    // Only PA turns into NPA; each of the other three states turns into PA.
    const Case cases[] = {{ConsentType::UNKNOWN, ConsentType::PA},
                          {ConsentType::PA, ConsentType::NPA},
                          {ConsentType::NPA, ConsentType::PA},
                          {ConsentType::UA, ConsentType::PA}};
    for (const Case& c : cases) {
        // The answer kept from the last case would win over the initial value set below, so the
        // file has to go first.
        std::filesystem::remove(_data / PublisherServices::kStoreFileName);
        PublisherSettings settings;
        settings.Consent = c.initial;
        StartPublisher(settings);
        EXPECT_EQ(_publisher->PrivacySettings().CustomConsentGetConsent(), c.initial);
        int closed = 0;
        _publisher->PrivacySettings().ShowPrivacySettings([&] { ++closed; });
        // The screen closes within the call, so the callback has already run once.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(_publisher->PrivacySettings().ShownCount(), 1);
        EXPECT_EQ(_publisher->PrivacySettings().CustomConsentGetConsent(), c.afterScreen);
        // The settings passed in still hold the initial value, so the result can only come from
        // the stored answer.
        EXPECT_EQ(StartPublisher(settings).PrivacySettings().CustomConsentGetConsent(), c.afterScreen)
            << "kept across a restart";
    }
}

TEST_F(NvkServicesTest, TheRatingButtonOpensTheRatingPageAndPopupsAreCounted) {
    PublisherSettings settings;
    settings.RateUsUrl = "https://example.com/rate-liftwell";
    StartPublisher(settings);
    // A popup is only counted and opens no page; the page opens through Button.
    _publisher->RateUs().Popup();
    EXPECT_EQ(_publisher->RateUs().PopupCount(), 1);
    EXPECT_TRUE(_world.GetApplication().OpenedUrls().empty());
    _publisher->RateUs().Button();
    EXPECT_EQ(_world.GetApplication().OpenedUrls(),
              std::vector<std::string>{"https://example.com/rate-liftwell"});
}

TEST_F(NvkServicesTest, WithoutADataFolderNothingIsWrittenToDisk) {
    // The empty third argument stands for having no data folder. Built directly, since this test
    // needs services that are not tied to the fixture's folder.
    PublisherServices memoryOnly(_world, PublisherSettings{}, {}, Halvex::Core::IAPManager::NoAdsId);
    memoryOnly.Analytics().LogEvent(4, "joinRaceEvent", {});
    // A null callback is accepted, and the answer is still kept in memory for as long as this
    // object lives.
    memoryOnly.PrivacySettings().ShowPrivacySettings(nullptr);
    EXPECT_EQ(memoryOnly.Analytics().EventCount(), 1);
    EXPECT_EQ(memoryOnly.PrivacySettings().CustomConsentGetConsent(), ConsentType::PA);
    EXPECT_TRUE(std::filesystem::is_empty(_data.Path()));
}

}  // namespace
