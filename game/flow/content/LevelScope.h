#pragma once
// LevelScope: the composition scope on a level's root node. It registers the level's floors,
// elevators and characters (each list in tree order) and the lock-badge factory; the factory adds
// the level's settings record as an extra step. A component owned by the level root; the scope
// ends with it.

#include "engine/di/LifetimeScope.h"

namespace Halvex::Core {

class LevelScope : public Engine::LifetimeScope {
protected:
    void Configure(Engine::Container& scope) override;
};

}  // namespace Halvex::Core
