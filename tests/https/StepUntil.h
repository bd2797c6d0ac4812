#pragma once
// Steps a World in frames of 1/60 s, a few milliseconds of real time apart, until `done` holds or
// `limit` of real time has passed: for results that come from another thread.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace Liftwell::Testing {

inline bool StepUntil(Engine::World& world, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        world.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace Liftwell::Testing
