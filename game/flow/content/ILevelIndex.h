#pragma once
// ILevelIndex: the player's zero-based position in the active sequence, over the saved counter of
// that sequence. Implemented by LevelIndexFacade; owned by the game scope.

namespace Halvex::Core {

class ILevelIndex {
public:
    virtual ~ILevelIndex() = default;
    virtual int GetValue() const = 0;
    virtual void SetValue(int value) = 0;
};

}  // namespace Halvex::Core
