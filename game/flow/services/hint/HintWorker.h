#pragma once
// HintWorker: asks the hint's search off the frame loop. One background thread answers one question
// at a time on a HintSolver for the level's record; the answer comes back through the World's
// main-thread queue, so the callback runs on the main thread at the start of a frame. A new question
// or Cancel drops the one before (a running search stops within a few hundred states), and its
// answer never arrives. The last answer is kept: the same board asked again answers at once. A
// question may be asked as the cabin leaves, about the board it will make on arrival: asked again
// once it has arrived, the search already under way carries on instead of starting over.
// Where no thread can be started (the browser build has none, or the system refuses one), the
// search runs on the main thread inside Ask and its answer still comes through the queue.
// Owned by the application scope; its destructor stops and joins the thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "game/flow/app/AppContent.h"
#include "game/flow/services/hint/HintAnswer.h"
#include "game/flow/services/hint/HintQuestion.h"

namespace Engine {
class MainThreadQueue;
}

namespace Halvex::Core {

class HintSolver;
class Level;
class LevelSettings;

class HintWorker {
public:
    using Done = std::function<void(const HintAnswer&)>;

    // `inBackground` false searches on the main thread, as where no thread can be started.
    HintWorker(AppContent content, std::shared_ptr<Engine::MainThreadQueue> mainThread,
               bool inBackground = true);
    ~HintWorker();
    HintWorker(const HintWorker&) = delete;
    HintWorker& operator=(const HintWorker&) = delete;

    // Main thread. Asks for the shortest win from `level`'s board as it stands (the cabin resting).
    // `done` runs on the main thread unless another Ask or Cancel comes first. Returns false (and
    // never calls `done`) for a level the search cannot drive.
    // With `arrivingAt` (the floor the cabin is on its way to), the question is about the board the
    // exchange there will make.
    bool Ask(Level& level, Engine::World& world, Done done, int arrivingAt = -1);
    // Main thread: the question asked last gets no answer.
    void Cancel();
    // A question is waiting or being searched.
    bool IsBusy() const;
    // Main thread: blocks until no question is waiting or searched, so its answer is posted. A
    // scripted run calls it before each frame: the answer then arrives on the frame after the
    // question, on every machine.
    void WaitUntilIdle();

private:
    struct Job {
        uint64_t Generation = 0;
        HintQuestion Question;
        Done Callback;
    };
    struct Shared;

    void Run();
    // Takes the waiting question, if any, searches it and posts its answer.
    void SearchPending();
    // Starts the background thread unless it runs; false where none can be started.
    bool StartThread();
    void UseRecord(LevelSettings& settings);
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    AppContent _content;
    std::shared_ptr<Engine::MainThreadQueue> _mainThread;
    std::shared_ptr<Shared> _shared;
    std::unique_ptr<HintSolver> _solver;  // touched by the thread only while a job runs
    std::thread _thread;
    bool _noThread = false;  // asked so, or the system refused a thread once: no further tries
};

}  // namespace Halvex::Core
