#pragma once
// UIPainter: draws the widget canvases of a UIDrawList with OpenGL ES 3.0: one instanced draw call
// per batch, shapes through the distance-field shape program and labels and icons as glyph quads
// from the atlas. Prepare turns the list into instance records on the CPU (adding any new glyphs
// to the atlas), so the atlas can be uploaded before the draws. Screen canvases are drawn in
// canvas pixels over the whole screen, clipped by scissor rects; world canvases under the camera,
// clipped to the screen bounds of their clip rects. Owned by the Renderer; needs a current GL
// context for its whole life.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UIDrawList.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/detail/Gl.h"

namespace Liftwell::Render {

// Laid out as the instance attributes of the shape program (see detail/UIShaderSources.h).
struct UIShapeInstance {
    glm::vec4 Rect{0};  // lower-left corner in canvas space, size in reference pixels
    glm::vec4 Axes{0};  // canvas step per reference pixel along x, then along y
    glm::vec4 Colour{1};
    glm::vec4 BorderColour{0};
    glm::vec4 Shape{0};  // kind, corner radius, border width, ring thickness or shadow softness
    glm::vec4 Fill{0};   // method + 1 (0: not filled), origin, +1 clockwise / -1, amount
    glm::vec4 Star{5, 0.5f, 0, 0};
};

class UIPainter {
public:
    UIPainter();
    ~UIPainter();
    UIPainter(const UIPainter&) = delete;
    UIPainter& operator=(const UIPainter&) = delete;

    // Builds the instance records of every batch; glyphs new to the atlas are added to it.
    void Prepare(const Engine::UI::UIDrawList& list, GlyphAtlas& atlas);
    // Draws the prepared screen canvases over whatever is in the framebuffer of `size` pixels.
    void DrawScreenCanvases(GLuint atlasTexture, glm::ivec2 size);
    // Draws the prepared world canvases, tested against the depth buffer but not writing it.
    void DrawWorldCanvases(GLuint atlasTexture, const glm::mat4& viewProjection, glm::ivec2 size);

    // Draw calls the last DrawScreenCanvases and DrawWorldCanvases made together.
    int DrawCalls() const { return _drawCalls; }
    const std::vector<UIShapeInstance>& Shapes() const { return _shapes; }

    // One shape of the draw list as the shape program takes it.
    static UIShapeInstance ToInstance(const Engine::UI::UIShapeQuad& quad);

private:
    struct Gpu;
    struct PreparedBatch {
        bool Glyphs = false;
        uint32_t First = 0, Count = 0;  // into _shapes or _glyphs
        bool Clipped = false;
        Engine::UI::UIRect Clip;
    };
    struct PreparedCanvas {
        bool WorldSpace = false;
        glm::vec2 Size{0};
        float ScaleFactor = 1;
        glm::mat4 CanvasToWorld{1};
        uint32_t FirstBatch = 0, BatchCount = 0;
    };
    void DrawCanvas(const PreparedCanvas& canvas, const glm::mat4& canvasToClip, GLuint atlasTexture,
                    glm::ivec2 size);

    std::vector<UIShapeInstance> _shapes;
    std::vector<QuadInstance> _glyphs;
    std::vector<PreparedBatch> _batches;
    std::vector<PreparedCanvas> _canvases;
    int _drawCalls = 0;
    std::unique_ptr<Gpu> _gpu;
};

}  // namespace Liftwell::Render
