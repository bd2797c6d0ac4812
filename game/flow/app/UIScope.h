#pragma once
// UIScope: the screen scope on the root of the gameplay scene's screens, a child of the game
// scope. It registers the screens found below its node; the screens join as they are built. A
// component owned by that node.

#include "engine/di/LifetimeScope.h"

namespace Halvex::Core {

class UIScope : public Engine::LifetimeScope {
protected:
    void Configure(Engine::Container& scope) override;
};

}  // namespace Halvex::Core
