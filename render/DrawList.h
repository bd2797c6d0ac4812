#pragma once
// DrawList: everything one frame shows, as plain data: solid primitive instances per mesh, world
// quads (plates, particles), sprite renderers' pictures, world symbols (glyphs placed on figures, signs and
// badges) and the backdrop. The scene collector fills it from a World without touching GL; the renderer draws
// it. Plain value, reused from frame to frame by its owner.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/Texture2D.h"
#include "game/flow/services/shop/ShopBackgroundLook.h"
#include "render/PrimitiveMeshes.h"
#include "render/detail/GameNamespaces.h"

namespace Liftwell::Render {

// Laid out as the instance attributes of the solid program (model matrix, then colour).
struct SolidInstance {
    glm::mat4 Model{1};
    glm::vec4 Colour{1};
};

enum class QuadShape : int { Glyph = 0, RoundedRect = 1, Disc = 2 };

// Laid out as the instance attributes of the quad program. The quad is the unit square
// (-0.5 … 0.5) of the model's xy plane.
struct QuadInstance {
    glm::mat4 Model{1};
    glm::vec4 Colour{1};
    glm::vec4 Uv{0};     // atlas rectangle (left, top, right, bottom); glyphs only
    glm::vec4 Shape{0};  // kind, corner radius (in heights), width / height, rim softness
};

// A glyph to be centred in a square frame: the unit square of Frame's xy plane.
struct SymbolInstance {
    glm::mat4 Frame{1};
    glm::vec4 Colour{1};
    char32_t Codepoint = 0;
};

// A sprite renderer's picture: the unit square of Model's xy plane showing Texture tinted by Colour.
struct SpriteInstance {
    SolidInstance Quad;
    std::shared_ptr<const Engine::Texture2D> Texture;
    int SortingOrder = 0;
};

struct DrawList {
    std::array<std::vector<SolidInstance>, kMeshKindCount> Solids;
    std::vector<QuadInstance> Plates;     // under the symbols: badge plates
    std::vector<QuadInstance> Particles;  // blended, after the solids
    std::vector<SymbolInstance> Symbols;  // on top of solids and plates
    std::vector<SpriteInstance> Sprites;  // blended with the plates, by sorting order
    std::optional<Core::ShopBackgroundLook> Backdrop;

    std::vector<SolidInstance>& Of(MeshKind kind) { return Solids[static_cast<size_t>(kind)]; }
    const std::vector<SolidInstance>& Of(MeshKind kind) const { return Solids[static_cast<size_t>(kind)]; }
    size_t SolidCount() const {
        size_t n = 0;
        for (const auto& s : Solids) n += s.size();
        return n;
    }
    void Clear() {
        for (auto& s : Solids) s.clear();
        Plates.clear();
        Particles.clear();
        Symbols.clear();
        Sprites.clear();
        Backdrop.reset();
    }
};

}  // namespace Liftwell::Render
