/*
 * Turns the state of a level into JSON, one object per recorded step. Line is the entry point: it
 * calls Floors for the board and Cabin for the elevator, and both describe single places through
 * Place. Which extra keys appear depends on the runtime type of the level and of its first
 * elevator, so a reader can tell the kind of board by the keys present.
 */
#include "game/flow/app/BoardState.h"

#include <cmath>

#include "game/core/board/Character.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/ChestPlayer.h"
#include "game/core/special/TowerElevator.h"
#include "game/events/DuelLevel.h"

namespace Halvex::Core {

// A place becomes "#" when closed, null when empty, and otherwise the character's category, with
// "*" added for a character of size 2. Closed is tested first, so a closed cabin place hides any
// occupant; on floors the closed flag is ignored.
BoardState::Json BoardState::Place(const CharacterPlace& place, bool isCabin) {
    if (isCabin && place.Closed) return "#";
    if (!place.Busy || !place.Character) return nullptr;
    std::string name = ToString(place.Character->GetCategory());
    if (place.Character->Size() == 2) name += "*";
    return name;
}

BoardState::Json BoardState::Cabin(const Elevator& elevator) {
    Json cabin = Json::array();
    for (const auto& p : elevator.Places()) cabin.push_back(Place(p, true));
    return cabin;
}

BoardState::Json BoardState::Floors(const Level& level) {
    // Only the first elevator decides the kind of board. The emptiness test guards the index, and
    // a level without elevators counts as neither kind.
    const bool tower = !level.Elevators.empty() && dynamic_cast<const TowerElevator*>(level.Elevators[0]);
    const bool chests = !level.Elevators.empty() && dynamic_cast<const ChestElevator*>(level.Elevators[0]);
    Json floors = Json::array();
    // The places are nested as floor, part, place, so the grouping into parts is kept in the
    // output.
    for (const Floor* floor : level.Floors) {
        Json parts = Json::array();
        for (const FloorPart* part : floor->Parts()) {
            Json places = Json::array();
            for (const auto& p : part->Places()) places.push_back(Place(p, false));
            parts.push_back(std::move(places));
        }
        Json f = Json::object();
        f["category"] = ToString(floor->GetCategory());
        f["completed"] = floor->IsCompleted();
        f["places"] = std::move(parts);
        if (tower) {
            // The levels of the floor's enemies still standing, in place order.
            Json enemies = Json::array();
            // The key is written even when the list is empty: an empty array means no enemy is
            // left on the floor, a missing key means the board is not a tower.
            for (const CharacterPlace* p : floor->GetBusyPlaces())
                if (auto* enemy = dynamic_cast<const ArmedEnemy*>(p->Character); enemy && !enemy->IsDie())
                    enemies.push_back(enemy->Level());
            f["enemies"] = std::move(enemies);
        }
        if (chests) {
            // The locks of the floor's closed chests, in place order.
            Json closed = Json::array();
            // Busy places that hold something other than a chest fail the cast and are skipped, as
            // are open chests.
            for (const CharacterPlace* p : floor->GetBusyPlaces())
                if (auto* chest = dynamic_cast<const Chest*>(p->Character); chest && !chest->IsOpen())
                    closed.push_back(ToString(chest->GetCategory()));
            f["chests"] = std::move(closed);
        }
        floors.push_back(std::move(f));
    }
    return floors;
}

BoardState::Json BoardState::Line(const Level& level, const std::string& after,
                                  const std::vector<std::string>& events) {
    Json line = Json::object();
    line["after"] = after;
    line["steps"] = level.Steps();
    line["floors"] = Floors(level);
    // Without an elevator the cabin is an empty array, so the key is there on each line.
    line["cabin"] = level.Elevators.empty() ? Json::array() : Cabin(*level.Elevators[0]);
    // Stays 0 when there is no elevator or the first one is not a SimpleElevator.
    int sorted = 0;
    if (!level.Elevators.empty())
        if (auto* simple = dynamic_cast<const SimpleElevator*>(level.Elevators[0]))
            sorted = simple->SortedFloors();
    line["sorted"] = sorted;
    // The opponent keys appear only for a duel; a missing opponent elevator gives an empty cabin.
    if (const auto* duel = dynamic_cast<const DuelLevel*>(&level)) {
        const SimpleElevator* opponent = duel->OpponentElevator();
        line["opponentCabin"] = opponent ? Cabin(*opponent) : Json::array();
        line["opponentSorted"] = duel->OpponentSortedFloors();
    }
    // The player's level is written only once the tower elevator has a player, so the key can be
    // absent on a tower board.
    if (!level.Elevators.empty())
        if (auto* tower = dynamic_cast<const TowerElevator*>(level.Elevators[0]); tower && tower->Player())
            line["player"] = tower->Player()->Level();
    if (!level.Elevators.empty())
        if (auto* chest = dynamic_cast<const ChestElevator*>(level.Elevators[0]); chest && chest->Player()) {
            // The chest player's category is what is written as the key.
            line["key"] = ToString(chest->Player()->GetCategory());
            line["money"] = chest->Player()->CollectedMoney();
        }
    line["events"] = events;
    return line;
}

// Rounds to four decimals, halves away from zero: 1.23456 becomes 12345.6, then 12346, then
// 1.2346.
double BoardState::Round4(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

}  // namespace Halvex::Core
