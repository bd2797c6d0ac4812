#pragma once
// UIScreenKinds: every component kind the game's screen assets may name: the engine widgets and the
// framework, the input surface, and the game's own canvases, views and widgets. Plain functions.

#include "game/ui/framework/UIComponentRegistry.h"

namespace Halvex::FrameworkUI::HyperCasual {

struct UIScreenKinds {
    static UIComponentRegistry Game();
    // Adds the game's kinds to `registry`.
    static void AddTo(UIComponentRegistry& registry);

private:
    static void AddShopAndPurchases(UIComponentRegistry& registry);
};

}  // namespace Halvex::FrameworkUI::HyperCasual
