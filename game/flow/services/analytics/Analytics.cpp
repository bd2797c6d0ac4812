/*
 * Turns calls made at game moments into analytics events with named parameters. Initialize has to
 * come first: it stores the services that later calls look up through LibraryFor, which drops the
 * event with a warning when they are missing or gone. Main-line level events go to the mission
 * calls of the game-progression part, while the others pass through LogEvent. Two pieces of static
 * state link separate calls: the started type runs from one main-line result to the next start,
 * and the revive flag runs from a tournament level's start to its result.
 */
#include "game/flow/services/analytics/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/publisher/PublisherServices.h"

namespace Halvex::Core {

using Publisher::AnalyticsParams;

namespace {
constexpr int kTargetMask = 4;

// Counts from one like the mission ID sent beside it, so index 0 gives "level_1".
std::string MissionName(int levelIndex) {
    return "level_" + std::to_string(levelIndex + 1);
}
std::string OptionalLevelName(int bonusLevelIndex) {
    return "gradient_" + std::to_string(bonusLevelIndex + 1);
}

// Shared by the start, completion and failure of a bonus level, so the three events describe it
// identically. Bonus index 2 gives ID 3 and the name "gradient_3".
AnalyticsParams OptionalLevelParams(int bonusLevelIndex, int defaultLevelIndex) {
    return {{"lastMissionID", defaultLevelIndex},
            {"optionalLevelID", bonusLevelIndex + 1},
            {"optionalLevelName", OptionalLevelName(bonusLevelIndex)},
            {"optionalLevelType", std::string("bonus")}};
}
}  // namespace

bool Analytics::s_isInit = false;
std::string Analytics::s_missionStartedType = "new";
bool Analytics::s_isReviveUsed = false;
Publisher::PublisherServices* Analytics::s_publisher = nullptr;
// Watches the lifetime of the services without extending it; the raw pointer alone could not tell
// that they were destroyed.
std::weak_ptr<const void> Analytics::s_publisherAlive;

void Analytics::Initialize(Publisher::PublisherServices& publisher) {
    // The flag stays set even after the services are gone, so switching to other services takes a
    // Reset first.
    if (s_isInit) return;
    s_isInit = true;
    s_publisher = &publisher;
    s_publisherAlive = publisher.LifeToken();
    publisher.Core().Setup();
}

// Clears only the state kept here and does not undo Setup on the services; the next Initialize
// runs Setup again on whatever it is given.
void Analytics::Reset() {
    s_isInit = false;
    s_missionStartedType = "new";
    s_isReviveUsed = false;
    s_publisher = nullptr;
    s_publisherAlive.reset();
}

// The expiry test comes before the pointer is handed out, so a destroyed object is not returned.
// The result holds no ownership, so fetch it anew for each use and don't store it.
Publisher::PublisherServices* Analytics::Library() {
    if (!s_publisher || s_publisherAlive.expired()) return nullptr;
    return s_publisher;
}

// The event name serves only the warning text; the lookup itself is the same for each event.
Publisher::PublisherServices* Analytics::LibraryFor(std::string_view event) {
    Publisher::PublisherServices* publisher = Library();
    if (!publisher)
        Engine::Log::Warning(fmt::format(
            "Analytics: \"{}\" not sent: call Analytics::Initialize(publisher) at loading", event));
    return publisher;
}

void Analytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    if (Publisher::PublisherServices* publisher = LibraryFor(name))
        publisher->Analytics().LogEvent(kTargetMask, name, params, false, false);
}

std::string_view Analytics::ToEventText(IAPType type) {
    switch (type) {
        case IAPType::NoAdsPopup:
            return "noAdsPopup";
        case IAPType::PremiumPopup:
            return "premiumPopup";
        case IAPType::Store:
            return "store";
    }
    // Reached only by a value outside the enumerators, for example one cast from a number. Leaving
    // out a default case lets compilers warn when a new enumerator is not handled.
    return "store";
}

// Reads the started type without clearing it, so the result of this level reports the same type as
// its start.
void Analytics::TrackLevelStarted(int levelIndex, const std::string& missionType) {
    if (Publisher::PublisherServices* publisher = LibraryFor("missionStarted"))
        publisher->GameProgression().FirebaseEvents.MissionStarted(
            levelIndex + 1, {{"missionType", missionType},
                             {"missionName", MissionName(levelIndex)},
                             {"missionStartedType", s_missionStartedType}});
}

void Analytics::TrackLevelCompleted(int levelIndex, int numOfMoves, const std::string& missionType) {
    if (Publisher::PublisherServices* publisher = LibraryFor("missionComplete"))
        publisher->GameProgression().FirebaseEvents.MissionComplete(
            {{"missionID", levelIndex + 1},
             {"missionType", missionType},
             {"missionName", MissionName(levelIndex)},
             {"missionStartedType", s_missionStartedType},
             {"num_of_moves", numOfMoves}});
    // Has to follow the send, which still needs the old type. It runs even when the event was
    // dropped, so the next level counts as "new" either way.
    s_missionStartedType = "new";
}

// The failure is sent with the way this level was entered; the next start carries this failure's
// type, so two failures in a row send the first one's type with the second.
void Analytics::TrackLevelFailed(int levelIndex, int numOfMoves, const std::string& missionStartedType) {
    if (Publisher::PublisherServices* publisher = LibraryFor("missionFailed"))
        publisher->GameProgression().FirebaseEvents.MissionFailed(
            {{"missionID", levelIndex + 1},
             {"missionType", std::string("default")},
             {"missionName", MissionName(levelIndex)},
             {"missionStartedType", s_missionStartedType},
             {"num_of_moves", numOfMoves}});
    // Set after the send for the same reason as on completion. If a "new" level fails with type
    // "restart", this failure reports "new", and the following start reports "restart".
    s_missionStartedType = missionStartedType;
}

void Analytics::TrackOptionalLevelStart(int bonusLevelIndex, int defaultLevelIndex) {
    // Written before the services are looked up, so this line appears in the log even when the
    // event is dropped.
    Engine::Log::Info(fmt::format("Optional Level Started : {}", bonusLevelIndex + 1));
    LogEvent("optionalLevelStarted", OptionalLevelParams(bonusLevelIndex, defaultLevelIndex));
}

void Analytics::TrackOptionalLevelCompleted(int bonusLevelIndex, int defaultLevelIndex) {
    AnalyticsParams params = OptionalLevelParams(bonusLevelIndex, defaultLevelIndex);
    // No move count is passed in for bonus levels, so a fixed -1 fills the key that main-line
    // results use for theirs.
    params.emplace_back("num_of_moves", -1);
    LogEvent("optionalLevelCompleted", params);
}

void Analytics::TrackOptionalLevelFailed(int bonusLevelIndex, int defaultLevelIndex) {
    AnalyticsParams params = OptionalLevelParams(bonusLevelIndex, defaultLevelIndex);
    params.emplace_back("num_of_moves", -1);
    LogEvent("optionalLevelFailed", params);
}

// Plain and bonus levels are numbered separately, so missionID 3 identifies a level only together
// with missionType.
void Analytics::TrackHintUsed(int levelIndex, const std::string& missionType, int movesLeft) {
    LogEvent("hintUsed",
             {{"missionID", levelIndex + 1}, {"missionType", missionType}, {"moves_left", movesLeft}});
}

void Analytics::TrackJoinRaceEvent() {
    LogEvent("joinRaceEvent", {});
}

void Analytics::TrackRaceEventFinished(int place) {
    LogEvent("raceEventFinished", {{"place", place}});
}

void Analytics::TrackTapTournamentIcon() {
    LogEvent("tapTournamentIcon", {});
}

void Analytics::TrackClickNoThanksTournamentButton() {
    LogEvent("noThanksTournament", {});
}

void Analytics::TrackJoinTournamentEvent(int defaultLevelIndex) {
    LogEvent("joinTournament", {{"lastMissionID", defaultLevelIndex}});
}

void Analytics::TrackTournamentLevelStarted(int tournamentLevelId) {
    // Clears a revive left from the previous tournament level, since neither completion nor
    // failure resets the flag.
    s_isReviveUsed = false;
    LogEvent("tournamentLevelStarted", {{"levelID", tournamentLevelId + 1}});
}

// Reads the revive flag as it stands, so TrackUseRevive must be called before this to be counted.
// The stage is a constant 1.
void Analytics::TrackTournamentLevelCompleted(int tournamentLevelId, int numOfMoves) {
    LogEvent("tournamentLevelCompleted", {{"levelID", tournamentLevelId + 1},
                                          {"revive", s_isReviveUsed},
                                          {"stage", 1},
                                          {"num_of_moves", numOfMoves}});
}

void Analytics::TrackTournamentLevelFailed(int tournamentLevelId, int numOfMoves,
                                           const std::string& failedType) {
    LogEvent("tournamentLevelFailed", {{"levelID", tournamentLevelId + 1},
                                       {"failedType", failedType},
                                       {"revive", s_isReviveUsed},
                                       {"stage", 1},
                                       {"num_of_moves", numOfMoves}});
}

// The button goes out as its enumerator's number, so reordering or renumbering IAPButtonID changes
// what the reported values mean.
void Analytics::TrackInAppInfo(IAPType type, IAPButtonID buttonID, int displayedCount, int levelIndex) {
    LogEvent("inAppInfo", {{"type", std::string(ToEventText(type))},
                           {"ButtonID", static_cast<int32_t>(buttonID)},
                           {"PopUpID", displayedCount},
                           {"lastMissionID", levelIndex + 1}});
}

// Uses the same type, button and pop-up keys as inAppInfo, so a purchase can be matched to the
// display it came from. purchaseNr is a constant, not a running count.
void Analytics::TrackInAppPurchased(IAPType type, IAPButtonID buttonID, int displayedCount,
                                    const std::string& productId, int levelIndex) {
    LogEvent("inAppPurchased", {{"type", std::string(ToEventText(type))},
                                {"ButtonID", static_cast<int32_t>(buttonID)},
                                {"PopUpID", displayedCount},
                                {"inAppProduct", productId},
                                {"lastMissionID", levelIndex + 1},
                                {"purchaseNr", 1}});
}

// The match count and rank are sent as given; only the level index is shifted, so index 11 is
// reported as 12.
void Analytics::TrackDuelLevelStarted(const std::string& startedType, int matches, int defaultLevelIndex,
                                      int rank) {
    LogEvent("PVPLevelStarted", {{"PVPStartedType", startedType},
                                 {"PvPID", matches},
                                 {"lastMissionID", defaultLevelIndex + 1},
                                 {"PVPrank", rank}});
}

void Analytics::TrackDuelLevelCompleted(int matches, int defaultLevelIndex, int rank) {
    LogEvent("PVPLevelCompleted",
             {{"PvPID", matches}, {"lastMissionID", defaultLevelIndex + 1}, {"PVPrank", rank}});
}

void Analytics::TrackDuelLevelFailed(int matches, int rank, const std::string& failedType) {
    LogEvent("PVPLevelFailed", {{"PvPID", matches}, {"PVPFailedType", failedType}, {"PVPrank", rank}});
}

void Analytics::TrackDuelGiveUp(int matches, int defaultLevelIndex) {
    LogEvent("PVPGiveUp", {{"PvPID", matches}, {"lastMissionID", defaultLevelIndex + 1}});
}

// Sends nothing itself and works without Initialize. Call it after TrackTournamentLevelStarted,
// which would otherwise wipe the mark; repeated calls within a level change nothing.
void Analytics::TrackUseRevive() {
    s_isReviveUsed = true;
}

}  // namespace Halvex::Core
