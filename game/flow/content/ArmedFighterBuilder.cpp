/*
 * Assembles one armed fighter as a node tree. Build adds the character component, a level label
 * and a weapon, and puts the look component on last, because its UpdateTemplate reads the category
 * and ends by initializing the character. AddWeapon hangs a weapon node with a muzzle under the
 * character and sets up the weapon class that fits the kind. Nothing is kept between calls; the
 * parent's tree holds the result.
 */
#include "game/flow/content/ArmedFighterBuilder.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedLevelLabel.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/Flamethrower.h"
#include "game/core/special/Gun.h"
#include "game/core/special/MachineGun.h"
#include "game/core/special/MeleeWeapon.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::Core {

namespace {

// The flame: a short, fast, widening jet of hot colours.
Engine::EmitterSettings FlameSettings() {
    Engine::EmitterSettings s;
    s.EmissionRate = 90;
    s.Burst = 6;
    s.Duration = 0.6f;
    s.StartLifetime = 0.35f;
    s.StartSpeed = 7;
    s.StartSize = 0.22f;
    s.Direction = {1, 0, 0};
    s.Spread = 0.12f;
    s.Gravity = -1.5f;
    s.ShapeScale = glm::vec3(0.1f);
    s.StartColor = {1.0f, 0.85f, 0.25f, 1.0f};
    // The alpha ends at 0, so a particle fades out while it turns from yellow to red instead of
    // vanishing at full colour.
    s.EndColor = {0.95f, 0.25f, 0.05f, 0.0f};
    s.MaxParticles = 80;
    return s;
}

}  // namespace

// Each kind passes its own first number to Setup, 0 for melee up to 3 for the flamethrower. The
// muzzle is a child of the weapon node, so with no rotation or scale in between it sits at height
// 0.85 + 0.05 = 0.9 above the character's origin.
void ArmedFighterBuilder::AddWeapon(Engine::Node& character, WeaponKind kind) {
    Engine::Node& node = character.AddChild("Weapon");
    node.SetLocalPosition({0.3f, 0.85f, 0});
    Engine::Node& muzzle = node.AddChild("Muzzle");
    muzzle.SetLocalPosition({0, 0.05f, 0});
    Weapon* weapon = nullptr;
    switch (kind) {
        // None shares the melee case, so an entry that names no weapon still gets a Weapon
        // component.
        case WeaponKind::None:
        case WeaponKind::Melee:
            weapon = &node.AddComponent<MeleeWeapon>();
            weapon->Setup(0, WeaponType::Melee, "", &muzzle);
            return;
        case WeaponKind::Gun:
            weapon = &node.AddComponent<Gun>();
            weapon->Setup(1, WeaponType::Bullet, kBulletPrefab, &muzzle);
            return;
        case WeaponKind::MachineGun:
            weapon = &node.AddComponent<MachineGun>();
            weapon->Setup(2, WeaponType::Bullet, kBulletPrefab, &muzzle);
            return;
        case WeaponKind::Flamethrower: {
            auto& flamethrower = node.AddComponent<Flamethrower>();
            flamethrower.Setup(3, WeaponType::Bullet, "", &muzzle);
            Engine::Node& flame = muzzle.AddChild("Flame");
            // The flame hangs under the muzzle and so moves with it; the flamethrower gets only a
            // pointer to the particle system, which belongs to the flame node.
            flamethrower.SetFlameFX(&flame.AddComponent<Engine::ParticleSystem>(FlameSettings()));
            return;
        }
    }
}

Character& ArmedFighterBuilder::Build(Engine::Node& parent, int index,
                                      const LevelTemplate::CharacterEntry& entry,
                                      const GameSettings& gameSettings) {
    Engine::Node& node = parent.AddChild("Character " + std::to_string(index));
    Character* character = nullptr;
    // Any kind other than ArmedPlayer becomes an enemy here, so callers should pass only the two
    // armed kinds.
    if (entry.Kind == CharacterKind::ArmedPlayer) {
        auto& player = node.AddComponent<ArmedPlayer>();
        player.SetInitialLevel(entry.Level);
        character = &player;
    } else {
        auto& enemy = node.AddComponent<ArmedEnemy>();
        enemy.SetLevel(entry.Level);
        character = &enemy;
    }
    // Must come before UpdateTemplate below, which picks the view by the character's category.
    character->SetCategories(entry.Category, entry.PreviousCategory);
    character->SetSize(1);
    Engine::Node& label = node.AddChild("LevelCanvas");
    label.SetLocalPosition({0, ArmedLevelLabel::kHeight, -0.4f});  // in front of the head
    label.AddComponent<ArmedLevelLabel>().SetText(std::to_string(entry.Level));
    AddWeapon(node, entry.Weapon);
    auto& look = node.AddComponent<CharacterCategoryTemplate>();
    // Armed fighters wear their own bundle when the settings have one, else the basic one. With
    // neither, UpdateTemplate logs an error and the fighter has no view.
    look.SetTemplateBundle(gameSettings.ArmedCharacterTemplateBundle
                               ? gameSettings.ArmedCharacterTemplateBundle
                               : gameSettings.BasicCharacterTemplateBundle);
    // Last on purpose: it calls the character's Initialize, and by then the label and the weapon
    // are in the tree.
    look.UpdateTemplate();
    return *character;
}

}  // namespace Halvex::Core
