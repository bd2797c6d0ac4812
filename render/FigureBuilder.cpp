/*
 * Draws a character as a set of scaled spheres, boxes, tubes and one flat symbol, appended to the
 * caller's draw list. Build turns pose, size and width into matrices, wraps them in an Emitter and
 * hands that to the function for the figure's shape, which places parts in model space with the
 * feet near y = 0 and the front at -z. The weapon comes last, on a hand position worked out again
 * from the same pose. Shape code never touches the root matrix or the level of detail; the Emitter
 * applies both.
 */
#include "render/FigureBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Liftwell::Render {

namespace {

using glm::mat4;
using glm::vec3;
using glm::vec4;

// Emits primitives given in the figure's model space.
struct Emitter {
    DrawList& Out;
    mat4 Base;
    mat4 SymbolBase;  // Base without a fat figure's stretch, so symbols keep their shape
    vec3 Pixels;      // pixels on the screen per unit of model space along each axis

    // Takes full extents, not radii: the mesh is scaled directly by `diameter`, then moved to
    // `centre`. The largest extent on the screen picks the mesh, so a long thin part is still
    // smooth along its long side.
    void Sphere(const vec3& centre, const vec3& diameter, const vec3& colour) const {
        // Each part as finely divided as its size on the screen needs: most are a few pixels across.
        MeshKind mesh = PrimitiveMeshes::SphereFor(glm::compMax(diameter * Pixels));
        Out.Of(mesh).push_back(
            {Base * glm::scale(glm::translate(mat4(1), centre), diameter), vec4(colour, 1)});
    }
    void Ball(const vec3& centre, float radius, const vec3& colour) const {
        Sphere(centre, vec3(2 * radius), colour);
    }
    // Read from right to left: the box is sized, turned about its own centre, then moved. A caller
    // wanting another pivot has to shift `centre` itself, as Block does for its legs.
    void Box(const vec3& centre, const vec3& size, const vec3& colour, const mat4& turn = mat4(1)) const {
        Out.Of(MeshKind::Box)
            .push_back(
                {Base * glm::translate(mat4(1), centre) * turn * glm::scale(mat4(1), size), vec4(colour, 1)});
    }
    // A capsule from a to b: a cylinder with a ball at each end.
    void Capsule(const vec3& a, const vec3& b, float radius, const vec3& colour) const {
        vec3 axis = b - a;
        float length = glm::length(axis);
        // Guards the division by `length` and the rotation, which needs a unit vector. When both
        // ends coincide the tube is left out and the two balls still draw the part.
        if (length > 1e-5f) {
            mat4 turn = glm::toMat4(glm::rotation(vec3(0, 1, 0), axis / length));
            // The tube mesh runs along y, so its length goes into the y scale and its thickness
            // into x and z, before the turn takes y onto the axis.
            mat4 m = glm::translate(mat4(1), (a + b) * 0.5f) * turn *
                     glm::scale(mat4(1), vec3(2 * radius, length, 2 * radius));
            // Open: its ends lie inside the balls.
            MeshKind mesh = PrimitiveMeshes::TubeFor(2 * radius * glm::compMax(Pixels));
            Out.Of(mesh).push_back({Base * m, vec4(colour, 1)});
        }
        Ball(a, radius, colour);
        Ball(b, radius, colour);
    }
    // A glyph of 0 means the look has no symbol, so nothing is queued.
    void Symbol(const vec3& centre, float size, const vec3& colour, char32_t glyph) const {
        if (glyph == 0) return;
        Out.Symbols.push_back({SymbolBase * glm::scale(glm::translate(mat4(1), centre), vec3(size, size, 1)),
                               vec4(colour, 1), glyph});
    }
};

// A limb hanging from `joint`: raised sideways by `raise` (towards `side` = -1 or +1 in x), then
// swung forward by `swing`.
vec3 LimbDirection(float raise, float swing, float side) {
    // The result has unit length, so callers multiply by a limb length. Positive swing goes to -z,
    // the front: raise 0.1 and swing pi/2 give about (0.1, 0, -0.99) on the right, an arm held
    // level ahead. The nearer `raise` is to pi/2, the less a swing moves the limb, as only its y
    // part is swung.
    vec3 d(side * std::sin(raise), -std::cos(raise), 0);
    return {d.x, d.y * std::cos(swing), d.y * std::sin(swing)};
}

// The walk's swing, except for the right arm of an armed figure, which holds its weapon.
float ArmSwingOf(const FigurePose& pose, float side) {
    // An aim of 0 or more replaces the walk's swing on the right side only. Otherwise the two arms
    // get opposite signs, so they swing against each other.
    if (side > 0 && pose.RightArmAim >= 0) return pose.RightArmAim;
    return side < 0 ? pose.ArmSwing : -pose.ArmSwing;
}

// Where each shape's right arm hangs from and how long it is (as each shape draws it).
struct Arm {
    vec3 Shoulder;
    float Length;
};
// These numbers repeat the shoulders and arm lengths inside the shape functions below. Change both
// together, or the weapon will float away from the hand.
Arm RightArmOf(Core::FigureShape shape) {
    switch (shape) {
        case Core::FigureShape::Stickman:
            return {{0.25f, 0.95f, 0}, 0.36f};
        case Core::FigureShape::Blob:
            return {{0.36f, 0.5f, 0}, 0.16f};
        case Core::FigureShape::Block:
            return {{0.33f, 0.78f, 0}, 0.34f};
        case Core::FigureShape::Animal:
            return {{0.3f, 0.58f, -0.05f}, 0.16f};
    }
    return {{0.25f, 0.95f, 0}, 0.36f};
}

// The weapon in the right hand. `along` is the arm's direction (a gun points where the arm does;
// a blade stands out of the fist along it); the front of a figure faces -z.
void HeldWeapon(const Emitter& e, WeaponLook weapon, const vec3& hand, const vec3& along,
                const FigurePose& pose, const FigurePalette& p) {
    // A unit vector across the arm, pointing as far upwards as the arm allows: for an arm level
    // ahead, (0, 0, -1), it is (0, 1, 0). With the arm hanging straight down the inner cross
    // product is zero, and the small x offset keeps normalize from dividing by zero; `up` then
    // points to the front.
    const vec3 up = glm::normalize(glm::cross(glm::cross(along, vec3(0, 1, 0)) + vec3(1e-4f, 0, 0), along));
    // Weapon parts are placed in the hand's own frame: `forward` runs on past the fist, negative
    // values go back towards the shoulder, and `lift` is measured across the arm. Weapons
    // therefore follow the aim with no matrix of their own.
    auto at = [&](float forward, float lift) { return hand + along * forward + up * lift; };
    switch (weapon) {
        case WeaponLook::None:
            return;
        case WeaponLook::Melee:  // a sword: grip, guard and a long bright blade
            e.Capsule(at(-0.06f, 0), at(0.08f, 0), 0.035f, p.WeaponWood);
            e.Capsule(at(0.09f, -0.1f), at(0.09f, 0.1f), 0.03f, p.WeaponDark);
            e.Capsule(at(0.12f, 0), at(0.72f, 0), 0.04f, p.WeaponMetal);
            return;
        case WeaponLook::Gun:  // a pistol: a short barrel over the grip
            e.Capsule(at(-0.02f, 0.07f), at(0.26f, 0.07f), 0.05f, p.WeaponDark);
            e.Capsule(at(0, 0.05f), at(0, -0.08f), 0.04f, p.WeaponDark);
            // The flash sits just past the barrel, whose rounded end reaches 0.26 + 0.05 = 0.31.
            // Its radius shrinks from 0.11 at full recoil towards 0.06, and it vanishes when the
            // recoil is 0.
            if (pose.Recoil > 0) e.Ball(at(0.33f, 0.07f), 0.06f + 0.05f * pose.Recoil, p.MuzzleFlash);
            return;
        case WeaponLook::MachineGun:  // a long body with a magazine and a stock
            e.Capsule(at(-0.2f, 0.08f), at(0.42f, 0.08f), 0.065f, p.WeaponOlive);
            e.Capsule(at(0.42f, 0.08f), at(0.62f, 0.08f), 0.03f, p.WeaponDark);
            e.Capsule(at(0.12f, 0.02f), at(0.12f, -0.16f), 0.045f, p.WeaponDark);
            e.Capsule(at(-0.2f, 0.06f), at(-0.32f, -0.02f), 0.06f, p.WeaponOlive);
            if (pose.Recoil > 0) e.Ball(at(0.68f, 0.08f), 0.07f + 0.06f * pose.Recoil, p.MuzzleFlash);
            return;
        case WeaponLook::Flamethrower:  // a red tank under a wide nozzle with a pilot flame
            e.Capsule(at(-0.18f, -0.04f), at(0.12f, -0.04f), 0.09f, p.FlameTank);
            e.Capsule(at(0.1f, 0.06f), at(0.44f, 0.06f), 0.045f, p.WeaponDark);
            // The pilot flame does not depend on recoil, so it burns while the weapon is merely
            // held.
            e.Ball(at(0.47f, 0.06f), 0.04f, p.MuzzleFlash);
            return;
    }
}

void Eyes(const Emitter& e, const FigurePalette& p, float y, float z, float apart, float size) {
    for (float side : {-1.0f, 1.0f}) {
        e.Ball({side * apart, y, z}, size, p.EyeWhite);
        // The pupil's centre moves forward by 0.55 of the eye's radius and its own radius is 0.55
        // too, so it reaches 1.1 radii and shows through the front of the white.
        e.Ball({side * apart, y, z - size * 0.55f}, size * 0.55f, p.Pupil);
    }
}

void Stickman(const Emitter& e, const Core::CharacterLook& look, const FigurePose& pose,
              const FigurePalette& p, const vec3& symbolColour) {
    // A straight leg ends at 0.46 - 0.4 = 0.06, and the capsule's radius of 0.075 brings the foot
    // down to the ground.
    const float hipY = 0.46f, legLength = 0.4f;
    for (float side : {-1.0f, 1.0f}) {
        vec3 hip(side * 0.1f, hipY, 0);
        e.Capsule(hip,
                  hip + LimbDirection(0.05f, side < 0 ? pose.LegSwing : -pose.LegSwing, side) * legLength,
                  0.075f, look.Accent);
    }
    // The rounded ends stretch the torso from 0.37 to 1.09, which is where the head (centre 1.31,
    // radius 0.22) begins.
    e.Capsule({0, 0.58f, 0}, {0, 0.88f, 0}, 0.21f, look.Body);
    for (float side : {-1.0f, 1.0f}) {
        vec3 shoulder(side * 0.25f, 0.95f, 0);
        float raise = side < 0 ? pose.LeftArmRaise : pose.RightArmRaise;
        float swing = ArmSwingOf(pose, side);
        e.Capsule(shoulder, shoulder + LimbDirection(raise, swing, side) * 0.36f, 0.065f, look.Accent);
    }
    e.Ball({0, 1.31f, 0}, 0.22f, look.Body);
    Eyes(e, p, 1.34f, -0.18f, 0.08f, 0.045f);
    // The torso's front is at z = -0.21; the symbol stands slightly ahead of it so that the body
    // does not hide it. The other shapes keep a similar small gap.
    e.Symbol({0, 0.8f, -0.225f}, 0.24f, symbolColour, look.Glyph);
}

void Blob(const Emitter& e, const Core::CharacterLook& look, const FigurePose& pose, const FigurePalette& p,
          const vec3& symbolColour) {
    for (float side : {-1.0f, 1.0f}) {
        float swing = side < 0 ? pose.LegSwing : -pose.LegSwing;
        // The feet slide along z instead of hanging from a hip. Positive swing moves a foot
        // forward, the same sense as LimbDirection, and the height of 0.12 around y = 0.06 keeps
        // it on the ground.
        e.Sphere({side * 0.16f, 0.06f, -0.05f - 0.12f * std::sin(swing)}, {0.2f, 0.12f, 0.26f}, look.Accent);
    }
    e.Sphere({0, 0.43f, 0}, {0.86f, 0.8f, 0.74f}, look.Body);
    for (float side : {-1.0f, 1.0f}) {
        float raise = side < 0 ? pose.LeftArmRaise : pose.RightArmRaise;
        float swing = ArmSwingOf(pose, side);
        vec3 shoulder(side * 0.36f, 0.5f, 0);
        // Only the hand is drawn, with no arm between it and the body.
        e.Ball(shoulder + LimbDirection(raise, swing, side) * 0.16f, 0.09f, look.Accent);
    }
    Eyes(e, p, 0.6f, -0.3f, 0.14f, 0.075f);
    e.Symbol({0, 0.28f, -0.37f}, 0.2f, symbolColour, look.Glyph);
}

void Block(const Emitter& e, const Core::CharacterLook& look, const FigurePose& pose, const FigurePalette& p,
           const vec3& symbolColour) {
    for (float side : {-1.0f, 1.0f}) {
        float swing = side < 0 ? pose.LegSwing : -pose.LegSwing;
        // The box turns about its centre, so the shift of -0.1 * sin(swing) in z moves the pivot
        // to about 0.1 above it, near y = 0.3. The leg then swings from close to the hip.
        mat4 turn = glm::rotate(mat4(1), swing, vec3(1, 0, 0));
        e.Box({side * 0.12f, 0.2f, -0.1f * std::sin(swing)}, {0.15f, 0.38f, 0.17f}, look.Accent, turn);
    }
    e.Box({0, 0.6f, 0}, {0.54f, 0.46f, 0.36f}, look.Body);
    for (float side : {-1.0f, 1.0f}) {
        float raise = side < 0 ? pose.LeftArmRaise : pose.RightArmRaise;
        float swing = ArmSwingOf(pose, side);
        vec3 shoulder(side * 0.33f, 0.78f, 0);
        vec3 hand = shoulder + LimbDirection(raise, swing, side) * 0.34f;
        e.Capsule(shoulder, hand, 0.055f, look.Accent);
        // The hand stays square to the body; only its position follows the arm.
        e.Box(hand, vec3(0.11f), look.Accent);
    }
    e.Box({0, 1.04f, 0}, {0.42f, 0.34f, 0.34f}, look.Body);
    e.Box({0, 1.07f, -0.17f}, {0.32f, 0.1f, 0.02f}, p.Pupil);  // the visor
    for (float side : {-1.0f, 1.0f}) e.Ball({side * 0.08f, 1.07f, -0.185f}, 0.03f, p.EyeWhite);
    e.Capsule({0, 1.21f, 0}, {0, 1.33f, 0}, 0.02f, look.Accent);
    e.Ball({0, 1.36f, 0}, 0.05f, look.Accent);
    e.Symbol({0, 0.7f, -0.19f}, 0.21f, symbolColour, look.Glyph);
}

void Animal(const Emitter& e, const Core::CharacterLook& look, const FigurePose& pose, const FigurePalette& p,
            const vec3& symbolColour) {
    for (float side : {-1.0f, 1.0f}) {
        float swing = side < 0 ? pose.LegSwing : -pose.LegSwing;
        vec3 hip(side * 0.15f, 0.24f, 0);
        e.Capsule(hip, hip + LimbDirection(0, swing, side) * 0.17f, 0.08f, look.Accent);
    }
    e.Sphere({0, 0.45f, 0}, {0.72f, 0.68f, 0.66f}, look.Body);
    for (float side : {-1.0f, 1.0f}) {
        float raise = side < 0 ? pose.LeftArmRaise : pose.RightArmRaise;
        float swing = ArmSwingOf(pose, side);
        vec3 shoulder(side * 0.3f, 0.58f, -0.05f);
        e.Capsule(shoulder, shoulder + LimbDirection(raise, swing, side) * 0.16f, 0.07f, look.Accent);
    }
    e.Ball({0, 0.95f, 0}, 0.26f, look.Body);
    for (float side : {-1.0f, 1.0f}) {
        e.Sphere({side * 0.17f, 1.17f, 0.02f}, {0.16f, 0.2f, 0.1f}, look.Accent);
    }
    e.Sphere({0, 0.88f, -0.23f}, {0.24f, 0.17f, 0.14f}, look.Accent);
    // The nose reaches z = -0.335, just beyond the muzzle's front at -0.3, so it is not swallowed
    // by it.
    e.Ball({0, 0.91f, -0.3f}, 0.035f, p.Pupil);
    Eyes(e, p, 1.01f, -0.2f, 0.1f, 0.045f);
    e.Ball({0, 0.38f, 0.33f}, 0.07f, look.Accent);  // the tail
    e.Symbol({0, 0.36f, -0.34f}, 0.2f, symbolColour, look.Glyph);
}

}  // namespace

glm::vec3 FigureBuilder::SymbolColourOn(const glm::vec3& surface, const glm::vec3& accent) const {
    // Rec. 709 weights, which add up to 1, so white gives 1. Pure red gives 0.21 and takes the
    // light symbol; yellow gives 0.93 and takes the accent.
    float luminance = glm::dot(surface, glm::vec3(0.2126f, 0.7152f, 0.0722f));
    return luminance < 0.6f ? _palette.LightSymbol : accent;
}

void FigureBuilder::Build(const Core::CharacterLook& look, const FigurePose& pose, const glm::mat4& root,
                          float width, float pixelsPerUnit, DrawList& out, WeaponLook weapon) const {
    // A scale of zero or below counts as 1, which also keeps the matrices from collapsing.
    float scale = look.Scale > 0 ? look.Scale : 1.0f;
    // Each glm call multiplies on the right, so a point meets these steps in reverse: scaled,
    // pitched, rolled, turned by yaw, then lifted. The turns are about the origin between the
    // feet, so a falling figure tips over its feet.
    mat4 posed = glm::translate(mat4(1), vec3(0, pose.Lift, 0));
    posed = glm::rotate(posed, pose.Yaw, vec3(0, 1, 0));
    posed = glm::rotate(posed, pose.Roll, vec3(0, 0, 1));
    posed = glm::rotate(posed, pose.Pitch, vec3(1, 0, 0));
    // Must be taken before `posed` gets its own scale on the next line. Leaving out `width` cannot
    // shift the symbols sideways, because the shapes place them at x = 0.
    mat4 unstretched = glm::scale(posed, vec3(scale, pose.Squash * scale, scale));
    posed = glm::scale(posed, vec3(width * scale, pose.Squash * scale, scale));
    const mat4 base = root * posed;
    // Column lengths give the scale along each axis, including any in `root`. With no other
    // scaling, a width of 1.6 at 50 pixels per unit gives (80, 50, 50), so a ball of diameter 0.44
    // counts as about 35 pixels.
    const vec3 pixels = pixelsPerUnit * vec3(glm::length(vec3(base[0])), glm::length(vec3(base[1])),
                                             glm::length(vec3(base[2])));
    Emitter e{out, base, root * unstretched, pixels};
    vec3 symbol = SymbolColourOn(look.Body, look.Accent);
    switch (look.Shape) {
        case Core::FigureShape::Stickman:
            Stickman(e, look, pose, _palette, symbol);
            break;
        case Core::FigureShape::Blob:
            Blob(e, look, pose, _palette, symbol);
            break;
        case Core::FigureShape::Block:
            Block(e, look, pose, _palette, symbol);
            break;
        case Core::FigureShape::Animal:
            Animal(e, look, pose, _palette, symbol);
            break;
    }
    if (weapon != WeaponLook::None) {
        const Arm arm = RightArmOf(look.Shape);
        // Uses the same raise, swing and side as the shape's right arm, so the weapon meets the
        // drawn hand in any pose.
        const vec3 along = LimbDirection(pose.RightArmRaise, ArmSwingOf(pose, 1.0f), 1.0f);
        HeldWeapon(e, weapon, arm.Shoulder + along * arm.Length, along, pose, _palette);
    }
}

}  // namespace Liftwell::Render
