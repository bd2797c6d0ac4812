#pragma once
// IMoneyCollector: a character that gathers coins during a level (the chest level's key bearer);
// the level end screens pay out what it holds. Implemented by the character component; found on
// the level's nodes by the screens, so a level without one simply pays nothing.

#include <cstdint>

namespace Halvex::Core {

class IMoneyCollector {
public:
    virtual ~IMoneyCollector() = default;
    // The coins gathered so far in this attempt.
    virtual int32_t CollectedMoney() const = 0;
};

}  // namespace Halvex::Core
