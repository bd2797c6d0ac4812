/*
 * Builds a level's node tree from its template, from the root downwards. Build checks the level
 * type, adds an inactive root with its scope and level component, then adds the floors and after
 * them the elevators. A Context passed through the helpers carries the settings and the table of
 * characters made so far, which is how two places come to share one character. Type and duel
 * checks run before a node is added; elevator and character kinds are checked when their entry is
 * reached. Refused content ends in a std::runtime_error that names the level.
 */
#include "game/flow/content/LevelTreeBuilder.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/BoxTrigger.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/SimpleCharacter.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/board/SimpleLevel.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/ChestLevel.h"
#include "game/core/special/TowerElevator.h"
#include "game/core/special/TowerLevel.h"
#include "game/events/AIEnemy.h"
#include "game/events/DuelLevel.h"
#include "game/flow/content/ArmedFighterBuilder.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/ChestFigureBuilder.h"
#include "game/flow/content/FloorCategoryTemplate.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelScope.h"
#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

namespace {

constexpr const char* kRaycastLayer = "Raycast";

// Working state of a single Build call. It holds references to the settings and the template, so
// it must not outlive them. A slot in the table stays null until a place names that character, and
// a character that no place names is not built.
struct Context {
    const LevelSettings& settings;
    const GameSettings& gameSettings;
    const LevelTemplate& level;
    std::vector<Character*> characters;  // by template index, made on first placement
};

// Declared noreturn, so callers can carry on after the call as if the refused case could not
// occur. The text begins like "level 'Intro' (id 7): " followed by the reason.
[[noreturn]] void Refuse(const Context& ctx, const std::string& what) {
    throw std::runtime_error("level '" + ctx.settings.Name + "' (id " + std::to_string(ctx.settings.Id) +
                             "): " + what);
}

Character& MakeCharacter(Context& ctx, int index, Engine::Node& root) {
    const auto& entry = ctx.level.Characters.at(static_cast<size_t>(index));
    // Armed and chest kinds go to their own builders. Both tests must stay ahead of the check for
    // Simple, which refuses whatever is left.
    if (entry.Kind == CharacterKind::ArmedPlayer || entry.Kind == CharacterKind::ArmedEnemy)
        return ArmedFighterBuilder::Build(root, index, entry, ctx.gameSettings);
    if (entry.Kind == CharacterKind::ChestPlayer || entry.Kind == CharacterKind::Chest)
        return ChestFigureBuilder::Build(root, index, entry, ctx.gameSettings);
    if (entry.Kind != CharacterKind::Simple)
        Refuse(ctx, std::string("character ") + std::to_string(index) + " is of kind " +
                        ToString(entry.Kind) + ", which this build cannot stage yet");
    // The node is named by template index, so "Character 3" in the tree is entry 3 of the
    // template's list.
    Engine::Node& node = root.AddChild("Character " + std::to_string(index));
    auto& character = node.AddComponent<SimpleCharacter>();
    character.SetCategories(entry.Category, entry.PreviousCategory);
    character.SetSize(entry.Size);
    auto& look = node.AddComponent<CharacterCategoryTemplate>();
    // The template's own look: fat characters keep it, single ones are dressed in the skin later.
    look.SetTemplateBundle(entry.Size == 2 ? ctx.gameSettings.FatCharacterTemplateBundle
                                           : ctx.gameSettings.BasicCharacterTemplateBundle);
    look.UpdateTemplate();
    return character;
}

// Places of one container; characters are created on their first place and re-used on the second.
template <class PlaceEntry>
std::vector<CharacterPlace> MakePlaces(Context& ctx, Engine::Node& root,
                                       const std::vector<PlaceEntry>& entries) {
    std::vector<CharacterPlace> places;
    places.reserve(entries.size());
    for (const auto& e : entries) {
        Character* occupant = nullptr;
        if (e.Character) {
            auto index = static_cast<size_t>(*e.Character);
            // The first place that names an index builds the character under this container's
            // node; a later place with the same index gets the same pointer. Two places that both
            // name 3 therefore yield one "Character 3", and the loop below recognises the pair by
            // that equal pointer.
            if (!ctx.characters[index]) ctx.characters[index] = &MakeCharacter(ctx, *e.Character, root);
            occupant = ctx.characters[index];
        }
        bool closed = false;
        // Only elevator entries have a Closed member. The test is made at compile time, so the
        // same template also accepts floor places, which stay open.
        if constexpr (requires { e.Closed; }) closed = e.Closed;
        places.emplace_back(e.Position, &root, closed, false, occupant);
    }
    // A fat character stands between its two places.
    for (size_t i = 0; i + 1 < places.size(); ++i)
        if (places[i].Character && places[i].Character == places[i + 1].Character) {
            // The character goes to the middle in x and takes y and z from the second place:
            // places at x 0.5 and 1.5 put it at x 1. Only neighbours in the list are compared, and
            // writing the bound as i + 1 < size keeps an empty list from wrapping around below
            // zero.
            glm::vec3 a = places[i].LocalPosition, b = places[i + 1].LocalPosition;
            places[i].Character->GetNode().SetLocalPosition({(a.x + b.x) / 2, b.y, b.z});
        }
    return places;
}

// Visual pieces of a box of inner width `w` and height 2: back wall, slabs, side borders.
struct Pieces {
    Engine::Node *back, *top, *bottom, *left, *right;
};
// The origin is the middle of the bottom edge, so the box spans y 0 to 2. The pieces are bare
// child nodes; the returned pointers only let the caller hand them to its component.
Pieces MakePieces(Engine::Node& root, float w) {
    Pieces p{};
    p.back = &root.AddChild("Back");
    p.back->SetLocalPosition({0, 1, 1});
    p.top = &root.AddChild("Top");
    p.top->SetLocalPosition({0, 2, 0});
    p.bottom = &root.AddChild("Bottom");
    p.bottom->SetLocalPosition({0, 0, 0});
    p.left = &root.AddChild("LeftBorder");
    // Each border stands 0.05 outside the inner width: for w = 4 the left one is at x -2.05 and
    // the right one at x 2.05.
    p.left->SetLocalPosition({-w / 2 - 0.05f, 1, 0});
    p.right = &root.AddChild("RightBorder");
    p.right->SetLocalPosition({w / 2 + 0.05f, 1, 0});
    return p;
}

void BuildFloor(Context& ctx, Engine::Node& levelRoot, const LevelTemplate::FloorEntry& entry, size_t index) {
    Engine::Node& floorNode = levelRoot.AddChild("Floor " + std::to_string(index));
    floorNode.SetLocalPosition(entry.Position);
    auto& floor = floorNode.AddComponent<Floor>();
    floor.SetCategory(entry.Category);
    floorNode.AddComponent<FloorCategoryTemplate>();
    // Collected in template order and handed to the floor once every part has been set up.
    std::vector<FloorPart*> parts;
    for (const auto& partEntry : entry.Parts) {
        bool left = partEntry.Location == PartLocation::Left;
        Engine::Node& partNode = floorNode.AddChild(left ? "Part Left" : "Part Right");
        partNode.SetLocalPosition(partEntry.Position);
        // The layer and the trigger box sit on the part's node and not on the floor's, so the two
        // sides of a floor can be told apart.
        partNode.SetLayer(kRaycastLayer);
        auto& part = partNode.AddComponent<FloorPart>();
        auto& trigger = partNode.AddComponent<Engine::BoxTrigger>();
        // Centre height 1 with size 2 covers y 0 to 2, the same span as the slabs made by
        // MakePieces.
        trigger.Center = {0, 1, 0};
        trigger.Size = {partEntry.Width, 2, 2};
        Pieces pieces = MakePieces(partNode, partEntry.Width);
        Engine::Node& door = partNode.AddChild("Door");
        // The door stands at the left end of a left part and at the right end of a right part:
        // with width 3, at x -1.5 or x 1.5.
        door.SetLocalPosition({left ? -partEntry.Width / 2 : partEntry.Width / 2, 1, 0.5f});
        part.SetVisuals(pieces.back, pieces.top, pieces.bottom, pieces.left, pieces.right, {&door});
        part.SetRaycastTrigger(&trigger);
        // The places are made here, and with them the characters standing on this part, as
        // children of the part's node.
        part.Setup(partEntry.Location, partEntry.Width, MakePlaces(ctx, partNode, partEntry.Places));
        parts.push_back(&part);
    }
    floor.SetFloorParts(std::move(parts));
}

void BuildElevator(Context& ctx, Engine::Node& levelRoot, const LevelTemplate::ElevatorEntry& entry,
                   size_t index) {
    // The level type decides which cabin kind is accepted: Tower needs Tower, Chest needs Chest,
    // and the other types, duels included, need Simple. The component added below follows the same
    // two flags, so a new cabin kind has to be added in both spots.
    const bool tower = ctx.settings.Type == LevelType::Tower;
    const bool chest = ctx.settings.Type == LevelType::Chest;
    if (entry.Kind != (tower ? ElevatorKind::Tower : chest ? ElevatorKind::Chest : ElevatorKind::Simple))
        Refuse(ctx, std::string("elevator ") + std::to_string(index) + " is of kind " + ToString(entry.Kind) +
                        ", which this build cannot stage yet");
    // In a duel, CheckDuelCabins has already made sure that the mark is on the second cabin only.
    if (entry.Ai && ctx.settings.Type != LevelType::Duel)
        Refuse(ctx, std::string("elevator ") + std::to_string(index) +
                        " is marked \"ai\", which only a level of type Duel may have");
    Engine::Node& node = levelRoot.AddChild("Elevator " + std::to_string(index));
    node.SetLocalPosition(entry.Position);
    // The casts give the three branches one common type; without them the conditional expression
    // would not compile, because each AddComponent returns a different class.
    Elevator& elevator = tower   ? static_cast<Elevator&>(node.AddComponent<TowerElevator>())
                         : chest ? static_cast<Elevator&>(node.AddComponent<ChestElevator>())
                                 : static_cast<Elevator&>(node.AddComponent<SimpleElevator>());
    // Taps reach the player's cabin only; the opponent drives its own.
    if (entry.Ai)
        node.AddComponent<AIEnemy>();
    else
        node.AddComponent<ElevatorInputHandler>();
    Pieces pieces = MakePieces(node, entry.Width);
    Engine::Node& supporter = node.AddChild("Supporter");
    // 0.2 above the top slab, which is at height 2.
    supporter.SetLocalPosition({0, 2.2f, 0});
    Engine::Node& buttons = node.AddChild("Buttons");
    // On the right whatever the cabin's side: for width 2 the buttons are at x 1.1, just beyond
    // the right border at 1.05.
    buttons.SetLocalPosition({entry.Width / 2 + 0.1f, 1, -0.1f});
    elevator.SetVisuals(pieces.back, pieces.top, pieces.bottom, pieces.left, pieces.right, &supporter,
                        &buttons);
    elevator.Setup(entry.Side, entry.Width, MakePlaces(ctx, node, entry.Places));
}

// A duel is the player's cabin (element 0) and the opponent's (element 1, marked "ai"), both plain
// cabins beside the one set of floors.
void CheckDuelCabins(const Context& ctx) {
    const auto& cabins = ctx.level.Elevators;
    // The count is checked first, which makes reading elements 0 and 1 below valid.
    if (cabins.size() != 2)
        Refuse(ctx,
               "a duel has exactly two elevators, the player's and then the opponent's; the template has " +
                   std::to_string(cabins.size()));
    if (cabins[0].Ai) Refuse(ctx, "elevator 0 of a duel is the player's; remove its \"ai\" mark");
    if (!cabins[1].Ai) Refuse(ctx, "elevator 1 of a duel is the opponent's; mark it \"ai\": true");
}

}  // namespace

Engine::Node& LevelTreeBuilder::Build(Engine::Node& parent, const LevelSettings& settings,
                                      const GameSettings& gameSettings) {
    const LevelTemplate& level = settings.Prefab;
    // One null slot per template character, so MakePlaces can test and fill a slot by index
    // without growing the table.
    Context ctx{settings, gameSettings, level, std::vector<Character*>(level.Characters.size(), nullptr)};
    const bool duel = settings.Type == LevelType::Duel;
    const bool tower = settings.Type == LevelType::Tower;
    const bool chest = settings.Type == LevelType::Chest;
    // A list of accepted types, so a type added to the enum is refused until it is handled here
    // and below. Nothing has been added to the parent at this point.
    if (settings.Type != LevelType::Simple && settings.Type != LevelType::Bonus && !duel && !tower && !chest)
        Refuse(ctx, std::string("levels of type ") + ToString(settings.Type) +
                        " cannot be staged by this build yet");
    if (duel) CheckDuelCabins(ctx);

    Engine::Node& root = parent.AddChild("Level " + settings.Name);
    // Switched off before the first component is added, so the whole tree is assembled while
    // inactive.
    root.SetActive(false);
    root.AddComponent<LevelScope>();
    // Exactly one level component is added. Simple and Bonus levels share the last branch.
    if (duel)
        root.AddComponent<DuelLevel>();
    else if (tower)
        root.AddComponent<TowerLevel>();
    else if (chest)
        root.AddComponent<ChestLevel>();
    else
        root.AddComponent<SimpleLevel>();
    // Floor and elevator nodes carry their template index in the name, so "Floor 0" is the bottom
    // floor.
    for (size_t i = 0; i < level.Floors.size(); ++i) BuildFloor(ctx, root, level.Floors[i], i);
    for (size_t i = 0; i < level.Elevators.size(); ++i) BuildElevator(ctx, root, level.Elevators[i], i);
    return root;
}

}  // namespace Halvex::Core
