#pragma once
// SystemClock: the device's wall clock. Owned by the application scope.

#include "game/flow/services/time/IClock.h"

namespace Halvex::Tools {

class SystemClock final : public IClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override;
};

}  // namespace Halvex::Tools
