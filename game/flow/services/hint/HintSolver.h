#pragma once
// HintSolver: answers hint questions for one level record on a board of its own: a LevelStage with
// that level built and never started, whose places the search rewrites. It remembers the boards
// along every shortest route it knows (the record's proven solution, and each route it found), so a
// player who follows a route gets the next move at once; any other board is searched. Built and
// destroyed on the main thread (building composes a small scene); Answer may run on any one thread
// at a time. Owns its stage.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/flow/services/hint/HintAnswer.h"
#include "game/flow/services/hint/HintQuestion.h"

namespace Halvex::Core {

struct AppContent;
class Level;
class LevelSettings;
class LevelStage;

class HintSolver {
public:
    // Board states the search may keep: enough for every shipped level from any board (the largest
    // needs far fewer from its start), small enough for a phone (about 80 bytes a state).
    static constexpr size_t kNodeLimit = 400'000;

    HintSolver(const AppContent& content, LevelSettings& settings);
    ~HintSolver();
    HintSolver(const HintSolver&) = delete;
    HintSolver& operator=(const HintSolver&) = delete;

    const LevelSettings& Settings() const { return _settings; }

    // The shortest win from the question's board within its moves left. `cancel` (may be null),
    // set from another thread, stops it with an Unknown answer.
    HintAnswer Answer(const HintQuestion& question, const std::atomic<bool>* cancel = nullptr,
                      size_t nodeLimit = kNodeLimit);

    // The question itself, or for one with ExchangeAt the board after that exchange (run on this
    // solver's board with the game's code).
    HintQuestion Resolve(const HintQuestion& question);

    // Boards on known routes (for tests and the benchmark).
    size_t KnownBoards() const { return _known.size(); }

private:
    using Key = std::string;  // the bytes of the codes, the cabin's floor, the locked cabin places
    static Key KeyOf(const std::vector<uint8_t>& codes, int cabinFloor, const std::vector<uint8_t>& closed);
    // Replays `taps` from the board `codes` (cabin at `cabinFloor`) with the game's exchange and, when
    // they win, remembers each board on the way with the taps left from it.
    void Learn(std::vector<uint8_t> codes, int cabinFloor, const std::vector<uint8_t>& closed,
               const std::vector<int>& taps);
    void ApplyLocks(const std::vector<uint8_t>& closed);

    static constexpr size_t kKnownLimit = 4096;

    std::unordered_map<Key, std::vector<int>> _known;
    LevelSettings& _settings;
    std::unique_ptr<LevelStage> _stage;
    Level* _level = nullptr;
};

}  // namespace Halvex::Core
