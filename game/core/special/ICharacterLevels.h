#pragma once
// ICharacterLevels: a level whose characters carry fighting levels (the tower level): the offer
// of one more tower level replays it with the player's reached level. Implemented by the level
// component; the screens find it on the current level, and without it the level is replayed as built.

namespace Halvex::Core {

class ICharacterLevels {
public:
    virtual ~ICharacterLevels() = default;
    // The armed player's level on the first elevator.
    virtual int PlayerLevel() const = 0;
    // Sets the player's level, then the enemies' levels from it.
    virtual void SetUpCharacterLevels(int playerLevel) = 0;
};

}  // namespace Halvex::Core
