#pragma once
// ABTestManager: holds the player's A/B test group. Nothing in the game depends on the group yet;
// it is where a test would read it. A plain value owned by whoever needs it.

#include "game/flow/services/analytics/TestGroup.h"

namespace Halvex::Core {

class ABTestManager {
public:
    TestGroup Group = TestGroup::A;
};

}  // namespace Halvex::Core
