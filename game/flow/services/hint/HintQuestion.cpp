/*
 * Turns a live level into a question that stands on its own: a SearchBoard encodes every place,
 * and the cabin's floor, moves and locks are copied beside the codes.
 */
#include "game/flow/services/hint/HintQuestion.h"

#include "game/core/board/Elevator.h"
#include "game/core/board/Level.h"
#include "game/core/solver/SearchBoard.h"
#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

HintQuestion HintQuestion::Read(Level& level, Engine::World& world) {
    SearchBoard board(level, world);
    HintQuestion question;
    question.Codes.resize(static_cast<size_t>(board.PlaceCount()));
    board.Read(question.Codes.data());
    const Elevator& cabin = *level.Elevators[0];
    question.CabinFloor = cabin.CurrentFloorIndex();
    const bool limited = level.Settings && level.Settings->MaxSteps != -1;
    // Clamped at 0 because -1 means no limit: Steps() of -1 on a limited level gives 0.
    question.MovesLeft = limited ? std::max(0, level.Steps()) : -1;
    for (const CharacterPlace& place : cabin.Places())
        question.ClosedCabinPlaces.push_back(place.Closed ? 1 : 0);
    return question;
}

}  // namespace Halvex::Core
