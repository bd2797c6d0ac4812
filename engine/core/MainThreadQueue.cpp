#include "engine/core/MainThreadQueue.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
    // A batch of its own, so an action may post (or even run the queue) while this one runs.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) return;
        batch.swap(_pending);
    }
    for (auto& action : batch) action();
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

}  // namespace Engine
