#pragma once
// SafeArea: the device family an UltraWideScreenSupport was set up for in its screen asset. Kept as
// editor data; the fitting reads the screen's real safe area instead. A plain enum.

#include <cstdint>

namespace Halvex::FrameworkUI {

enum class SafeArea : int32_t { Default = 0, iPhoneX = 1, iPhone11 = 2 };

}  // namespace Halvex::FrameworkUI
