#pragma once
// The plain-level solver is the game's own (the hint plays it too); the tool's commands name it here.

#include "game/core/solver/LevelSolver.h"
#include "game/core/solver/SearchBoard.h"

namespace Halvex::ContentTool {

using Core::LevelSolver;
using Core::SearchBoard;
using Core::SolveOptions;
using Core::SolveResult;

}  // namespace Halvex::ContentTool
