/*
 * Runs hint searches for the main thread, one at a time, on a background thread or inside Ask. Ask
 * puts a job in the single Pending slot; SearchPending takes it, resolves and searches it without
 * holding the mutex, and posts the answer to the main-thread queue. CancelRunning stops the search
 * under way, while Generation marks the newest request, so an answer that is already posted can
 * still be dropped. The mutex does not cover the solver: UseRecord replaces it only after the
 * running job has ended.
 */
#include "game/flow/services/hint/HintWorker.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/core/board/Level.h"
#include "game/flow/services/hint/HintSolver.h"

namespace Halvex::Core {

// Held by shared_ptr so that a posted answer can keep a weak_ptr to it and find out, when it is
// delivered, whether the worker still exists.
struct HintWorker::Shared {
    std::mutex Mutex;
    std::condition_variable Wake;  // a job or the stop
    std::condition_variable Idle;  // the running job ended
    std::optional<Job> Pending;
    bool Running = false;
    bool Stop = false;
    std::atomic<bool> CancelRunning{false};
    // Raised by Cancel and by each Ask that could read its board; an answer is delivered only
    // while its own number is still the current one.
    std::atomic<uint64_t> Generation{0};
    // The job being searched: its board once resolved, and who hears its answer (a later question
    // about the same board takes it over).
    std::optional<HintQuestion> RunningQuestion;
    uint64_t RunningGeneration = 0;
    Done RunningCallback;
    // The last answer, for the same board asked again.
    std::optional<HintQuestion> LastQuestion;
    HintAnswer LastAnswer;
};

HintWorker::HintWorker(AppContent content, std::shared_ptr<Engine::MainThreadQueue> mainThread,
                       bool inBackground)
    : _content(std::move(content)),
      _mainThread(std::move(mainThread)),
      _shared(std::make_shared<Shared>()),
      _noThread(!inBackground) {}

HintWorker::~HintWorker() {
    {
        std::lock_guard lock(_shared->Mutex);
        // Set under the mutex so the thread cannot miss it between testing its wait condition and
        // going to sleep. The join then has to finish before the members the thread uses are
        // destroyed.
        _shared->Stop = true;
        _shared->Pending.reset();
        _shared->CancelRunning = true;
    }
    _shared->Wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void HintWorker::WaitIdle(std::unique_lock<std::mutex>& lock) {
    // The wait releases the mutex, which SearchPending needs in order to clear Running; on return
    // the lock is held again.
    _shared->Idle.wait(lock, [this] { return !_shared->Running; });
}

void HintWorker::UseRecord(LevelSettings& settings) {
    // Records are told apart by address, not by content.
    if (_solver && &_solver->Settings() == &settings) return;
    {
        std::unique_lock lock(_shared->Mutex);
        _shared->Pending.reset();
        _shared->CancelRunning = true;
        WaitIdle(lock);
        // The kept answer belongs to the old record; a board of the new level could have equal
        // codes and would wrongly match it.
        _shared->LastQuestion.reset();
    }
    // Pending is empty and only Ask, on this same thread, fills it, so no job starts during the
    // swap. Resetting first also leaves no solver behind if building the new one throws, and the
    // next Ask builds again.
    _solver.reset();
    _solver = std::make_unique<HintSolver>(_content, settings);
}

bool HintWorker::Ask(Level& level, Engine::World& world, Done done, int arrivingAt) {
    if (!level.Settings) return false;
    HintQuestion question;
    try {
        question = HintQuestion::Read(level, world);
        if (arrivingAt >= 0) {
            question.ExchangeAt = arrivingAt;
            question.CabinFloor = arrivingAt;
        }
        UseRecord(*level.Settings);
    } catch (const std::exception& e) {
        Engine::Log::Warningf("HintWorker: no hint on this level: {}", e.what());
        return false;
    }
    const uint64_t generation = ++_shared->Generation;
    std::unique_lock lock(_shared->Mutex);
    if (_shared->Running && !_shared->CancelRunning && _shared->RunningQuestion &&
        *_shared->RunningQuestion == question) {
        // Already under way (asked as the cabin left): this question takes over its answer.
        _shared->Pending.reset();
        // The running job must take the new number, or its answer would count as outdated: a job
        // started as 4 and asked again as 5 finishes as 5 and calls the new callback.
        _shared->RunningGeneration = generation;
        _shared->RunningCallback = std::move(done);
        return true;
    }
    _shared->CancelRunning = true;  // whatever runs now is for an older board
    if (_shared->LastQuestion && *_shared->LastQuestion == question) {
        _shared->Pending.reset();
        std::weak_ptr<Shared> weak = _shared;
        HintAnswer answer = _shared->LastAnswer;
        // Even an answer already at hand goes through the queue, so the callback does not run
        // inside Ask.
        _mainThread->Post([weak, generation, answer, done = std::move(done)] {
            auto shared = weak.lock();
            if (shared && shared->Generation == generation) done(answer);
        });
        return true;
    }
    _shared->Pending = Job{generation, std::move(question), std::move(done)};
    if (StartThread()) {
        _shared->Wake.notify_all();
        return true;
    }
    // SearchPending locks the same mutex on this thread, and std::mutex cannot be locked twice by
    // one thread.
    lock.unlock();
    // No thread: the search's lines stay out here as they do on the worker.
    const Engine::LogLevel floor = Engine::Log::ThreadFloor();
    Engine::Log::SetThreadFloor(Engine::LogLevel::Error);
    SearchPending();
    Engine::Log::SetThreadFloor(floor);
    return true;
}

bool HintWorker::StartThread() {
    if (_noThread) return false;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    // Run returns only on Stop, so a joinable thread is still there to take jobs.
    if (_thread.joinable()) return true;
    try {
        _thread = std::thread([this] { Run(); });
        return true;
    } catch (const std::system_error& e) {
        _noThread = true;
        Engine::Log::Warningf("HintWorker: no background thread ({}); hints are searched on the main thread",
                              e.what());
        return false;
    }
#endif
}

void HintWorker::Cancel() {
    // Stopping the search is not enough: an answer may already be in the queue, and the new number
    // makes it drop out there.
    ++_shared->Generation;
    std::lock_guard lock(_shared->Mutex);
    _shared->Pending.reset();
    _shared->CancelRunning = true;
}

bool HintWorker::IsBusy() const {
    std::lock_guard lock(_shared->Mutex);
    // A cancelled search that has not stopped yet does not count as busy here, though
    // WaitUntilIdle still waits for it.
    return _shared->Pending.has_value() || (_shared->Running && !_shared->CancelRunning);
}

void HintWorker::WaitUntilIdle() {
    std::unique_lock lock(_shared->Mutex);
    _shared->Idle.wait(lock, [this] { return !_shared->Pending.has_value() && !_shared->Running; });
}

void HintWorker::Run() {
    // The search replays thousands of exchanges that never happen in the game: its lines stay out.
    Engine::Log::SetThreadFloor(Engine::LogLevel::Error);
    std::shared_ptr<Shared> shared = _shared;
    for (;;) {
        {
            std::unique_lock lock(shared->Mutex);
            // The condition is tested before sleeping, so a job placed before the thread got here
            // is found even though its notification went unheard.
            shared->Wake.wait(lock, [&] { return shared->Stop || shared->Pending.has_value(); });
            if (shared->Stop) return;
        }
        SearchPending();
    }
}

void HintWorker::SearchPending() {
    std::shared_ptr<Shared> shared = _shared;
    HintQuestion asked;
    {
        std::unique_lock lock(shared->Mutex);
        if (!shared->Pending) return;  // cancelled since
        Job job = std::move(*shared->Pending);
        shared->Pending.reset();
        shared->Running = true;
        // Cleared in the same locked step that takes the job: a cancel aimed at the previous job
        // cannot stop this one, and a later cancel does.
        shared->CancelRunning = false;
        // Stays empty until the question is resolved, so Ask cannot match a new question against
        // an outdated board.
        shared->RunningQuestion.reset();
        shared->RunningGeneration = job.Generation;
        shared->RunningCallback = std::move(job.Callback);
        asked = std::move(job.Question);
    }
    HintAnswer answer;
    HintQuestion question = asked;
    try {
        question = _solver->Resolve(asked);
        bool known;
        {
            std::lock_guard lock(shared->Mutex);
            shared->RunningQuestion = question;
            // Ask compared the question as it was asked. One with ExchangeAt can match the last
            // board only now, after its exchange has been run.
            known = shared->LastQuestion && *shared->LastQuestion == question;
            if (known) answer = shared->LastAnswer;
        }
        if (!known) answer = _solver->Answer(question, &shared->CancelRunning);
    } catch (const std::exception& e) {
        // Execution goes on with the answer as it stands, because Running must still be cleared or
        // WaitIdle would block for good.
        Engine::Log::Errorf("HintWorker: the search failed: {}", e.what());
    }
    Done callback;
    uint64_t generation;
    bool cancelled;
    {
        std::lock_guard lock(shared->Mutex);
        // Read here rather than kept from the job, since an Ask during the search may have taken
        // the job over with a new number and callback.
        generation = shared->RunningGeneration;
        // Both tests are needed: Ask and Cancel raise Generation before they take the mutex, so
        // the number can be outdated while CancelRunning is still false.
        cancelled = shared->CancelRunning || shared->Generation != generation;
        // An Unknown answer from a stop is no answer; a finished one is kept for the same board.
        if (!cancelled) {
            shared->LastQuestion = question;
            shared->LastAnswer = answer;
        }
        callback = std::move(shared->RunningCallback);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        shared->RunningCallback = nullptr;
        shared->RunningQuestion.reset();
        shared->Running = false;
    }
    if (!cancelled) {
        std::weak_ptr<Shared> weak = shared;
        _mainThread->Post([weak, generation, answer, done = std::move(callback)] {
            auto alive = weak.lock();
            // Tested again on delivery, because an Ask or Cancel may have come after the answer
            // was posted.
            if (alive && alive->Generation == generation) done(answer);
        });
    }
    shared->Idle.notify_all();
}

}  // namespace Halvex::Core
