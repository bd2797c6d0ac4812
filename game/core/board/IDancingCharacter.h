#pragma once
// IDancingCharacter: a character that can celebrate a completed floor.

namespace Halvex::Core {

class IDancingCharacter {
public:
    virtual ~IDancingCharacter() = default;
    virtual void PlayRandomDance() = 0;
};

}  // namespace Halvex::Core
