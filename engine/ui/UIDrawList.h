#pragma once
// UIDrawList: everything the canvases of a World draw this frame, as plain data for the renderer
// (no GL here). Screen canvases in ascending SortingOrder (drawn over the world, later over
// earlier), then world canvases. Within a canvas the items are grouped into batches of one
// material and one clip rect, so a screen is a handful of draw calls: an item moves ahead of
// earlier items whose bounds it does not overlap to join a batch of its material, so what overlaps
// keeps its tree order (a parent before its children) and the picture is the one tree order draws. Shapes are
// quads for a distance-field shape shader; text and icons are glyph quads for the glyph atlas. All positions
// are canvas space (reference pixels for screen canvases; CanvasToWorld places a world canvas). A Canvas
// particle system on a node draws its particles after the node's graphic. Colours have
// the canvas groups' alpha applied. Collect() reuses its buffers: a steady screen allocates nothing. Owned by
// its user (the renderer keeps one and collects into it each frame).

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRect.h"

namespace Engine {
class Node;
class ParticleSystem;
class World;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

// One Image's quad.
struct UIShapeQuad {
    // Canvas-space corners: lower-left, upper-left, upper-right, lower-right of the element's rect.
    std::array<glm::vec2, 4> Corners{};
    glm::vec2 Size{0};  // the rect's own size in reference pixels (the shape's distance units)
    glm::vec4 Color{1};
    Sprite Shape;  // kind and parameters (Shape.BorderColor has the group alpha applied)
    bool Filled = false;
    FillMethod Method = FillMethod::Horizontal;
    uint8_t Origin = 0;
    bool Clockwise = true;
    float FillAmount = 1;
};

// One glyph of a run: pen position on the baseline in canvas space.
struct UIGlyph {
    glm::vec2 Position{0};
    char32_t CodePoint = 0;
};

// A run of glyphs of one font, size and colour. A glyph's quad is Position + XAxis * x + YAxis * y
// for (x, y) in the glyph's own pixel box at Size (y up from the baseline); the axes carry the
// element's scale and rotation (unit x and y when there is none).
struct UIGlyphRun {
    FontRole Font = FontRole::Regular;
    float Size = 0;
    glm::vec4 Color{1};
    glm::vec2 XAxis{1, 0};
    glm::vec2 YAxis{0, 1};
    uint32_t FirstGlyph = 0;
    uint32_t GlyphCount = 0;
};

enum class UIMaterial : uint8_t { Shape, GlyphsRegular, GlyphsBold, GlyphsIcon };

struct UIDrawItem {
    enum class Kind : uint8_t { Shape, Glyphs } Type = Kind::Shape;
    uint32_t Index = 0;  // into Shapes or Runs
    int32_t Clip = -1;   // into Clips; -1: unclipped
};

// Consecutive items of one material and one clip rect.
struct UIBatch {
    UIMaterial Material = UIMaterial::Shape;
    int32_t Clip = -1;
    uint32_t FirstItem = 0;
    uint32_t ItemCount = 0;
};

struct UICanvasDraw {
    Canvas* Source = nullptr;
    bool WorldSpace = false;
    int SortingOrder = 0;
    glm::vec2 Size{0};           // canvas pixels
    float ScaleFactor = 1;       // screen pixels per canvas pixel (screen canvases)
    glm::mat4 CanvasToWorld{1};  // world canvases: the canvas node's world matrix
    uint32_t FirstBatch = 0;
    uint32_t BatchCount = 0;
};

class UIDrawList {
public:
    std::vector<UICanvasDraw> Canvases;
    std::vector<UIBatch> Batches;
    std::vector<UIDrawItem> Items;
    std::vector<UIShapeQuad> Shapes;
    std::vector<UIGlyphRun> Runs;
    std::vector<UIGlyph> Glyphs;
    std::vector<UIRect> Clips;  // canvas space

    // Refills the list from every active canvas of the world (lays out what changed first).
    void Collect(World& world, const IFontMetrics& metrics);
    void Clear();

private:
    void CollectCanvas(Canvas& canvas, const IFontMetrics& metrics);
    void CollectNode(const Node& node, float alpha, int32_t clip, const IFontMetrics& metrics);
    void CollectParticles(const ParticleSystem& system, float alpha, int32_t clip,
                          const IFontMetrics& metrics);
    void AddItem(UIDrawItem::Kind kind, uint32_t index, int32_t clip, UIMaterial material);
    void Batch(size_t canvasOrdinal);
    void AssignDepths();

    // One canvas's items before batching, with their canvas-space bounds and draw depth.
    struct PendingItem {
        UIDrawItem Item;
        UIMaterial Material = UIMaterial::Shape;
        glm::vec2 Min{0}, Max{0};
        uint32_t Depth = 0;
        uint32_t Order = 0;  // tree order within the canvas
    };
    std::vector<Canvas*> _canvasScratch;
    float _pixelsPerUnit = 100;  // of the canvas being collected
    std::vector<PendingItem> _pending;
    std::vector<std::vector<uint32_t>> _levels;         // pending items by depth (reused buffers)
    std::vector<std::vector<PendingItem>> _lastDepths;  // each canvas's items and depths last frame
};

}  // namespace Engine::UI
