#pragma once
// TournamentEventRules: when the tournament is open and when the main menu offers its welcome
// popup. Static functions over the tournament record; nothing to own.

#include <cstdint>

#include "game/events/TournamentEventStorer.h"

namespace Halvex::Core {

class TournamentEventRules {
public:
    TournamentEventRules() = delete;

    // Open from level number StartLevel on: currentBaseLevel (the main-line index) >= StartLevel - 1.
    static bool IsAvailable(const TournamentEventStorer& tournament, int32_t currentBaseLevel) {
        return static_cast<int64_t>(currentBaseLevel) >=
               static_cast<int64_t>(tournament.Settings().StartLevel) - 1;
    }
    // The welcome popup is offered once, at the start level itself, to a player who has not joined
    // and has not opened it.
    static bool IsWelcomeDue(const TournamentEventStorer& tournament, int32_t currentBaseLevel) {
        return !tournament.PlayedJoined() && !tournament.WelcomePopupOpened() &&
               static_cast<int64_t>(currentBaseLevel) + 1 == tournament.Settings().StartLevel;
    }
};

}  // namespace Halvex::Core
