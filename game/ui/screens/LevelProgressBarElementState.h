#pragma once
// LevelProgressBarElementState: the three looks of a marker of the level progress bar.

namespace Halvex::FrameworkUI::HyperCasual {

enum class LevelProgressBarElementState { Passed = 0, Active = 1, Closed = 2 };

}  // namespace Halvex::FrameworkUI::HyperCasual
