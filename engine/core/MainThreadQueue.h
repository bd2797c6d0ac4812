#pragma once
// MainThreadQueue: actions posted from any thread (a finished web request, say) that the World runs
// on the main thread at the start of its next frame, with the queued input. Shared: the World holds
// one and hands it out as a shared_ptr, so a background thread that posts after the World has gone
// posts into a queue nobody runs, never into freed memory. Actions still queued when the last owner
// lets go are dropped without running.

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> action);
    // Main thread: runs what was posted before the call, in posting order. What those actions post
    // runs next time.
    void RunPending();
    // Any thread; for tests and tools.
    size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace Engine
