#pragma once
// ManualClock: a clock that stands still until it is set or advanced, for tests and deterministic
// runs. Owned by whoever creates it.

#include "game/flow/services/time/IClock.h"

namespace Halvex::Tools {

class ManualClock final : public IClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point now = {}) : _now(now) {}

    std::chrono::system_clock::time_point UtcNow() const override { return _now; }
    void Set(std::chrono::system_clock::time_point now) { _now = now; }
    void Advance(std::chrono::system_clock::duration by) { _now += by; }

private:
    std::chrono::system_clock::time_point _now;
};

}  // namespace Halvex::Tools
