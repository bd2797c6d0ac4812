#pragma once
// FigureBuilder: turns one character look (shape, colours, symbol) in one pose into primitive
// instances: the stickman, the blob, the block robot and the animal, each with its category symbol
// on the front, and for armed figures the weapon in the right hand. Model space has the feet at the origin, y
// up and the front facing -z. Holds only the palette it was given; the caller owns the draw list.

#include <glm/glm.hpp>

#include "game/flow/content/CharacterLook.h"
#include "render/DrawList.h"
#include "render/FigurePose.h"
#include "render/SceneStyle.h"
#include "render/detail/GameNamespaces.h"

namespace Liftwell::Render {

// The weapon an armed figure holds in its right hand.
enum class WeaponLook { None, Melee, Gun, MachineGun, Flamethrower };

class FigureBuilder {
public:
    // A fat character is drawn this much wider than a single one.
    static constexpr float kFatWidth = 1.6f;

    explicit FigureBuilder(const FigurePalette& palette) : _palette(palette) {}

    // `root` is the world matrix of the character's model node; `width` is 1, or kFatWidth;
    // `pixelsPerUnit` is how many pixels a world unit at the figure covers on the screen (it picks
    // the parts' levels of detail).
    void Build(const Core::CharacterLook& look, const FigurePose& pose, const glm::mat4& root, float width,
               float pixelsPerUnit, DrawList& out, WeaponLook weapon = WeaponLook::None) const;

    // The colour a symbol takes on a surface of `surface`: light on dark colours, the accent on light.
    glm::vec3 SymbolColourOn(const glm::vec3& surface, const glm::vec3& accent) const;

private:
    FigurePalette _palette;
};

}  // namespace Liftwell::Render
