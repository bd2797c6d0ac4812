/*
 * Builds the figures of a chest level. Build makes the character node and hands it to one of two
 * helpers: the bearer gets a key in his category and a look from the basic bundle, while the chest
 * gets its contents, a glow and a reward view. Both helpers set the categories before anything
 * that depends on them.
 */
#include "game/flow/content/ChestFigureBuilder.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestKey.h"
#include "game/core/special/ChestPlayer.h"
#include "game/core/special/ChestRewardView.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::Core {

namespace {

// The glow: a soft golden shimmer rising out of the open chest while it plays.
Engine::EmitterSettings GlowSettings() {
    Engine::EmitterSettings s;
    s.Looping = true;
    s.EmissionRate = 30;
    s.Duration = 1.0f;
    s.StartLifetime = 0.8f;
    s.StartSpeed = 1.2f;
    s.StartSize = 0.18f;
    s.Direction = {0, 1, 0};
    s.Spread = 0.5f;
    s.ShapeScale = glm::vec3(0.35f, 0.1f, 0.25f);
    s.StartColor = {1.0f, 0.9f, 0.45f, 0.9f};
    s.EndColor = {1.0f, 0.75f, 0.2f, 0.0f};
    s.MaxParticles = 40;
    return s;
}

// The key takes the same category as its bearer.
Character& BuildBearer(Engine::Node& node, const LevelTemplate::CharacterEntry& entry,
                       const GameSettings& gameSettings) {
    auto& player = node.AddComponent<ChestPlayer>();
    player.SetCategories(entry.Category, entry.PreviousCategory);
    player.SetSize(1);
    // Held in front at the hand's height.
    Engine::Node& key = node.AddChild("Key");
    key.SetLocalPosition({0.3f, 0.85f, -0.2f});
    key.AddComponent<ChestKey>().SetCategory(entry.Category);
    auto& look = node.AddComponent<CharacterCategoryTemplate>();
    look.SetTemplateBundle(gameSettings.BasicCharacterTemplateBundle);
    // Comes after SetCategories and SetTemplateBundle, since it needs both, and ends by
    // initializing the player with the key already in place.
    look.UpdateTemplate();
    return player;
}

// Unlike the bearer, a chest gets no CharacterCategoryTemplate, so no view is chosen by category
// here and Initialize is not called through one.
Character& BuildChest(Engine::Node& node, const LevelTemplate::CharacterEntry& entry) {
    auto& chest = node.AddComponent<Chest>();
    chest.SetCategories(entry.Category, entry.PreviousCategory);
    chest.SetSize(1);
    chest.Setup(entry.NextCategory, entry.Reward);
    Engine::Node& glow = node.AddChild("Glow");
    glow.SetLocalPosition({0, 0.5f, 0});
    auto& particles = glow.AddComponent<Engine::ParticleSystem>(GlowSettings());
    Engine::Node& view = node.AddChild("RewardView");
    view.AddComponent<ChestRewardView>();
    // The chest receives plain pointers to the glow and the reward view; both hang under its own
    // node.
    chest.SetVisuals(&particles, &view);
    return chest;
}

}  // namespace

Character& ChestFigureBuilder::Build(Engine::Node& parent, int index,
                                     const LevelTemplate::CharacterEntry& entry,
                                     const GameSettings& gameSettings) {
    Engine::Node& node = parent.AddChild("Character " + std::to_string(index));
    if (entry.Kind == CharacterKind::ChestPlayer) return BuildBearer(node, entry, gameSettings);
    // Every kind except ChestPlayer ends up as a chest, so the caller has to sort out the other
    // kinds first.
    return BuildChest(node, entry);
}

}  // namespace Halvex::Core
