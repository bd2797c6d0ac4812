#pragma once
// DuelRules: when the duel is open and offered, and the pick of a match's opponent and level.
// Static functions over the duel record; nothing to own.

#include <cstdint>

#include "engine/core/Random.h"
#include "game/events/DuelStorer.h"

namespace Halvex::Core {

class DuelRules {
public:
    DuelRules() = delete;

    // Below, `currentBaseLevel` (L) is the main-line index and S the settings' StartLevel (a level
    // number, index + 1).

    // Open from level number S on: L >= S - 1.
    static bool IsUnlocked(const DuelSettings& settings, int32_t currentBaseLevel);
    // The main-menu badge: open, and the player has not opened the duel since.
    static bool ShowsBadge(const DuelStorer& duel, int32_t currentBaseLevel);
    // The welcome popup is due: open, L - (S - 1) a multiple of 10, and not already offered at L.
    // With S = 9 that is before levels 9, 19, 29..., once each. A fresh record holds 0 as the level
    // of the last offer, so with S = 1 the first offer comes at L = 10.
    static bool IsWelcomeDue(const DuelStorer& duel, int32_t currentBaseLevel);
    // IsWelcomeDue, and when it is, records the offer at L so it is not made again there.
    static bool OfferWelcome(DuelStorer& duel, int32_t currentBaseLevel);

    // The league points of a match, P and A being the floors credited to the player and to the
    // opponent (DuelLevel). The duel screens apply them at these moments:
    // the won-match screen opens: the player gains P (table re-sorted).
    static void CreditWin(DuelStorer& duel, int32_t playerFloors);
    // the tripled reward is collected on the won-match screen: 2 × P more, 3 × P in all.
    static void CreditTripledWin(DuelStorer& duel, int32_t playerFloors);
    // the lost-match screen opens: the current opponent gains A; the table is sorted later. The
    // player gains nothing when the record has no current opponent (logged).
    static void CreditLoss(DuelStorer& duel, int32_t opponentFloors);
    // after a lost match the player asks for a new opponent: the player gains P (re-sorted).
    static void CreditNewOpponentAfterLoss(DuelStorer& duel, int32_t playerFloors);

    // Picks the next match: a random opponent of the table and a random level of the duel
    // catalogue; the same ones may come again. Returns false, logs why and changes nothing when the
    // table or the catalogue is empty.
    static bool Matchmake(DuelStorer& duel, Engine::Random& random);
};

}  // namespace Halvex::Core
