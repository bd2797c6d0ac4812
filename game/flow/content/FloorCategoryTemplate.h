#pragma once
// FloorCategoryTemplate: marks a floor whose look follows its category; the renderer reads the
// floor's category through it. A component on the floor node, owned by it.

#include "engine/core/Component.h"

namespace Halvex::Core {

class Floor;
class GameSettings;

class FloorCategoryTemplate : public Engine::Component {
public:
    void Inject(Engine::Container& c) override;
    void Construct(GameSettings& gameSettings);
    Floor* GetFloor() const { return _floor; }

private:
    Floor* _floor = nullptr;
    GameSettings* _gameSettings = nullptr;
};

}  // namespace Halvex::Core
