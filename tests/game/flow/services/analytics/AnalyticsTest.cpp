// Analytics events as they reach the publisher's file: every operation's name and parameters in
// order, and the state carried between them (how a level was entered, a revive in a tournament).
#include "game/flow/services/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/flow/services/analytics/NvkAnalyticsHelper.h"
#include "tests/game/publisher/PublisherFixture.h"

namespace {

using namespace Halvex::Core;
using Halvex::Publisher::PublisherSettings;

// Starts the static Analytics on a new publisher for each test and reads back the lines that the
// publisher wrote. AnalyticsLines gives the whole output so far, while NewLines gives only what
// was added since its previous call.
class AnalyticsTest : public LiftwellTests::PublisherFixture {
protected:
    void SetUp() override { Analytics::Initialize(StartPublisher()); }

    // The lines written since the last call, each as compact JSON.
    std::vector<std::string> NewLines() {
        std::vector<std::string> out;
        // The output is read whole each time and _seen marks where the unread part begins. Moving
        // the mark to the end makes a second call in a row return nothing.
        auto lines = AnalyticsLines();
        for (size_t i = _seen; i < lines.size(); ++i) out.push_back(lines[i].dump());
        _seen = lines.size();
        return out;
    }

    // Count of lines already handed out by NewLines; direct calls to AnalyticsLines do not move
    // it.
    size_t _seen = 0;
};

TEST_F(AnalyticsTest, EveryEventIsSentWithItsNameAndParametersInOrder) {
    struct Case {
        std::function<void()> track;
        const char* line;
    };
    const Case cases[] = {
        {[] { Analytics::TrackLevelStarted(4, "default"); },
         R"({"event":"missionStarted","params":{"missionID":5,"missionType":"default","missionName":"level_5","missionStartedType":"new"}})"},
        {[] { Analytics::TrackLevelCompleted(4, 7, "skipped"); },
         R"({"event":"missionComplete","params":{"missionID":5,"missionType":"skipped","missionName":"level_5","missionStartedType":"new","num_of_moves":7}})"},
        {[] { Analytics::TrackLevelFailed(9, 12, "retry"); },
         R"({"event":"missionFailed","params":{"missionID":10,"missionType":"default","missionName":"level_10","missionStartedType":"new","num_of_moves":12}})"},
        {[] { Analytics::TrackOptionalLevelStart(2, 14); },
         R"({"event":"optionalLevelStarted","params":{"lastMissionID":14,"optionalLevelID":3,"optionalLevelName":"gradient_3","optionalLevelType":"bonus"}})"},
        {[] { Analytics::TrackOptionalLevelCompleted(2, 14); },
         R"({"event":"optionalLevelCompleted","params":{"lastMissionID":14,"optionalLevelID":3,"optionalLevelName":"gradient_3","optionalLevelType":"bonus","num_of_moves":-1}})"},
        {[] { Analytics::TrackOptionalLevelFailed(0, 4); },
         R"({"event":"optionalLevelFailed","params":{"lastMissionID":4,"optionalLevelID":1,"optionalLevelName":"gradient_1","optionalLevelType":"bonus","num_of_moves":-1}})"},
        {[] { Analytics::TrackHintUsed(1, "bonus", 4); },
         R"({"event":"hintUsed","params":{"missionID":2,"missionType":"bonus","moves_left":4}})"},
        {[] { Analytics::TrackJoinRaceEvent(); }, R"({"event":"joinRaceEvent","params":{}})"},
        {[] { Analytics::TrackRaceEventFinished(2); },
         R"({"event":"raceEventFinished","params":{"place":2}})"},
        {[] { Analytics::TrackTapTournamentIcon(); }, R"({"event":"tapTournamentIcon","params":{}})"},
        {[] { Analytics::TrackClickNoThanksTournamentButton(); },
         R"({"event":"noThanksTournament","params":{}})"},
        {[] { Analytics::TrackJoinTournamentEvent(11); },
         R"({"event":"joinTournament","params":{"lastMissionID":11}})"},
        {[] { Analytics::TrackTournamentLevelStarted(0); },
         R"({"event":"tournamentLevelStarted","params":{"levelID":1}})"},
        {[] { Analytics::TrackTournamentLevelCompleted(0, 9); },
         R"({"event":"tournamentLevelCompleted","params":{"levelID":1,"revive":false,"stage":1,"num_of_moves":9}})"},
        {[] { Analytics::TrackTournamentLevelFailed(3, 6, "restart"); },
         R"({"event":"tournamentLevelFailed","params":{"levelID":4,"failedType":"restart","revive":false,"stage":1,"num_of_moves":6}})"},
        {[] { Analytics::TrackInAppInfo(IAPType::NoAdsPopup, IAPButtonID::NoAds, 3, 7); },
         R"({"event":"inAppInfo","params":{"type":"noAdsPopup","ButtonID":2,"PopUpID":3,"lastMissionID":8}})"},
        {[] { Analytics::TrackInAppInfo(IAPType::PremiumPopup, IAPButtonID::Null, 0, 0); },
         R"({"event":"inAppInfo","params":{"type":"premiumPopup","ButtonID":0,"PopUpID":0,"lastMissionID":1}})"},
        {[] {
             Analytics::TrackInAppPurchased(IAPType::Store, IAPButtonID::Store, 1,
                                            "com.halvex.liftwell.noads", 20);
         },
         R"({"event":"inAppPurchased","params":{"type":"store","ButtonID":1,"PopUpID":1,"inAppProduct":"com.halvex.liftwell.noads","lastMissionID":21,"purchaseNr":1}})"},
        {[] { Analytics::TrackDuelLevelStarted("new", 5, 30, 12); },
         R"({"event":"PVPLevelStarted","params":{"PVPStartedType":"new","PvPID":5,"lastMissionID":31,"PVPrank":12}})"},
        {[] { Analytics::TrackDuelLevelCompleted(5, 30, 11); },
         R"({"event":"PVPLevelCompleted","params":{"PvPID":5,"lastMissionID":31,"PVPrank":11}})"},
        {[] { Analytics::TrackDuelLevelFailed(6, 11, "giveUp"); },
         R"({"event":"PVPLevelFailed","params":{"PvPID":6,"PVPFailedType":"giveUp","PVPrank":11}})"},
        {[] { Analytics::TrackDuelGiveUp(7, 30); },
         R"({"event":"PVPGiveUp","params":{"PvPID":7,"lastMissionID":31}})"},
    };
    for (const Case& c : cases) {
        c.track();
        EXPECT_EQ(NewLines(), std::vector<std::string>{c.line});
    }
}

// A failure first sends the stored type and then stores its own. Starting from "new", the first
// line says "new" and stores "retry"; the second says "retry" and stores "restart"; the start then
// sends "restart".
TEST_F(AnalyticsTest, TwoFailuresInARowSendTheFirstFailuresTypeWithTheSecond) {
    Analytics::TrackLevelFailed(3, 5, "retry");
    Analytics::TrackLevelFailed(3, 8, "restart");
    Analytics::TrackLevelStarted(3, "default");
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["params"]["missionStartedType"], "new");
    EXPECT_EQ(lines[1]["params"]["missionStartedType"], "retry");
    EXPECT_EQ(lines[2]["params"]["missionStartedType"], "restart")
        << "the next start carries the last failure";
    // Starting a level reads the stored type without clearing it, so it is still there afterwards.
    EXPECT_EQ(Analytics::MissionStartedType(), "restart");
}

// Unlike a start, a completion clears the stored type once it has sent it. The failure stores
// "skip", the completion sends "skip" and goes back to "new", and the next start therefore sends
// "new".
TEST_F(AnalyticsTest, ACompletionSendsHowTheLevelWasEnteredThenStartsAfresh) {
    Analytics::TrackLevelFailed(0, 2, "skip");
    Analytics::TrackLevelCompleted(0, 4, "default");
    Analytics::TrackLevelStarted(1, "default");
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["params"]["missionStartedType"], "skip");
    EXPECT_EQ(lines[2]["params"]["missionStartedType"], "new");
}

// The revive mark is set by TrackUseRevive and survives both a failure and a completion of the
// same level. Starting the next tournament level clears it, so the last completion reports false.
TEST_F(AnalyticsTest, ARevivedTournamentLevelSaysSoUntilTheNextLevelStarts) {
    Analytics::TrackTournamentLevelStarted(2);
    Analytics::TrackUseRevive();
    EXPECT_TRUE(NewLines().size() == 1) << "a revive sends nothing itself";
    Analytics::TrackTournamentLevelFailed(2, 5, "restart");
    Analytics::TrackTournamentLevelCompleted(2, 7);
    Analytics::TrackTournamentLevelStarted(3);
    Analytics::TrackTournamentLevelCompleted(3, 4);
    // This is the full output, including the line NewLines has already returned. The indices
    // therefore run over all five events: start, failure, completion, start, completion.
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["params"]["revive"], true);
    EXPECT_EQ(lines[2]["params"]["revive"], true);
    EXPECT_EQ(lines[4]["params"]["revive"], false);
}

TEST_F(AnalyticsTest, AnOptionalLevelStartIsAlsoWrittenToTheLog) {
    // The capture has to exist before the event is tracked. The logged number counts from 1, like
    // the one sent: index 2 is written as 3.
    Engine::CaptureLog log;
    Analytics::TrackOptionalLevelStart(2, 14);
    EXPECT_TRUE(log.Contains("Optional Level Started : 3"));
}

TEST_F(AnalyticsTest, InitializeStartsTheServicesOnceAndLaterCallsDoNothing) {
    EXPECT_TRUE(Analytics::IsInitialized());
    EXPECT_TRUE(_publisher->Core().IsSetUp());
    // A second publisher that nothing has set up. If the later Initialize had any effect, it would
    // either set this one up or put it in place of the first.
    Halvex::Publisher::PublisherServices other(_world, PublisherSettings{}, {}, IAPManager::NoAdsId);
    Analytics::Initialize(other);
    EXPECT_FALSE(other.Core().IsSetUp());
    EXPECT_EQ(Analytics::Library(), _publisher.get());
}

TEST_F(AnalyticsTest, BeforeInitializeEventsAreDroppedLoudlyButTheStateStillMoves) {
    // SetUp has already initialized Analytics, so the state before loading has to be restored
    // first.
    Analytics::Reset();
    Engine::CaptureLog log;
    Analytics::TrackLevelFailed(0, 3, "retry");
    Analytics::TrackJoinRaceEvent();
    EXPECT_TRUE(AnalyticsLines().empty());
    // One message for each of the two dropped events, so the warning is not limited to the first.
    EXPECT_EQ(log.Count("not sent: call Analytics::Initialize(publisher) at loading"), 2);
    // The failure type is stored although its event was not sent, so an event sent later would
    // still carry it.
    EXPECT_EQ(Analytics::MissionStartedType(), "retry");
}

TEST_F(AnalyticsTest, RemoteTextValuesFallBackToTheDefault) {
    // The value is added after the publisher has started and is still found, so the lookup reads
    // the settings at the time of the call.
    _publisher->Settings().RemoteValues["theme"] = "autumn";
    EXPECT_EQ(NvkAnalyticsHelper::GetStringValue("theme", "plain"), "autumn");
    EXPECT_EQ(NvkAnalyticsHelper::GetStringValue("colour", "plain"), "plain");
    // Without a library even a key that has a remote value gives the caller's default, so asking
    // before Initialize is allowed.
    Analytics::Reset();
    EXPECT_EQ(NvkAnalyticsHelper::GetStringValue("theme", "plain"), "plain");
}

}  // namespace
