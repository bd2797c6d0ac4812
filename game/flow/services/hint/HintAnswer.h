#pragma once
// HintAnswer: what the hint's search found for one board: the floor to tap next on a shortest
// winning route, or that no win is left within the moves that remain, or nothing known (the search
// gave up or was stopped). A plain value.

#include <vector>

namespace Halvex::Core {

struct HintAnswer {
    enum class Kind {
        Move,     // Floor begins a shortest winning route of MovesToWin counted moves
        DeadEnd,  // every route within the moves left was tried: none wins
        Unknown,  // the search stopped before it knew
    };
    Kind Result = Kind::Unknown;
    int Floor = -1;          // Move: the floor to tap next (0 is the bottom floor)
    int MovesToWin = 0;      // Move: counted moves of the whole route from this board
    std::vector<int> Route;  // Move: every tap of the route, free taps on the cabin's floor included

    bool IsMove() const { return Result == Kind::Move; }
    bool IsDeadEnd() const { return Result == Kind::DeadEnd; }
};

}  // namespace Halvex::Core
