#pragma once
// Analytics: turns game moments into the publisher's analytics events. Level starts, completions
// and failures of the main line go to the game-progression events; every other moment is an event
// logged by name. Class-wide, as the game names it: s_isInit, s_missionStartedType (how the next
// main-line level is entered: "new", or the type of the failure before it), s_isReviveUsed, and the
// services Initialize() was given (they must outlive the calls; once they are gone events are
// dropped with a warning). Reset() puts it back for tests.
//
// Index arguments are zero-based; the events carry the player's numbers (index + 1) where noted.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/flow/services/purchases/IAPButtonID.h"
#include "game/flow/services/purchases/IAPType.h"
#include "game/publisher/AnalyticsParams.h"

namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::Core {

class Analytics {
public:
    Analytics() = delete;

    // The first call remembers the services and starts them (NvkCore::Setup); later calls do
    // nothing.
    static void Initialize(Publisher::PublisherServices& publisher);
    static bool IsInitialized() { return s_isInit; }
    static const std::string& MissionStartedType() { return s_missionStartedType; }
    static bool IsReviveUsed() { return s_isReviveUsed; }
    // The services events go to, or nullptr before Initialize or after they are gone.
    static Publisher::PublisherServices* Library();
    static void Reset();

    // Main-line levels (game-progression events).
    static void TrackLevelStarted(int levelIndex, const std::string& missionType);
    static void TrackLevelCompleted(int levelIndex, int numOfMoves, const std::string& missionType);
    static void TrackLevelFailed(int levelIndex, int numOfMoves, const std::string& missionStartedType);

    // Bonus levels.
    static void TrackOptionalLevelStart(int bonusLevelIndex, int defaultLevelIndex);
    static void TrackOptionalLevelCompleted(int bonusLevelIndex, int defaultLevelIndex);
    static void TrackOptionalLevelFailed(int bonusLevelIndex, int defaultLevelIndex);

    // A hint shown on a plain ("default") or bonus ("bonus") level: its zero-based index in its
    // catalogue and the moves the player had left (-1 without a move limit).
    static void TrackHintUsed(int levelIndex, const std::string& missionType, int movesLeft);

    // Race and tournament events.
    static void TrackJoinRaceEvent();
    static void TrackRaceEventFinished(int place);
    static void TrackTapTournamentIcon();
    static void TrackClickNoThanksTournamentButton();
    static void TrackJoinTournamentEvent(int defaultLevelIndex);
    static void TrackTournamentLevelStarted(int tournamentLevelId);
    static void TrackTournamentLevelCompleted(int tournamentLevelId, int numOfMoves);
    static void TrackTournamentLevelFailed(int tournamentLevelId, int numOfMoves,
                                           const std::string& failedType);

    // Purchases.
    static void TrackInAppInfo(IAPType type, IAPButtonID buttonID, int displayedCount, int levelIndex);
    static void TrackInAppPurchased(IAPType type, IAPButtonID buttonID, int displayedCount,
                                    const std::string& productId, int levelIndex);

    // Duels.
    static void TrackDuelLevelStarted(const std::string& startedType, int matches, int defaultLevelIndex,
                                      int rank);
    static void TrackDuelLevelCompleted(int matches, int defaultLevelIndex, int rank);
    static void TrackDuelLevelFailed(int matches, int rank, const std::string& failedType);
    static void TrackDuelGiveUp(int matches, int defaultLevelIndex);

    // Marks the current tournament level as revived (sent with its completion or failure).
    static void TrackUseRevive();

    // "noAdsPopup", "premiumPopup" or "store".
    static std::string_view ToEventText(IAPType type);

private:
    static void LogEvent(std::string_view name, const Publisher::AnalyticsParams& params);
    static Publisher::PublisherServices* LibraryFor(std::string_view event);

    static bool s_isInit;
    static std::string s_missionStartedType;
    static bool s_isReviveUsed;
    static Publisher::PublisherServices* s_publisher;
    static std::weak_ptr<const void> s_publisherAlive;
};

}  // namespace Halvex::Core
