#pragma once
// ArmedFighterBuilder: makes the node of one armed character of a level template: the player's
// fighter or an enemy with its look, its level label over the head and its weapon (a melee weapon,
// a gun, a machine gun or a flamethrower with its flame). Stateless; the node belongs to the
// parent it is given.

#include "game/flow/content/LevelTemplate.h"

namespace Engine {
class Node;
}

namespace Halvex::Core {

class Character;
class GameSettings;

class ArmedFighterBuilder {
public:
    // The projectile template the guns fire.
    static inline const char* kBulletPrefab = "Bullet";

    static Character& Build(Engine::Node& parent, int index, const LevelTemplate::CharacterEntry& entry,
                            const GameSettings& gameSettings);
    // The weapon node under a character node.
    static void AddWeapon(Engine::Node& character, WeaponKind kind);
};

}  // namespace Halvex::Core
