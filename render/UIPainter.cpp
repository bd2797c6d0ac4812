/*
 * Draws the widget layer's canvases with two instanced programs, one for shapes and one for
 * glyphs. Prepare must run first: it flattens the draw list into instance arrays, with batches and
 * canvases that refer to ranges in them. DrawScreenCanvases and DrawWorldCanvases then each pick
 * their kind of canvas, set the depth and blend state and pass a canvas-to-clip matrix to
 * DrawCanvas. The atlas texture given to them has to contain the glyphs Prepare asked for.
 */
#include "render/UIPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "render/InstancedMesh.h"
#include "render/ShaderProgram.h"
#include "render/UIFontMetrics.h"
#include "render/detail/ShaderSources.h"
#include "render/detail/UIShaderSources.h"

namespace Liftwell::Render {

using namespace Engine::UI;

namespace {
// Instance sizes in vec4s of 16 bytes. The structs must be whole multiples of that, since the
// division drops a remainder.
constexpr int kShapeVec4s = sizeof(UIShapeInstance) / 16;
constexpr int kQuadVec4s = sizeof(QuadInstance) / 16;

struct PixelBox {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// Rounds outwards so that partly covered pixels stay inside, then clamps to the screen. A box from
// (10.4, 5.2) to (20.1, 9) becomes X 10, Y 5, width 11, height 4; one wholly off screen collapses
// to zero width or height.
PixelBox ToPixels(glm::vec2 lo, glm::vec2 hi, glm::ivec2 size) {
    lo = glm::clamp(glm::floor(lo), glm::vec2(0), glm::vec2(size));
    hi = glm::clamp(glm::ceil(hi), glm::vec2(0), glm::vec2(size));
    return {static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(std::max(hi.x - lo.x, 0.0f)),
            static_cast<int>(std::max(hi.y - lo.y, 0.0f))};
}
}  // namespace

// Members initialise in declaration order, so the programs must stay above the uniform locations
// read from them.
struct UIPainter::Gpu {
    ShaderProgram Shape{"widget shapes", detail::kUIShapeVertex, detail::kUIShapeFragment};
    ShaderProgram Glyph{"widget glyphs", detail::kQuadVertex, detail::kQuadFragment};
    InstancedMesh ShapeQuads = InstancedMesh::Quad(kShapeVec4s);
    InstancedMesh GlyphQuads = InstancedMesh::Quad(kQuadVec4s);
    GLint ShapeCanvasToClip = Shape.Uniform("uCanvasToClip");
    GLint GlyphViewProjection = Glyph.Uniform("uViewProjection");
    GLint GlyphAtlasUnit = Glyph.Uniform("uAtlas");
    GLint GlyphSdfEdge = Glyph.Uniform("uSdfEdge");
};

UIPainter::UIPainter() : _gpu(std::make_unique<Gpu>()) {
    detail::CheckGl("creating the widget painter");
}

// Defined here because deleting the Gpu needs its complete type.
UIPainter::~UIPainter() = default;

UIShapeInstance UIPainter::ToInstance(const UIShapeQuad& q) {
    UIShapeInstance s;
    // The floor only guards the divisions below; Rect keeps the real size. Each axis is the canvas
    // step per unit of the rect, so a width of 100 whose lower edge spans (200, 0) gives (2, 0).
    const glm::vec2 size = glm::max(q.Size, glm::vec2(1e-4f));
    // Corners: lower-left, upper-left, upper-right, lower-right.
    const glm::vec2 xStep = (q.Corners[3] - q.Corners[0]) / size.x;
    const glm::vec2 yStep = (q.Corners[1] - q.Corners[0]) / size.y;
    s.Rect = {q.Corners[0], q.Size};
    s.Axes = {xStep, yStep};
    s.Colour = q.Color;
    s.BorderColour = q.Shape.BorderColor;
    // One slot serves two meanings: softness for a shadow, thickness for the other kinds.
    const float extra = q.Shape.Shape == ShapeKind::Shadow ? q.Shape.Softness : q.Shape.Thickness;
    s.Shape = {static_cast<float>(q.Shape.Shape), q.Shape.CornerRadius, q.Shape.BorderWidth, extra};
    // The method is sent one higher, so an enum value of 0 arrives as 1. An unfilled quad keeps
    // the default Fill.
    if (q.Filled)
        s.Fill = {static_cast<float>(q.Method) + 1, static_cast<float>(q.Origin), q.Clockwise ? 1.0f : -1.0f,
                  q.FillAmount};
    s.Star = {static_cast<float>(std::max(q.Shape.Points, 2)), std::clamp(q.Shape.InnerRatio, 0.05f, 1.0f), 0,
              0};
    return s;
}

// Prepare: one prepared batch per draw-list batch, its records appended in the batch's item order
// (so what overlaps draws in tree order). A glyph's quad is its atlas bitmap placed from the pen by
// the bitmap's offset, along the run's axes.
void UIPainter::Prepare(const UIDrawList& list, GlyphAtlas& atlas) {
    _shapes.clear();
    _glyphs.clear();
    _batches.clear();
    _canvases.clear();
    for (const UICanvasDraw& c : list.Canvases) {
        // The batch count stays 0 until the loop is done, because batches that come out empty are
        // dropped.
        PreparedCanvas canvas{
            c.WorldSpace, c.Size, c.ScaleFactor, c.CanvasToWorld, static_cast<uint32_t>(_batches.size()), 0};
        for (uint32_t b = c.FirstBatch; b < c.FirstBatch + c.BatchCount; ++b) {
            const UIBatch& batch = list.Batches[b];
            PreparedBatch out;
            out.Glyphs = batch.Material != UIMaterial::Shape;
            out.First = static_cast<uint32_t>(out.Glyphs ? _glyphs.size() : _shapes.size());
            out.Clipped = batch.Clip >= 0;
            if (out.Clipped) out.Clip = list.Clips[static_cast<size_t>(batch.Clip)];
            // Items are stored by their own type, but the batch's range is taken from the array
            // its material selects. A batch must therefore hold one kind of item only.
            for (uint32_t i = batch.FirstItem; i < batch.FirstItem + batch.ItemCount; ++i) {
                const UIDrawItem& item = list.Items[i];
                if (item.Type == UIDrawItem::Kind::Shape) {
                    _shapes.push_back(ToInstance(list.Shapes[item.Index]));
                    continue;
                }
                const UIGlyphRun& run = list.Runs[item.Index];
                const GlyphRole role = UIFontMetrics::RoleOf(run.Font);
                const float scale = run.Size / GlyphAtlas::kBakeHeight;
                for (uint32_t g = run.FirstGlyph; g < run.FirstGlyph + run.GlyphCount; ++g) {
                    const UIGlyph& glyph = list.Glyphs[g];
                    const AtlasGlyph& a = atlas.Get(glyph.CodePoint, role);
                    if (!a.HasBitmap) continue;
                    const glm::vec2 box = a.Size * scale;
                    // The bitmap's centre relative to the pen, y up. A scaled offset of (2, -20)
                    // with a 16 by 24 box gives (10, 8).
                    const glm::vec2 centre(a.Offset.x * scale + box.x / 2, -a.Offset.y * scale - box.y / 2);
                    const glm::vec2 at = glyph.Position + run.XAxis * centre.x + run.YAxis * centre.y;
                    QuadInstance q;
                    // The columns are the run's axes stretched to the box and the centre position,
                    // so a rotated or scaled run carries its glyphs along.
                    q.Model =
                        glm::mat4(glm::vec4(run.XAxis * box.x, 0, 0), glm::vec4(run.YAxis * box.y, 0, 0),
                                  glm::vec4(0, 0, 1, 0), glm::vec4(at, 0, 1));
                    q.Colour = run.Color;
                    q.Uv = a.Uv;
                    q.Shape = {static_cast<float>(QuadShape::Glyph), 0, 1, 0};
                    _glyphs.push_back(q);
                }
            }
            out.Count = static_cast<uint32_t>(out.Glyphs ? _glyphs.size() : _shapes.size()) - out.First;
            // A run of spaces, for example, leaves no quads and so no batch.
            if (out.Count > 0) _batches.push_back(out);
        }
        canvas.BatchCount = static_cast<uint32_t>(_batches.size()) - canvas.FirstBatch;
        _canvases.push_back(canvas);
    }
    _drawCalls = 0;
}

void UIPainter::DrawCanvas(const PreparedCanvas& canvas, const glm::mat4& canvasToClip, GLuint atlasTexture,
                           glm::ivec2 size) {
    // Batches are drawn in list order, since later ones must cover earlier ones.
    for (uint32_t b = canvas.FirstBatch; b < canvas.FirstBatch + canvas.BatchCount; ++b) {
        const PreparedBatch& batch = _batches[b];
        if (batch.Clipped) {
            // The clip rect's screen bounds: exact for screen canvases (their rects are axis-aligned
            // on screen), the enclosing box for a world canvas seen at an angle.
            glm::vec2 lo(1e9f), hi(-1e9f);
            bool behind = false;
            for (glm::vec2 corner :
                 {batch.Clip.Min(), batch.Clip.Max(), glm::vec2(batch.Clip.Min().x, batch.Clip.Max().y),
                  glm::vec2(batch.Clip.Max().x, batch.Clip.Min().y)}) {
                glm::vec4 clip = canvasToClip * glm::vec4(corner, 0, 1);
                // A corner at or behind the eye has no usable projection, so the bounds would be
                // meaningless; such a batch is drawn without a scissor.
                if (clip.w <= 0) behind = true;
                // Maps -1..1 to pixels from the lower left, as glScissor expects: 0.5 on a width
                // of 1000 gives 750.
                glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(size);
                lo = glm::min(lo, pixel);
                hi = glm::max(hi, pixel);
            }
            if (behind) {
                glDisable(GL_SCISSOR_TEST);
            } else {
                PixelBox box = ToPixels(lo, hi, size);
                if (box.Width == 0 || box.Height == 0) continue;
                glEnable(GL_SCISSOR_TEST);
                glScissor(box.X, box.Y, box.Width, box.Height);
            }
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (batch.Glyphs) {
            _gpu->Glyph.Use();
            glUniformMatrix4fv(_gpu->GlyphViewProjection, 1, GL_FALSE, glm::value_ptr(canvasToClip));
            glUniform1f(_gpu->GlyphSdfEdge, GlyphAtlas::SdfEdge());
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, atlasTexture);
            glUniform1i(_gpu->GlyphAtlasUnit, 0);
            // Alpha gets its own factors so that it is not multiplied by itself. Half-transparent
            // text over an opaque target keeps alpha at 1, where the colour factors would give
            // 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            _gpu->GlyphQuads.Draw(_glyphs.data() + batch.First, batch.Count);
        } else {
            _gpu->Shape.Use();
            glUniformMatrix4fv(_gpu->ShapeCanvasToClip, 1, GL_FALSE, glm::value_ptr(canvasToClip));
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the shape program writes premultiplied alpha
            _gpu->ShapeQuads.Draw(_shapes.data() + batch.First, batch.Count);
        }
        ++_drawCalls;
    }
    // A scissor left on would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

void UIPainter::DrawScreenCanvases(GLuint atlasTexture, glm::ivec2 size) {
    // Screen canvases ignore depth; the order of canvases and batches alone decides what is on
    // top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const PreparedCanvas& canvas : _canvases) {
        if (canvas.WorldSpace) continue;
        // A screen canvas spans the whole screen: (0, 0) … its size in canvas pixels.
        glm::mat4 toClip = glm::ortho(0.0f, canvas.Size.x, 0.0f, canvas.Size.y, -1.0f, 1.0f);
        DrawCanvas(canvas, toClip, atlasTexture, size);
    }
    // Depth clears obey this mask, so it has to be on again for the next one.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void UIPainter::DrawWorldCanvases(GLuint atlasTexture, const glm::mat4& viewProjection, glm::ivec2 size) {
    // Depth is tested but not written: nearer geometry already drawn hides the widgets, while
    // widgets on one plane do not block each other.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Applied right to left: canvas to world, then world to clip.
    for (const PreparedCanvas& canvas : _canvases)
        if (canvas.WorldSpace) DrawCanvas(canvas, viewProjection * canvas.CanvasToWorld, atlasTexture, size);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
}

}  // namespace Liftwell::Render
