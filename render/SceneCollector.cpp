/*
 * Turns the nodes of a World into the instances of one frame's DrawList: boxes, discs, spheres and
 * cylinders by mesh kind, plus plates, symbols, sprites and particles. Collect first stores the
 * camera's axes, position and focal length in members, then walks the nodes and hands each enabled
 * component to the Add method for its type. Those methods rely on that stored state through
 * Billboard and PixelsPerUnit, so they only make sense inside Collect. Colours come from the
 * SceneStyle and from character looks, which LookFor finds by a "set/category" name with two
 * levels of fallback. The look set of each Level is worked out once per Collect and cached.
 */
#include "render/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/board/Character.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/Level.h"
#include "game/core/special/ArmedLevelLabel.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestKey.h"
#include "game/core/special/ChestRewardView.h"
#include "game/core/special/Flamethrower.h"
#include "game/core/special/Gun.h"
#include "game/core/special/MachineGun.h"
#include "game/core/special/Projectile.h"
#include "game/core/special/Weapon.h"
#include "game/events/TournamentPedestal.h"
#include "game/flow/content/Background.h"
#include "game/flow/content/CharacterView.h"
#include "game/ui/screens/UILockedElevatorPlaceWorldCanvas.h"

namespace Liftwell::Render {

namespace {

using glm::mat4;
using glm::vec3;
using glm::vec4;

// Geometry of the building, in the units of the board (a floor is 2 high).
constexpr float kSlab = 0.14f;        // slab thickness, under the standing line
constexpr float kWallDepth = 0.1f;    // back wall, behind the places' box
constexpr float kBandHeight = 0.36f;  // the category band across the back wall
constexpr float kBandY = 0.6f;        // its height above the back wall's centre
// How far the shaft panel reaches past the cabin on either side; the rails, whose outer edge is
// 0.08 past it, still lie against the panel.
constexpr float kShaftMargin = 0.15f;

// Gives the matrix that places a unit mesh in a frame: scaled to size first, then moved to centre,
// then carried by the frame. Because the scale acts first, centre is in the frame's own units and
// is not stretched by size.
mat4 BoxAt(const mat4& frame, const vec3& centre, const vec3& size) {
    return frame * glm::scale(glm::translate(mat4(1), centre), size);
}

// A null result makes the callers leave out whatever hangs on that child, so switching off a
// "Back" or "Top" node hides its boxes without further checks.
const Engine::Node* ActiveChild(const Engine::Node& node, const char* name) {
    const Engine::Node* child = node.FindChild(name);
    return child && child->ActiveInHierarchy() && !child->IsDestroyed() ? child : nullptr;
}

// The active view of a character: the visible child that carries a CharacterView.
const Engine::Node* ActiveView(const Engine::Node& character) {
    // The first match in child order wins. A destroyed child can still be in the list, hence the
    // separate test.
    for (const auto& child : character.Children())
        if (child->ActiveSelf() && !child->IsDestroyed() && child->GetComponent<Core::CharacterView>())
            return child.get();
    // Callers take null as "nothing to show": AddCharacter draws no figure, and LookSetOf goes on
    // to another character.
    return nullptr;
}

// The look of the weapon an armed character holds (the first among its children).
WeaponLook WeaponOf(const Engine::Node& character) {
    const auto* weapon = character.GetComponentInChildren<Core::Weapon>(true);
    if (!weapon) return WeaponLook::None;
    // The first cast that succeeds decides, so a more derived weapon type has to be tested ahead
    // of its base. A weapon that matches none of the three counts as melee.
    if (dynamic_cast<const Core::MachineGun*>(weapon)) return WeaponLook::MachineGun;
    if (dynamic_cast<const Core::Gun*>(weapon)) return WeaponLook::Gun;
    if (dynamic_cast<const Core::Flamethrower*>(weapon)) return WeaponLook::Flamethrower;
    return WeaponLook::Melee;
}

// Takes the part of a prefab name before the first slash: "forest/Group1" gives "forest". A name
// without a slash gives an empty string, which LookSetOf treats as no answer.
std::string LookSetName(const std::string& prefab) {
    auto slash = prefab.find('/');
    return slash == std::string::npos ? std::string() : prefab.substr(0, slash);
}

}  // namespace

SceneCollector::SceneCollector(std::shared_ptr<const Core::CharacterLookLibrary> looks,
                               const SceneStyle& style, std::string defaultLookSet)
    : _style(style), _figures(style.Figures), _defaultLookSet(std::move(defaultLookSet)) {
    // Goes through UseLooks so that a null library is replaced here too; LookFor dereferences
    // _looks without a check.
    UseLooks(std::move(looks));
    // The last resort of LookFor. It is a member because LookFor returns references, which must
    // point at something that outlives the call.
    _unknownLook.Body = Rgb(0x9E9E9E);
    _unknownLook.Accent = Rgb(0x575757);
    _unknownLook.Glyph = kQuestionGlyph;
}

// Keeps _looks non-null by putting an empty library in place of null. The old library may be freed
// here, so a look reference obtained earlier from LookFor must not be used after this call.
void SceneCollector::UseLooks(std::shared_ptr<const Core::CharacterLookLibrary> looks) {
    _looks = looks ? std::move(looks) : std::make_shared<Core::CharacterLookLibrary>();
}

// Looks the name up as given, then as the default set with the fallback category, then settles for
// _unknownLook, so the caller gets a usable look in all three cases. The reference points into the
// library or at a member; use it within the frame rather than keeping it.
const Core::CharacterLook& SceneCollector::LookFor(const std::string& name, Core::Category fallback) {
    if (const Core::CharacterLook* look = _looks->Find(name)) return *look;
    std::string fallbackName = _defaultLookSet + "/" + Core::ToString(fallback);
    // This runs for each missing look in each frame, so the names already reported are remembered
    // and one missing look logs one error instead of flooding the log.
    if (_reported.insert(name).second)
        Engine::Log::Errorf(
            "Renderer: no character look named '{}' in the content's look sets "
            "(content/shop/looks/*.json); drawing it as '{}' instead",
            name, fallbackName);
    if (const Core::CharacterLook* look = _looks->Find(fallbackName)) return *look;
    return _unknownLook;
}

// Answers from the cache when it can, otherwise searches the level's characters and stores the
// result. The reference may point into _lookSets, which the next Collect clears, so copy the
// string if it has to last longer.
const std::string& SceneCollector::LookSetOf(const Core::Level* level) {
    if (!level) return _defaultLookSet;
    auto it = _lookSets.find(level);
    if (it != _lookSets.end()) return it->second;
    // The floors wear the look set of the level's single characters, so signs and figures agree
    // whichever skin the player chose.
    std::string set = _defaultLookSet;
    // Looks for a character of size 1 with a visible view whose prefab name has a set in front.
    // Larger characters, hidden ones and names without a slash are passed over, and if none
    // qualifies the default set stands.
    level->GetNode().Walk(false, [&](const Engine::Node& n) {
        auto* c = n.GetComponent<Core::Character>();
        if (!c || c->Size() != 1) return true;
        if (const Engine::Node* view = ActiveView(n)) {
            std::string name = LookSetName(view->GetComponent<Core::CharacterView>()->Prefab);
            if (!name.empty()) {
                set = name;
                return false;
            }
        }
        return true;
    });
    // The default is cached as well, so a level without suitable characters is not searched again
    // for each of its floor parts.
    return _lookSets.emplace(level, std::move(set)).first->second;
}

// Builds the frame of a quad that faces the camera: local x runs along the camera's right, y along
// its up, and z points away from the viewer. Width and height are the lengths of the first two
// columns, so a quad keeps its world size and still shrinks with distance.
mat4 SceneCollector::Billboard(const vec3& centre, float width, float height) const {
    mat4 m(1);
    m[0] = vec4(_cameraRight * width, 0);
    m[1] = vec4(_cameraUp * height, 0);
    m[2] = vec4(_cameraForward, 0);
    m[3] = vec4(centre, 1);
    return m;
}

// Tells how many pixels one world unit covers at a point, which the callers use to choose how
// finely a round mesh is divided. With a focal length of 500 pixels, a point 10 units ahead gives
// 50, so a 0.16 sphere is about 8 pixels across.
float SceneCollector::PixelsPerUnit(const vec3& at) const {
    const float depth = glm::dot(at - _cameraPosition, _cameraForward);
    // Depth is measured along the view direction, not as straight distance. At or behind the
    // camera it would be zero or negative, so the result is held at the value for a depth of 0.01.
    return depth > 0.01f ? _focalPixels / depth : _focalPixels * 100;
}

// Fills out afresh from the world as it stands now. The camera members have to be set before the
// walk, since the Add methods called from it read them.
void SceneCollector::Collect(const Engine::World& world, const Engine::Camera& camera, DrawList& out) {
    out.Clear();
    // The cache is keyed by Level pointer and the figures' skin can change between frames, so an
    // entry must not survive into the next Collect.
    _lookSets.clear();
    const Engine::Node& cameraNode = camera.GetNode();
    _cameraRight = cameraNode.Right();
    _cameraUp = cameraNode.Up();
    _cameraForward = cameraNode.Forward();
    _cameraPosition = cameraNode.Position();
    // The focal length in pixels, from a vertical field of view in degrees. A 1000 pixel high
    // screen at 90 degrees gives 1000 / (2 * tan 45°) = 500.
    _focalPixels = camera.ScreenSize().y / (2 * std::tan(glm::radians(camera.FieldOfView) / 2));
    const double now = world.GetTime().GameTime;

    for (const auto& root : world.Roots()) {
        root->Walk(false, [&](const Engine::Node& node) {
            for (const auto& owned : node.Components()) {
                const Engine::Component* c = owned.get();
                // The walk visits nodes, so a component's own state is tested here: one that is
                // destroyed or disabled adds nothing, while its siblings on the same node are
                // still drawn.
                if (c->IsDestroyed() || !c->Enabled()) continue;
                // The first matching type claims the component, so it is drawn once. A new type
                // that derives from one in this chain must be put ahead of its base. A node with
                // several drawable components is handled once for each of them.
                if (auto* part = dynamic_cast<const Core::FloorPart*>(c))
                    AddFloorPart(*part, out);
                else if (auto* elevator = dynamic_cast<const Core::Elevator*>(c))
                    AddElevator(*elevator, out);
                else if (auto* chest = dynamic_cast<const Core::Chest*>(c))
                    AddChest(*chest, out);
                else if (auto* character = dynamic_cast<const Core::Character*>(c))
                    AddCharacter(*character, now, out);
                else if (auto* key = dynamic_cast<const Core::ChestKey*>(c))
                    AddChestKey(*key, out);
                else if (auto* reward = dynamic_cast<const Core::ChestRewardView*>(c))
                    AddRewardView(*reward, out);
                else if (auto* pedestal = dynamic_cast<const Core::TournamentPedestal*>(c))
                    AddPedestal(*pedestal, now, out);
                else if (auto* label = dynamic_cast<const Core::ArmedLevelLabel*>(c))
                    AddLevelLabel(*label, out);
                else if (dynamic_cast<const Core::Projectile*>(c))
                    out.Of(PrimitiveMeshes::SphereFor(0.16f * PixelsPerUnit(node.Position())))
                        .push_back({BoxAt(node.LocalToWorld(), vec3(0), vec3(0.16f)),
                                    vec4(_style.Fighters.Projectile, 1)});
                else if (dynamic_cast<const FrameworkUI::HyperCasual::UILockedElevatorPlaceWorldCanvas*>(c)) {
                    // The condition above has already proved the type with a dynamic_cast, so a
                    // static_cast is enough.
                    auto* badge =
                        static_cast<const FrameworkUI::HyperCasual::UILockedElevatorPlaceWorldCanvas*>(c);
                    // A badge tied to a place shows only while that place is closed; one without a
                    // place shows as long as it is enabled.
                    if (!badge->Place() || badge->Place()->Closed) AddLockBadge(node, out);
                } else if (auto* particles = dynamic_cast<const Engine::ParticleSystem*>(c))
                    AddParticles(*particles, out);
                else if (auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(c))
                    AddSprite(*sprite, out);
                else if (auto* backdrop = dynamic_cast<const Core::Background*>(c)) {
                    // There is one backdrop per frame: the first Background in walk order that has
                    // a look supplies it, and later ones are ignored.
                    if (!out.Backdrop && backdrop->Look()) out.Backdrop = *backdrop->Look();
                }
            }
            return true;
        });
    }
}

// Draws one part of a floor: back wall with the category sign, slabs, side borders, doors and
// place marks. The Floor is expected on the parent node and the Level on the grandparent. Without
// a Floor the category is Unknown and the part counts as not completed; without a Level the
// default look set is used.
void SceneCollector::AddFloorPart(const Core::FloorPart& part, DrawList& out) {
    const Engine::Node& node = part.GetNode();
    const auto& b = _style.Building;
    const float w = part.Width();
    const float outer = part.WidthWithBorder();
    const Core::Floor* floor = node.Parent() ? node.Parent()->GetComponent<Core::Floor>() : nullptr;
    const Core::Level* level = node.Parent() && node.Parent()->Parent()
                                   ? node.Parent()->Parent()->GetComponent<Core::Level>()
                                   : nullptr;
    Core::Category category = floor ? floor->GetCategory() : Core::Category::Unknown;
    const Core::CharacterLook& look =
        LookFor(LookSetOf(level) + "/" + Core::ToString(category), Core::Category::Unknown);
    const bool completed = floor && floor->IsCompleted();

    auto& boxes = out.Of(MeshKind::Box);
    if (const Engine::Node* back = ActiveChild(node, "Back")) {
        // The front of the building is towards -z. The wall's front face lies at z 0 of this
        // frame, the accent frame reaches -0.025, the band -0.04 and the symbols sit at -0.05.
        // Keep that order when changing depths, or one layer hides or flickers through the next.
        const mat4& f = back->LocalToWorld();
        vec3 wall = completed ? glm::mix(b.Wall, look.Body, b.CompletedWallTint) : b.Wall;
        boxes.push_back({BoxAt(f, {0, 0, kWallDepth / 2}, {outer, 2, kWallDepth}), vec4(wall, 1)});
        // The band sits on a frame of the accent colour, so a pale category still stands out on the wall.
        boxes.push_back(
            {BoxAt(f, {0, kBandY, -0.01f}, {w + 0.08f, kBandHeight + 0.08f, 0.03f}), vec4(look.Accent, 1)});
        boxes.push_back({BoxAt(f, {0, kBandY, -0.02f}, {w, kBandHeight, 0.04f}), vec4(look.Body, 1)});
        // One symbol over each place, so the sign also shows how many belong here.
        vec3 symbol = _figures.SymbolColourOn(look.Body, look.Accent);
        // Places are given in the part's space, but the symbols are placed in the frame of the
        // "Back" child, so its x offset is taken off. A place at 1.5 with the back at 0.5 goes to
        // 1.0 along the band. This holds while the back is only shifted, not turned or scaled,
        // against the part.
        const glm::vec3 backLocal = back->LocalPosition();
        for (const auto& place : part.Places()) {
            vec3 at(place.LocalPosition.x - backLocal.x, kBandY, -0.05f);
            out.Symbols.push_back({f * glm::scale(glm::translate(mat4(1), at), vec3(0.27f, 0.27f, 1)),
                                   vec4(symbol, 1), look.Glyph});
        }
    }
    for (const char* slabName : {"Bottom", "Top"}) {
        if (const Engine::Node* slab = ActiveChild(node, slabName)) {
            // Each slab hangs below its node, so the node's own height is the standing line. The
            // slab's front face is at z -1.0; the edge strip runs from -1.03 to -0.97 and is 0.03
            // taller, so it covers that face instead of sharing its plane.
            const mat4& f = slab->LocalToWorld();
            boxes.push_back({BoxAt(f, {0, -kSlab / 2, 0.03f}, {outer, kSlab, 2.06f}), vec4(b.Slab, 1)});
            boxes.push_back({BoxAt(f, {0, -kSlab / 2, -1.0f}, {outer + 0.02f, kSlab + 0.03f, 0.06f}),
                             vec4(b.SlabEdge, 1)});
        }
    }
    for (const char* borderName : {"LeftBorder", "RightBorder"}) {
        if (const Engine::Node* border = ActiveChild(node, borderName))
            boxes.push_back(
                {BoxAt(border->LocalToWorld(), {0, 0, 0.03f}, {Core::FloorPart::SizeOfBorder, 2, 2.06f}),
                 vec4(b.Border, 1)});
    }
    // The door list may hold null entries, and a door can be switched off or destroyed on its own
    // while the part still shows doors. Its box runs from 1.0 below its node to 0.6 above it.
    if (part.IsShowDoors())
        for (const Engine::Node* door : part.Doors())
            if (door && door->ActiveInHierarchy() && !door->IsDestroyed())
                boxes.push_back(
                    {BoxAt(door->LocalToWorld(), {0, -0.2f, 0}, {0.14f, 1.6f, 0.8f}), vec4(b.Door, 1)});

    // Place positions are local to the part, so the marks use the part's frame. Lifting the centre
    // by half the thickness rests each mark on the standing line.
    const mat4& partFrame = node.LocalToWorld();
    // The marks are a hundredth of a unit thick and seen from above: their top is all that shows.
    for (const auto& place : part.Places())
        out.Of(MeshKind::Disc)
            .push_back({BoxAt(partFrame, place.LocalPosition + vec3(0, 0.006f, 0), {0.62f, 0.012f, 0.62f}),
                        vec4(b.PlaceMark, 1)});
}

// Draws the cabin in the frames of its child nodes, so it moves with them, and the shaft, rails,
// pulley and cable in world space, so that the shaft keeps its place while the cabin travels.
void SceneCollector::AddElevator(const Core::Elevator& elevator, DrawList& out) {
    const Engine::Node& node = elevator.GetNode();
    const auto& b = _style.Building;
    const float outer = elevator.WidthWithBorder();
    // This list is held while others are fetched through Of for the buttons and the cable, and is
    // written to afterwards. That relies on Of not moving a list when it hands out another.
    auto& boxes = out.Of(MeshKind::Box);

    if (const Engine::Node* back = ActiveChild(node, "Back"))
        boxes.push_back(
            {BoxAt(back->LocalToWorld(), {0, 0, 0.04f}, {outer, 2, 0.08f}), vec4(b.CabinBack, 1)});
    if (const Engine::Node* bottom = ActiveChild(node, "Bottom"))
        boxes.push_back(
            {BoxAt(bottom->LocalToWorld(), {0, -kSlab / 2, 0}, {outer, kSlab, 2.0f}), vec4(b.CabinFrame, 1)});
    if (const Engine::Node* top = ActiveChild(node, "Top"))
        boxes.push_back(
            {BoxAt(top->LocalToWorld(), {0, kSlab / 2, 0}, {outer, kSlab, 2.0f}), vec4(b.CabinFrame, 1)});
    for (const char* wallName : {"LeftBorder", "RightBorder"})
        if (const Engine::Node* wall = ActiveChild(node, wallName))
            boxes.push_back({BoxAt(wall->LocalToWorld(), {0, 0, 0}, {Core::Elevator::BoardWidth, 2, 2.0f}),
                             vec4(b.CabinFrame, 1)});
    if (const Engine::Node* buttons = ActiveChild(node, "Buttons")) {
        const mat4& f = buttons->LocalToWorld();
        boxes.push_back({BoxAt(f, {0, 0, 0}, {0.06f, 0.36f, 0.16f}), vec4(b.ButtonPanel, 1)});
        // The sphere's detail is chosen once from the panel's position, since the two buttons are
        // too close together to need different meshes.
        const MeshKind button = PrimitiveMeshes::SphereFor(0.07f * PixelsPerUnit(buttons->Position()));
        for (float y : {-0.08f, 0.08f})
            out.Of(button).push_back({BoxAt(f, {0.03f, y, 0}, vec3(0.07f)), vec4(b.Button, 1)});
    }

    // The shaft runs from the lowest floor of the building to above its highest.
    const Engine::Node* levelNode = node.Parent();
    // Starting from the cabin's own height gives a shaft even when there is no parent or no active
    // floor, and stretches it if the cabin is beyond the outermost floor.
    float lowest = node.Position().y, highest = node.Position().y;
    if (levelNode)
        for (const auto& child : levelNode->Children())
            if (child->ActiveSelf() && child->GetComponent<Core::Floor>()) {
                lowest = std::min(lowest, child->Position().y);
                highest = std::max(highest, child->Position().y);
            }
    // With floors at 0, 2 and 4 and the cabin among them, the shaft starts at -0.14, one slab
    // below the lowest floor, and ends 0.45 above a cabin standing at 4.
    const float bottomY = lowest - kSlab, topY = highest + Core::Elevator::kHeight + 0.45f;
    const float x = node.Position().x, midY = (bottomY + topY) / 2, height = topY - bottomY;
    const float z = node.Position().z;
    // The panel lies 1.12 to 1.20 behind the node, at the back of the cabin. The rails stand in
    // front of it, with their inner edges 0.02 outside the cabin's width so that they do not cut
    // into its sides.
    boxes.push_back(
        {BoxAt(mat4(1), {x, midY, z + 1.16f}, {outer + 2 * kShaftMargin, height, 0.08f}), vec4(b.Shaft, 1)});
    for (float side : {-1.0f, 1.0f})
        boxes.push_back(
            {BoxAt(mat4(1), {x + side * (outer / 2 + 0.05f), midY, z + 1.02f}, {0.06f, height, 0.12f}),
             vec4(b.Rail, 1)});
    // The housing rests on the end of the shaft: its centre is half its height, 0.12, above topY.
    boxes.push_back(
        {BoxAt(mat4(1), {x, topY + 0.12f, z + 0.05f}, {outer + 0.5f, 0.24f, 2.2f}), vec4(b.Pulley, 1)});

    if (const Engine::Node* supporter = ActiveChild(node, "Supporter")) {
        vec3 hook = supporter->Position();
        float cableTop = topY;
        // A hook at or above the top would give a cable of zero or negative length, so it is left
        // out. With the hook at 3 and the top at 5, the cable is centred at 4 and is 2 long.
        if (cableTop > hook.y) {
            out.Of(PrimitiveMeshes::CylinderFor(0.05f * PixelsPerUnit(hook)))
                .push_back({BoxAt(mat4(1), {hook.x, (hook.y + cableTop) / 2, hook.z},
                                  {0.05f, cableTop - hook.y, 0.05f}),
                            vec4(b.Cable, 1)});
        }
        boxes.push_back({BoxAt(mat4(1), hook + vec3(0, -0.08f, 0), {0.3f, 0.12f, 0.3f}), vec4(b.Pulley, 1)});
    }

    const mat4& frame = node.LocalToWorld();
    for (const auto& place : elevator.Places())
        out.Of(MeshKind::Disc)
            .push_back({BoxAt(frame, place.LocalPosition + vec3(0, 0.006f, 0), {0.62f, 0.012f, 0.62f}),
                        vec4(place.Closed ? b.Cable : b.CabinPlaceMark, 1)});
}

// Draws the character through its visible view: the view gives the look, the animation state and
// the frame, while the character's node gives the position and the weapon. Without a visible view
// nothing is drawn.
void SceneCollector::AddCharacter(const Core::Character& character, double now, DrawList& out) {
    const Engine::Node& node = character.GetNode();
    const Engine::Node* view = ActiveView(node);
    if (!view) return;
    const auto* v = view->GetComponent<Core::CharacterView>();
    Core::Category category = character.GetCategory();
    // The view's prefab is the full "set/category" name. The category serves only for the
    // fallback, where None is replaced by Unknown.
    const Core::CharacterLook& look =
        LookFor(v->Prefab, category == Core::Category::None ? Core::Category::Unknown : category);

    FigurePose pose;
    vec3 at = node.Position();
    // The seed comes from the world position, so figures standing apart generally get different
    // ones with nothing stored per figure. At x 1, y 2 it is 1.7 + 0.9 = 2.6. It changes as the
    // figure moves.
    float seed = at.x * 1.7f + at.y * 0.45f;
    if (const auto* animator = view->GetComponent<Engine::Animator>())
        pose = FigurePose::Evaluate(AnimatorState::Of(*animator), now, seed);
    else
        pose = FigurePose::Evaluate({}, now, seed);
    // A character of size 2 or more is built with the fat width.
    _figures.Build(look, pose, view->LocalToWorld(), character.Size() >= 2 ? FigureBuilder::kFatWidth : 1.0f,
                   PixelsPerUnit(at), out, WeaponOf(node));
}

// A rounded plate facing the camera with the level's digits on it: green over the player, red over
// an enemy. It pulses with its node's scale when the number changes.
void SceneCollector::AddLevelLabel(const Core::ArmedLevelLabel& label, DrawList& out) {
    const std::string& text = label.Text();
    if (text.empty()) return;
    const Engine::Node& node = label.GetNode();
    // Only the direct parent is checked, so a label put deeper under the player would get the
    // enemy colour.
    const bool player = node.Parent() && node.Parent()->GetComponent<Core::ArmedPlayer>();
    const float scale = node.LossyScale().x;
    // The sizes are all multiplied by the node's scale, so plate, digits and spacing pulse
    // together.
    const float digit = 0.3f * scale, advance = 0.18f * scale, height = 0.34f * scale;
    const float width = advance * static_cast<float>(text.size()) + 0.2f * scale;
    const vec3 centre = node.Position();
    QuadInstance plate;
    plate.Model = Billboard(centre, width, height);
    plate.Colour = player ? _style.Fighters.PlayerPlate : _style.Fighters.EnemyPlate;
    // The third value is the plate's width over its height, which has to follow the text's length;
    // square plates pass 1.
    plate.Shape = {static_cast<float>(QuadShape::RoundedRect), 0.5f, width / height, 0};
    out.Plates.push_back(plate);
    // Centres the row on the plate. At scale 1 the text "25" gives a plate 0.56 wide and digits at
    // -0.09 and +0.09.
    float x = -advance * static_cast<float>(text.size() - 1) / 2;
    for (char ch : text) {
        // The small step towards the camera puts the digit in front of its plate at whatever angle
        // the camera looks. One char makes one symbol, so the text has to be plain ASCII.
        vec3 at = centre + _cameraRight * x - _cameraForward * 0.01f;
        out.Symbols.push_back(
            {Billboard(at, digit, digit), _style.Fighters.LabelText, static_cast<char32_t>(ch)});
        x += advance;
    }
}

// Climbs from the node's parent to the nearest Level, so chests and keys may sit at any depth
// below it, even in a character's hand. If no ancestor has one, level stays null and the default
// look set is used.
const Core::CharacterLook& SceneCollector::CategoryLook(const Engine::Node& node, Core::Category category) {
    const Core::Level* level = nullptr;
    for (const Engine::Node* n = node.Parent(); n && !level; n = n->Parent())
        level = n->GetComponent<Core::Level>();
    return LookFor(LookSetOf(level) + "/" + Core::ToString(category), Core::Category::Unknown);
}

// A wooden chest with a metal band and a lid hinged at the back; the lock on its front is a plate
// in the colour of the key that opens it, with that category's symbol.
void SceneCollector::AddChest(const Core::Chest& chest, DrawList& out) {
    const Engine::Node& node = chest.GetNode();
    const auto& c = _style.Chests;
    const mat4& frame = node.LocalToWorld();
    auto& boxes = out.Of(MeshKind::Box);
    const float w = 0.78f, h = 0.42f, d = 0.5f, lidH = 0.16f;
    // The body's centre is half its height up, so the node's origin is where the chest touches the
    // ground.
    boxes.push_back({BoxAt(frame, {0, h / 2, 0}, {w, h, d}), vec4(c.Wood, 1)});
    boxes.push_back({BoxAt(frame, {0, h * 0.55f, 0}, {w + 0.02f, 0.06f, d + 0.02f}), vec4(c.Band, 1)});
    // The lid turns up about its back edge as the chest opens (0 shut, 100 open).
    const float angle =
        glm::radians(105.0f) * glm::clamp(chest.LidWeight() / Core::Chest::kLidOpen, 0.0f, 1.0f);
    // The hinge is the top back edge. Moving there before turning, and then setting the lid's
    // centre half a depth forward, makes the lid swing about that edge and not about the chest's
    // middle. Shut, it lies exactly over the body; half open it is turned by 52.5 degrees.
    mat4 hinge = glm::translate(frame, vec3(0, h, d / 2));
    hinge = glm::rotate(hinge, angle, vec3(1, 0, 0));
    boxes.push_back({BoxAt(hinge, {0, lidH / 2, -d / 2}, {w, lidH, d}), vec4(c.Wood * 1.12f, 1)});
    if (chest.IsOpen()) return;  // the lock has sprung
    const Core::CharacterLook& look = CategoryLook(node, chest.GetCategory());
    // The point is carried by the chest's frame, so the lock follows the chest, but the plate
    // built on it faces the camera. The 0.02 keeps it off the front face.
    const vec3 front = vec3(frame * vec4(0, h * 0.62f, -d / 2 - 0.02f, 1));
    QuadInstance plate;
    plate.Model = Billboard(front, 0.36f, 0.36f);
    plate.Colour = vec4(look.Body, 1);
    plate.Shape = {static_cast<float>(QuadShape::RoundedRect), 0.3f, 1.0f, 0};
    out.Plates.push_back(plate);
    // A glyph of zero means the look has no symbol; the coloured plate then stands alone.
    if (look.Glyph)
        out.Symbols.push_back({Billboard(front - _cameraForward * 0.01f, 0.24f, 0.24f), vec4(look.Accent, 1),
                               static_cast<char32_t>(look.Glyph)});
}

// The key in the bearer's hand: a metal shaft and a bow in his key's colour with its symbol.
void SceneCollector::AddChestKey(const Core::ChestKey& key, DrawList& out) {
    const Engine::Node& node = key.GetNode();
    const auto& c = _style.Chests;
    out.Of(MeshKind::Box)
        .push_back({BoxAt(node.LocalToWorld(), {0, 0, 0}, {0.07f, 0.34f, 0.07f}), vec4(c.KeyMetal, 1)});
    const Core::CharacterLook& look = CategoryLook(node, key.GetCategory());
    // The shaft turns with the node, but the bow is set off along the world's up and towards the
    // camera, so its symbol stays readable and in front however the hand is turned.
    const vec3 bow = node.Position() + vec3(0, 0.26f, 0) - _cameraForward * 0.05f;
    QuadInstance plate;
    plate.Model = Billboard(bow, 0.3f, 0.3f);
    plate.Colour = vec4(look.Body, 1);
    plate.Shape = {static_cast<float>(QuadShape::Disc), 0, 1, 0};
    out.Plates.push_back(plate);
    if (look.Glyph)
        out.Symbols.push_back({Billboard(bow - _cameraForward * 0.01f, 0.2f, 0.2f), vec4(look.Accent, 1),
                               static_cast<char32_t>(look.Glyph)});
}

// The reward rising above an opening chest: a coin-coloured plate with the amount, fading with
// its content group.
void SceneCollector::AddRewardView(const Core::ChestRewardView& view, DrawList& out) {
    const std::string& text = view.Text();
    const float alpha = glm::clamp(view.Alpha(), 0.0f, 1.0f);
    if (text.empty() || alpha <= 0.0f) return;
    const auto& c = _style.Chests;
    const std::string shown = "+" + text;
    const float digit = 0.34f, advance = 0.27f, height = 0.42f;
    // The plus sign counts as a character. The text "50" is shown as three, giving a width of 0.27
    // * 3 + 0.24 = 1.05 with characters at -0.27, 0 and +0.27.
    const float width = advance * static_cast<float>(shown.size()) + 0.24f;
    const vec3 centre = view.GetNode().Position();
    QuadInstance plate;
    plate.Model = Billboard(centre, width, height);
    // The fade multiplies the plate's own opacity, so a translucent plate stays translucent at
    // full alpha. The text takes the fade alone.
    plate.Colour = vec4(vec3(c.RewardPlate), c.RewardPlate.a * alpha);
    plate.Shape = {static_cast<float>(QuadShape::RoundedRect), 0.5f, width / height, 0};
    out.Plates.push_back(plate);
    float x = -advance * static_cast<float>(shown.size() - 1) / 2;
    for (char ch : shown) {
        vec3 at = centre + _cameraRight * x - _cameraForward * 0.01f;
        out.Symbols.push_back(
            {Billboard(at, digit, digit), vec4(vec3(c.RewardText), alpha), static_cast<char32_t>(ch)});
        x += advance;
    }
}

// The podium after the last tournament stage: a dark plinth with a trophy on its front, and on it
// three steps in gold, silver and bronze, each with its place's number on its front and a chest
// of its metal on its top. The pedestal's node tilts it towards the camera, so the step tops and
// the opened lids show.
void SceneCollector::AddPedestal(const Core::TournamentPedestal& pedestal, double now, DrawList& out) {
    using P = Core::TournamentPedestal;
    const auto& p = _style.Pedestal;
    const mat4& frame = pedestal.GetNode().LocalToWorld();
    auto& boxes = out.Of(MeshKind::Box);
    constexpr float kDepth = 2.4f;
    // Three steps side by side, with half a unit of plinth left over at each end.
    const float width = 3 * P::kPlaceSpacing + 1.0f;
    boxes.push_back(
        {BoxAt(frame, {0, P::kPlinthTop / 2, 0}, {width, P::kPlinthTop, kDepth + 0.6f}), vec4(p.Plinth, 1)});
    // The trims stand a hair proud of the plinth's faces, so no face shares a plane with another.
    boxes.push_back({BoxAt(frame, {0, P::kPlinthTop - 0.075f, 0}, {width + 0.12f, 0.17f, kDepth + 0.72f}),
                     vec4(p.PlinthTrim, 1)});
    boxes.push_back({BoxAt(frame, {0, 0.1f, 0}, {width + 0.2f, 0.2f, kDepth + 0.8f}), vec4(p.PlinthTrim, 1)});
    constexpr char32_t kTrophyGlyph = 0xF091;  // Font Awesome "trophy"
    // The plinth's front face is at z -1.5, and the trophy sits 0.02 ahead of it. It is fixed to
    // the pedestal's frame instead of facing the camera, so it tilts with the plinth.
    const mat4 plinthFront =
        glm::translate(frame, vec3(0, P::kPlinthTop * 0.5f, -(kDepth + 0.6f) / 2 - 0.02f));
    out.Symbols.push_back({glm::scale(plinthFront, vec3(1.6f, 1.6f, 1)), vec4(p.Trophy, 1), kTrophyGlyph});

    struct Place {
        int Number;
        const Engine::Animator& Chest;
        vec3 Metal, Dark;
    };
    const Place places[] = {{1, pedestal.GetChestByPlace(1), p.Gold, p.GoldDark},
                            {2, pedestal.GetChestByPlace(2), p.Silver, p.SilverDark},
                            {3, pedestal.GetChestByPlace(3), p.Bronze, p.BronzeDark}};
    for (const Place& place : places) {
        const Engine::Node& chest = place.Chest.GetNode();
        // The chest's node sets the step: its local position is the middle of the step's top, and
        // moving the node resizes the step. It is used in the pedestal's frame, so the chest nodes
        // must be direct children of the pedestal.
        const vec3 top = chest.LocalPosition();
        const float height = top.y - P::kPlinthTop;
        const float w = P::kPlaceSpacing;
        // A chest no higher than the plinth gets no step and no number, but the chest itself is
        // still drawn below.
        if (height > 0) {
            const vec3 centre(top.x, P::kPlinthTop + height / 2, 0);
            boxes.push_back({BoxAt(frame, centre, {w, height, kDepth}), vec4(place.Metal, 1)});
            // The cap runs from 0.12 below the step's top to 0.01 above it and is slightly wider,
            // so it wraps the edge without sharing a face with the step.
            boxes.push_back({BoxAt(frame, {top.x, top.y - 0.055f, 0}, {w + 0.04f, 0.13f, kDepth + 0.04f}),
                             vec4(glm::mix(place.Metal, p.StepTop, 0.35f), 1)});
            const vec3 number(top.x, P::kPlinthTop + height * 0.5f, -kDepth / 2 - 0.02f);
            QuadInstance plate;
            plate.Model = frame * glm::scale(glm::translate(mat4(1), number), vec3(0.78f, 0.78f, 1));
            plate.Colour = vec4(p.NumberPlate, 1);
            plate.Shape = {static_cast<float>(QuadShape::Disc), 0, 1, 0};
            out.Plates.push_back(plate);
            // Adding to '0' gives a digit only for numbers up to 9, which is enough for the three
            // places.
            out.Symbols.push_back({frame * glm::scale(glm::translate(mat4(1), number - vec3(0, 0, 0.01f)),
                                                      vec3(0.56f, 0.56f, 1)),
                                   vec4(place.Dark, 1), static_cast<char32_t>('0' + place.Number)});
        }
        if (chest.ActiveInHierarchy() && !chest.IsDestroyed())
            AddPodiumChest(chest, place.Metal, place.Dark, now, out);
    }

    // The player on the place reached, in the look set of the stages' figures.
    const Engine::Node* winner = pedestal.Winner();
    if (!winner || !winner->ActiveInHierarchy() || winner->IsDestroyed()) return;
    // The pedestal is not below a Level but may stand beside one, so its parent's children are
    // searched. If none has a Level, the pointer ends up null and LookSetOf gives the default set.
    const Core::Level* level = nullptr;
    if (const Engine::Node* scene = pedestal.GetNode().Parent())
        for (const auto& child : scene->Children())
            if ((level = child->GetComponent<Core::Level>())) break;
    const Core::CharacterLook& look =
        LookFor(LookSetOf(level) + "/" + Core::ToString(Core::Category::Group1), Core::Category::Group1);
    const auto* animator = winner->GetComponent<Engine::Animator>();
    const FigurePose pose =
        FigurePose::Evaluate(animator ? AnimatorState::Of(*animator) : AnimatorState{}, now, 0);
    _figures.Build(look, pose, winner->LocalToWorld(), 1.0f, PixelsPerUnit(winner->Position()), out);
}

// A chest of a place's metal. "Shake" rocks it from side to side for a moment; "Open" swings its
// lid up and shows the coins inside.
void SceneCollector::AddPodiumChest(const Engine::Node& node, const vec3& metal, const vec3& dark, double now,
                                    DrawList& out) {
    constexpr float kShakeSeconds = 0.5f, kOpenSeconds = 0.35f;
    const auto* animator = node.GetComponent<Engine::Animator>();
    // A copy, because the shake turns it. The body, coins, lid and clasp are all built from this
    // frame, so the chest rocks as one piece.
    mat4 frame = node.LocalToWorld();
    if (animator && animator->HasTrigger("Shake")) {
        const float t = static_cast<float>(now - animator->ChangedAt("Shake"));
        // The window is needed because the trigger stays known after the movement is over. The
        // swing makes three full rocks in half a second and fades in a straight line to zero, so
        // the chest comes to rest without a jump. A twenty-fourth of a second in, the angle is
        // about 0.16 * 0.92 = 0.147 radians.
        if (t >= 0 && t < kShakeSeconds) {
            const float fade = 1 - t / kShakeSeconds;
            frame = glm::rotate(frame, 0.16f * fade * std::sin(t * 2 * glm::pi<float>() * 6), vec3(0, 0, 1));
        }
    }
    float open = 0;
    // Open grows evenly from 0 to 1 over 0.35 seconds and then stays at 1, so the lid remains up.
    // Both times must come from the same game clock.
    if (animator && animator->HasTrigger("Open"))
        open = glm::clamp(static_cast<float>(now - animator->ChangedAt("Open")) / kOpenSeconds, 0.0f, 1.0f);

    auto& boxes = out.Of(MeshKind::Box);
    const float w = 1.2f, h = 0.66f, d = 0.8f, lidH = 0.24f;
    boxes.push_back({BoxAt(frame, {0, h / 2, 0}, {w, h, d}), vec4(metal, 1)});
    boxes.push_back({BoxAt(frame, {0, h * 0.55f, 0}, {w + 0.03f, 0.09f, d + 0.03f}), vec4(dark, 1)});
    for (float side : {-1.0f, 1.0f})
        boxes.push_back(
            {BoxAt(frame, {side * (w / 2 - 0.09f), h / 2, 0}, {0.1f, h + 0.01f, d + 0.03f}), vec4(dark, 1)});
    // The coins are left out while the lid is shut. As it opens they rise by 0.04, and their z
    // follows their x so that they do not lie in one straight row.
    if (open > 0) {
        const MeshKind coin = PrimitiveMeshes::CylinderFor(0.22f * PixelsPerUnit(node.Position()));
        for (float x : {-0.3f, 0.0f, 0.3f})
            out.Of(coin).push_back(
                {BoxAt(frame, {x, h + 0.02f + 0.04f * open, x * 0.2f}, {0.26f, 0.06f, 0.26f}),
                 vec4(_style.Pedestal.Coins, 1)});
    }
    // The lid turns up about its back edge.
    mat4 hinge = glm::translate(frame, vec3(0, h, d / 2));
    hinge = glm::rotate(hinge, glm::radians(110.0f) * open, vec3(1, 0, 0));
    boxes.push_back({BoxAt(hinge, {0, lidH / 2, -d / 2}, {w, lidH, d}), vec4(metal * 1.08f, 1)});
    // The strap is centred on the lid and is 0.02 larger in height and depth, so it shows 0.01
    // proud of each face it crosses.
    boxes.push_back({BoxAt(hinge, {0, lidH / 2, -d / 2}, {0.16f, lidH + 0.02f, d + 0.02f}), vec4(dark, 1)});
    if (open <= 0)  // the clasp, until the lid lifts it
        boxes.push_back({BoxAt(frame, {0, h * 0.62f, -d / 2 - 0.02f}, {0.2f, 0.24f, 0.04f}), vec4(dark, 1)});
}

// Draws a padlock on a plate, both facing the camera, with the symbol a hundredth of a unit nearer
// so that the plate does not cover it. Whether a badge is due has already been decided in Collect.
void SceneCollector::AddLockBadge(const Engine::Node& badge, DrawList& out) {
    vec3 centre = badge.Position();
    QuadInstance plate;
    plate.Model = Billboard(centre, 0.56f, 0.56f);
    plate.Colour = _style.Badges.LockPlate;
    plate.Shape = {static_cast<float>(QuadShape::RoundedRect), 0.28f, 1.0f, 0};
    out.Plates.push_back(plate);
    out.Symbols.push_back(
        {Billboard(centre - _cameraForward * 0.01f, 0.34f, 0.34f), _style.Badges.LockGlyph, kLockGlyph});
}

void SceneCollector::AddSprite(const Engine::SpriteRenderer& sprite, DrawList& out) {
    const glm::vec2 size = sprite.Size();
    // A sprite without an image, without an area or fully transparent would show nothing, so it
    // takes no place in the list.
    if (!sprite.Sprite() || size.x <= 0 || size.y <= 0 || sprite.Color().a <= 0) return;
    SpriteInstance s;
    // The size is applied in the node's own space, so the sprite keeps the node's rotation and
    // scale and does not turn to the camera.
    s.Quad = {glm::scale(sprite.GetNode().LocalToWorld(), vec3(size, 1)), sprite.Color()};
    s.Texture = sprite.Sprite();
    // Sprites are added in walk order; the sorting order travels along for whoever draws the list,
    // as nothing is sorted here.
    s.SortingOrder = sprite.SortingOrder;
    out.Sprites.push_back(std::move(s));
}

void SceneCollector::AddParticles(const Engine::ParticleSystem& system, DrawList& out) {
    if (system.Space != Engine::SimulationSpace::World) return;  // drawn with its canvas
    for (const Engine::Particle& p : system.Particles()) {
        // Particles that have faded out or shrunk to nothing may still be in the system's list and
        // would only cost an instance.
        if (p.Color.a <= 0.0f || p.Size <= 0.0f) continue;
        QuadInstance q;
        q.Model = Billboard(p.Position, p.Size, p.Size);
        q.Colour = p.Color;
        q.Shape = {static_cast<float>(QuadShape::Disc), 0, 1, 0.45f};
        out.Particles.push_back(q);
    }
}

}  // namespace Liftwell::Render
