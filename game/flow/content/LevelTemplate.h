#pragma once
// LevelTemplate: the ready-made board of one level as plain data: its characters, its floors with
// their parts and places, its elevators with their places. Owned by its LevelSettings (the Prefab
// field); the level factory builds the level's node tree from it.
//
// Positions are local to the parent node: level root -> floor -> part -> place, and
// level root -> elevator -> place. A place names its occupant by an index into Characters; a fat
// character (Size 2) is named by two adjacent places of one part or one cabin.

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "game/core/Reward.h"
#include "game/core/board/Category.h"
#include "game/core/board/ElevatorSide.h"
#include "game/flow/content/CharacterKind.h"
#include "game/flow/content/ElevatorKind.h"
#include "game/flow/content/PartLocation.h"
#include "game/flow/content/WeaponKind.h"

namespace Halvex::Core {

struct LevelTemplate {
    struct CharacterEntry {
        CharacterKind Kind = CharacterKind::Simple;
        Core::Category Category = Core::Category::None;
        // A hidden character (Category Unknown) keeps its real category here.
        Core::Category PreviousCategory = Core::Category::None;
        int Size = 1;
        // Armed fighters and enemies: the level shown over the head and the weapon carried.
        int Level = 0;
        WeaponKind Weapon = WeaponKind::None;
        // Chests: the key handed over on opening (Unknown keeps the current key) and the contents.
        Core::Category NextCategory = Core::Category::Unknown;
        Core::Reward Reward;
    };

    struct PlaceEntry {
        glm::vec3 Position{0.0f};
        std::optional<int> Character;  // index into Characters; empty for a free place
    };

    struct PartEntry {
        PartLocation Location = PartLocation::Left;
        glm::vec3 Position{0.0f};
        float Width = 0.0f;
        std::vector<PlaceEntry> Places;
    };

    struct FloorEntry {
        Core::Category Category = Core::Category::None;
        glm::vec3 Position{0.0f};
        std::vector<PartEntry> Parts;  // one or two
    };

    struct ElevatorPlaceEntry {
        glm::vec3 Position{0.0f};
        bool Closed = false;  // locked until the player unlocks it; never holds a character
        std::optional<int> Character;
    };

    struct ElevatorEntry {
        ElevatorKind Kind = ElevatorKind::Simple;
        ElevatorSide Side = ElevatorSide::Left;
        float Width = 0.0f;
        glm::vec3 Position{0.0f};
        bool Ai = false;  // the computer opponent drives this cabin (a duel's second elevator)
        std::vector<ElevatorPlaceEntry> Places;
    };

    std::vector<CharacterEntry> Characters;
    std::vector<FloorEntry> Floors;  // bottom-up; Floors[0] is where the elevators begin
    std::vector<ElevatorEntry> Elevators;
};

}  // namespace Halvex::Core
