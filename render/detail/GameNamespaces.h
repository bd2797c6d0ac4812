#pragma once
// Short names for the game's namespaces inside the renderer.

namespace Halvex::Core {}
namespace Halvex::FrameworkUI::HyperCasual {}

namespace Liftwell::Render {
namespace Core = Halvex::Core;
namespace FrameworkUI = Halvex::FrameworkUI;
}  // namespace Liftwell::Render
