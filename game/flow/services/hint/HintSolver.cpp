/*
 * Answers a question from a table of boards on known winning routes, and runs LevelSolver only
 * when the board is not in it. The constructor fills the table by replaying the record's solution,
 * and each route a search finds goes back in through Learn. Learn, Resolve and the search all work
 * on the one stage built here, which keeps whatever the last call left on it, so the cabin's locks
 * are applied anew before each use. Answer looks only at the codes, floor, locks and moves of a
 * question, so one with ExchangeAt must go through Resolve first.
 */
#include "game/flow/services/hint/HintSolver.h"

#include "game/core/board/Elevator.h"
#include "game/core/board/Level.h"
#include "game/core/solver/LevelSolver.h"
#include "game/core/solver/SearchBoard.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

namespace {
// Counted moves of `taps` with the cabin starting at `from`: a tap on its own floor is free.
int CountMoves(int from, const std::vector<int>& taps) {
    int moves = 0;
    for (int tap : taps) {
        // From floor 0 the taps 0, 2, 2, 1 count as 2 moves: only the trips to 2 and to 1 change
        // the floor.
        moves += tap != from;
        from = tap;
    }
    return moves;
}
}  // namespace

HintSolver::HintSolver(const AppContent& content, LevelSettings& settings)
    : _settings(settings), _stage(std::make_unique<LevelStage>(content)) {
    _level = &_stage->Build(settings);
    if (settings.Solution.empty()) return;
    // The start as the game plays it: an exchange at the bottom floor, and the free first trip there.
    SearchBoard board(*_level, _stage->GetWorld());
    std::vector<uint8_t> start(static_cast<size_t>(board.PlaceCount()));
    board.Exchange(0);
    board.Exchange(0);
    board.Read(start.data());
    std::vector<uint8_t> closed;
    for (const CharacterPlace& place : _level->Elevators[0]->Places()) closed.push_back(place.Closed ? 1 : 0);
    Learn(std::move(start), 0, closed, std::vector<int>(settings.Solution.begin(), settings.Solution.end()));
}

HintSolver::~HintSolver() = default;

HintSolver::Key HintSolver::KeyOf(const std::vector<uint8_t>& codes, int cabinFloor,
                                  const std::vector<uint8_t>& closed) {
    // The parts need no separators as long as a level's questions have the same number of codes:
    // the floor is then the one byte after them, and the locks follow.
    Key key(codes.begin(), codes.end());
    key.push_back(static_cast<char>(cabinFloor));
    key.append(closed.begin(), closed.end());
    return key;
}

void HintSolver::ApplyLocks(const std::vector<uint8_t>& closed) {
    // The locks of the cabin as they are in the game: an unlocked place takes characters.
    auto& places = _level->Elevators[0]->Places();
    // Stops at the shorter list; places beyond it keep the lock they had.
    for (size_t i = 0; i < places.size() && i < closed.size(); ++i) places[i].Closed = closed[i] != 0;
}

void HintSolver::Learn(std::vector<uint8_t> codes, int cabinFloor, const std::vector<uint8_t>& closed,
                       const std::vector<int>& taps) {
    ApplyLocks(closed);
    SearchBoard board(*_level, _stage->GetWorld());
    board.Write(codes.data());
    // Collected apart from the table, so a route that turns out not to win leaves no trace in it.
    std::vector<std::pair<Key, std::vector<int>>> boards;
    for (size_t i = 0; i < taps.size(); ++i) {
        if (board.FilledFloors() == board.AllFloors()) return;  // won before its end: not a shortest route
        // The key is taken before the tap and the stored route starts with that tap: taps 2, 0, 1
        // give three boards with 2, 0, 1, then 0, 1, then 1. A stored route is therefore never
        // empty, which Answer relies on when it takes the front.
        boards.emplace_back(KeyOf(codes, cabinFloor, closed), std::vector<int>(taps.begin() + i, taps.end()));
        board.Exchange(taps[i]);
        board.Read(codes.data());
        cabinFloor = taps[i];
    }
    if (board.FilledFloors() != board.AllFloors()) return;  // a route that does not win teaches nothing
    // The whole table is dropped rather than single entries: with 4090 boards known and a route of
    // 10, the sum passes 4096 and only the 10 new boards remain.
    if (_known.size() + boards.size() > kKnownLimit) _known.clear();
    for (auto& [key, rest] : boards) _known.insert_or_assign(std::move(key), std::move(rest));
}

HintQuestion HintSolver::Resolve(const HintQuestion& question) {
    if (question.ExchangeAt < 0) return question;
    ApplyLocks(question.ClosedCabinPlaces);
    SearchBoard board(*_level, _stage->GetWorld());
    HintQuestion resolved = question;
    board.Write(question.Codes.data());
    board.Exchange(question.ExchangeAt);
    board.Read(resolved.Codes.data());
    resolved.CabinFloor = question.ExchangeAt;
    // With ExchangeAt back at -1 the result compares equal to a question read after the cabin has
    // arrived, given the same board, locks and moves left. HintWorker depends on this to recognise
    // a board asked about in advance.
    resolved.ExchangeAt = -1;
    return resolved;
}

HintAnswer HintSolver::Answer(const HintQuestion& question, const std::atomic<bool>* cancel,
                              size_t nodeLimit) {
    HintAnswer answer;
    auto known = _known.find(KeyOf(question.Codes, question.CabinFloor, question.ClosedCabinPlaces));
    if (known != _known.end()) {
        const int moves = CountMoves(question.CabinFloor, known->second);
        // A known route of 5 moves is an answer with 5 or more moves left, or with no limit; with
        // 4 left it is a dead end, and no search is run.
        if (question.MovesLeft < 0 || moves <= question.MovesLeft) {
            answer.Result = HintAnswer::Kind::Move;
            answer.Floor = known->second.front();
            answer.MovesToWin = moves;
            answer.Route = known->second;
        } else {
            answer.Result = HintAnswer::Kind::DeadEnd;  // the route is a shortest one: nothing fits
        }
        return answer;
    }
    ApplyLocks(question.ClosedCabinPlaces);

    SolveOptions options;
    options.NodeLimit = nodeLimit;
    options.MaxMoves = question.MovesLeft;
    options.Cancel = cancel;
    LevelSolver solver(*_level, _stage->GetWorld());
    const SolveResult result = solver.SolveFrom(question.Codes, question.CabinFloor, options);

    switch (result.Result) {
        case SolveResult::Outcome::Solved:
            // A board already won has no next move to show.
            if (!result.Taps.empty()) {
                answer.Result = HintAnswer::Kind::Move;
                answer.Floor = result.Taps.front();
                answer.MovesToWin = result.Moves;
                answer.Route = result.Taps;
                // The boards further along this route are then found in the table, so following
                // the hint needs no new search.
                Learn(question.Codes, question.CabinFloor, question.ClosedCabinPlaces, result.Taps);
            }
            break;
        case SolveResult::Outcome::NoSolution:
            answer.Result = HintAnswer::Kind::DeadEnd;
            break;
        // The answer keeps its initial Unknown, since a search that stopped early has not shown
        // that no win exists.
        case SolveResult::Outcome::LimitReached:
        case SolveResult::Outcome::Cancelled:
            break;
    }
    return answer;
}

}  // namespace Halvex::Core
