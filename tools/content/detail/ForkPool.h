#pragma once
// ForkPool: runs a job for each index 0 … n-1 in worker processes forked from this one, so slow
// independent work (replaying levels frame by frame) uses every core without sharing any of the
// game's class-wide state between threads. Each worker inherits everything loaded so far, takes the
// indices w, w + workers, …, and sends each job's one-line answer back through a pipe; the parent
// hands the answers to `done` as they arrive, in no set order. With one worker (or one index) the
// jobs run in this process instead. Stateless.

#include <cstddef>
#include <functional>
#include <string>

namespace Halvex::ContentTool::detail {

class ForkPool {
public:
    using Job = std::function<std::string(size_t index)>;  // the answer must hold no newline
    using Done = std::function<void(size_t index, const std::string& answer)>;
    // Called instead of `done` for the indices a worker never answered (it crashed or was killed).
    using Lost = std::function<void(size_t index, const std::string& why)>;

    static void Run(size_t count, size_t workers, const Job& job, const Done& done, const Lost& lost);

    // The number of workers to use by default: the machine's hardware threads.
    static size_t DefaultWorkers();
};

}  // namespace Halvex::ContentTool::detail
