#pragma once
// SceneCollector: reads a World and lists what the player sees, without GL: every active floor part
// (walls, slabs, posts, doors, the category band with its symbols), elevator (cabin, shaft, cable),
// character (its look's figure in its current pose, with its weapon), fighter's level label, shot
// in flight, lock badge, the tournament's pedestal with its chests, particle, sprite renderer and the
// backdrop. Looks are resolved through the content's CharacterLookLibrary; a name it lacks is reported once
// and drawn grey with "?". Owned by the Renderer; it keeps the library alive through shared ownership.

#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "game/core/board/Category.h"
#include "game/flow/content/CharacterLook.h"
#include "render/DrawList.h"
#include "render/FigureBuilder.h"
#include "render/SceneStyle.h"
#include "render/detail/GameNamespaces.h"

namespace Engine {
class Camera;
class Node;
class ParticleSystem;
class SpriteRenderer;
class World;
}  // namespace Engine

namespace Halvex::Core {
class Character;
class Elevator;
class Floor;
class FloorPart;
class Level;
class ArmedLevelLabel;
class Chest;
class ChestKey;
class ChestRewardView;
class TournamentPedestal;
struct CharacterLook;
}  // namespace Halvex::Core

namespace Liftwell::Render {

class SceneCollector {
public:
    static constexpr char32_t kLockGlyph = 0xF023;      // Font Awesome "lock"
    static constexpr char32_t kQuestionGlyph = 0xF128;  // Font Awesome "question"

    // `defaultLookSet` colours the floors of levels whose characters name no look set of their own.
    SceneCollector(std::shared_ptr<const Core::CharacterLookLibrary> looks, const SceneStyle& style,
                   std::string defaultLookSet = "classic");

    void Collect(const Engine::World& world, const Engine::Camera& camera, DrawList& out);
    // Another look library from the next frame on (null: none, every figure in the grey "?" look).
    void UseLooks(std::shared_ptr<const Core::CharacterLookLibrary> looks);

    // The look a view name stands for; the look of `fallback` in the default set, or a plain grey
    // "?" look, when the library has no such name (reported once per name).
    const Core::CharacterLook& LookFor(const std::string& name, Core::Category fallback);

private:
    void AddFloorPart(const Core::FloorPart& part, DrawList& out);
    void AddElevator(const Core::Elevator& elevator, DrawList& out);
    void AddCharacter(const Core::Character& character, double now, DrawList& out);
    void AddLockBadge(const Engine::Node& badge, DrawList& out);
    void AddLevelLabel(const Core::ArmedLevelLabel& label, DrawList& out);
    void AddChest(const Core::Chest& chest, DrawList& out);
    void AddChestKey(const Core::ChestKey& key, DrawList& out);
    void AddRewardView(const Core::ChestRewardView& view, DrawList& out);
    void AddPedestal(const Core::TournamentPedestal& pedestal, double now, DrawList& out);
    void AddPodiumChest(const Engine::Node& chest, const glm::vec3& metal, const glm::vec3& dark, double now,
                        DrawList& out);
    // The look of `category` in the look set of the level that holds `node`.
    const Core::CharacterLook& CategoryLook(const Engine::Node& node, Core::Category category);
    void AddParticles(const Engine::ParticleSystem& system, DrawList& out);
    void AddSprite(const Engine::SpriteRenderer& sprite, DrawList& out);
    glm::mat4 Billboard(const glm::vec3& centre, float width, float height) const;
    // Pixels on the screen per world unit at `at` (from the camera's field of view and screen).
    float PixelsPerUnit(const glm::vec3& at) const;
    const std::string& LookSetOf(const Core::Level* level);

    std::shared_ptr<const Core::CharacterLookLibrary> _looks;
    SceneStyle _style;
    FigureBuilder _figures;
    std::string _defaultLookSet;
    Core::CharacterLook _unknownLook;
    std::set<std::string> _reported;
    std::map<const Core::Level*, std::string> _lookSets;  // per frame
    glm::vec3 _cameraRight{1, 0, 0};
    glm::vec3 _cameraUp{0, 1, 0};
    glm::vec3 _cameraForward{0, 0, 1};
    glm::vec3 _cameraPosition{0, 0, 0};
    float _focalPixels = 1000;  // pixels per unit at a depth of one unit
};

}  // namespace Liftwell::Render
