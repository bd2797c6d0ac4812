#pragma once
// IFight: a character that fights in a tower level: it attacks a target and can die.

namespace Halvex::Core {

class Character;

class IFight {
public:
    virtual ~IFight() = default;
    virtual void Attack(Character& target) = 0;
    virtual void Die() = 0;
};

}  // namespace Halvex::Core
