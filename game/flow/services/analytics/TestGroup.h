#pragma once
// TestGroup: the player's A/B test group.

namespace Halvex::Core {

enum class TestGroup { A, B, C, D };

}  // namespace Halvex::Core
