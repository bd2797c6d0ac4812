#pragma once
// IClock: the current UTC time, injected wherever the game needs the wall clock, so tests and the
// scenario runner can set it. Implementations: SystemClock (the device), ManualClock (set by hand).
// The application scope owns the one in use.

#include <chrono>

namespace Halvex::Tools {

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

}  // namespace Halvex::Tools
