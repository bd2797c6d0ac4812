/*
 * Decides from a level index and the duel record whether the duel is open, badged or due for a
 * welcome, turns match results into league points, and draws the next match. The checks only read
 * the record; OfferWelcome, the Credit functions and Matchmake write it. Player points go through
 * SetPlayerScore, which re-ranks the table at once, while CreditLoss writes straight into the
 * opponent's entry, found by the index that Matchmake stored.
 */
#include "game/events/DuelRules.h"

#include "engine/core/Log.h"

namespace Halvex::Core {

bool DuelRules::IsUnlocked(const DuelSettings& settings, int32_t currentBaseLevel) {
    // Widened to 64 bits so that subtracting 1 cannot overflow, even at the lowest int32
    // StartLevel.
    return static_cast<int64_t>(currentBaseLevel) >= static_cast<int64_t>(settings.StartLevel) - 1;
}

bool DuelRules::ShowsBadge(const DuelStorer& duel, int32_t currentBaseLevel) {
    return !duel.IsPopupShown() && IsUnlocked(duel.Settings(), currentBaseLevel);
}

bool DuelRules::IsWelcomeDue(const DuelStorer& duel, int32_t currentBaseLevel) {
    if (!IsUnlocked(duel.Settings(), currentBaseLevel)) return false;
    // Not negative here, since IsUnlocked has passed. With StartLevel 9, index 18 gives 18 - 8 =
    // 10 and can be due; index 19 gives 11 and is not.
    const int64_t sinceOpening =
        static_cast<int64_t>(currentBaseLevel) - (static_cast<int64_t>(duel.Settings().StartLevel) - 1);
    return sinceOpening % 10 == 0 && currentBaseLevel != duel.LevelAtWhichPopupIsShown();
}

bool DuelRules::OfferWelcome(DuelStorer& duel, int32_t currentBaseLevel) {
    if (!IsWelcomeDue(duel, currentBaseLevel)) return false;
    duel.SetLevelAtWhichPopupIsShown(currentBaseLevel);
    return true;
}

void DuelRules::CreditWin(DuelStorer& duel, int32_t playerFloors) {
    duel.SetPlayerScore(duel.PlayerScore() + playerFloors);
}

void DuelRules::CreditTripledWin(DuelStorer& duel, int32_t playerFloors) {
    // Adds two shares on top of the one from CreditWin: with 5 floors, 5 and then 10 make 15.
    duel.SetPlayerScore(duel.PlayerScore() + 2 * playerFloors);
}

void DuelRules::CreditLoss(DuelStorer& duel, int32_t opponentFloors) {
    DuelParticipant* opponent = duel.GetCurrentOpponent();
    if (!opponent) {
        Engine::Log::Error("DuelRules: the lost match has no current opponent to credit; matchmake first");
        return;
    }
    opponent->SetScore(opponent->Score() + opponentFloors);
}

void DuelRules::CreditNewOpponentAfterLoss(DuelStorer& duel, int32_t playerFloors) {
    duel.SetPlayerScore(duel.PlayerScore() + playerFloors);
}

bool DuelRules::Matchmake(DuelStorer& duel, Engine::Random& random) {
    if (duel.Opponents().empty()) {
        Engine::Log::Error(
            "DuelRules: no opponent to match; initialise the league table (DuelStorer::Initialize) first, "
            "and "
            "give content/events/duel.json at least one opponent");
        return false;
    }
    const LevelDatabase* levels = duel.Settings().Database.get();
    if (!levels || levels->Count() == 0) {
        Engine::Log::Error(
            "DuelRules: no duel level to play; name the duel levels in \"Database\" of "
            "content/events/duel.json");
        return false;
    }
    duel.SetCurrentOpponentIndex(duel.GetRandomOpponentIndex(random));
    duel.SetCurrentLevel(random.Range(0, levels->Count()));
    return true;
}

}  // namespace Halvex::Core
