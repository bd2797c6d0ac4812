#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/CanvasList.h"

namespace Engine::UI {

namespace {

UIMaterial GlyphMaterial(FontRole font) {
    switch (font) {
        case FontRole::Bold:
            return UIMaterial::GlyphsBold;
        case FontRole::Icon:
            return UIMaterial::GlyphsIcon;
        default:
            return UIMaterial::GlyphsRegular;
    }
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1));
}

}  // namespace

void UIDrawList::Clear() {
    Canvases.clear();
    Batches.clear();
    Items.clear();
    Shapes.clear();
    Runs.clear();
    Glyphs.clear();
    Clips.clear();
}

void UIDrawList::Collect(World& world, const IFontMetrics& metrics) {
    Clear();
    Detail::CollectCanvases(world, _canvasScratch);
    for (Canvas* canvas : _canvasScratch) CollectCanvas(*canvas, metrics);
}

void UIDrawList::CollectCanvas(Canvas& canvas, const IFontMetrics& metrics) {
    RectTransform& rect = canvas.Rect();
    rect.Refresh();
    UICanvasDraw draw;
    draw.Source = &canvas;
    draw.WorldSpace = !canvas.IsScreenSpace();
    draw.SortingOrder = canvas.SortingOrder;
    draw.Size = rect.LocalRect().Size;
    draw.ScaleFactor = canvas.ScaleFactor();
    draw.CanvasToWorld = draw.WorldSpace ? canvas.GetNode().LocalToWorld() : glm::mat4(1);
    draw.FirstBatch = static_cast<uint32_t>(Batches.size());
    _pending.clear();
    _pixelsPerUnit = canvas.ReferencePixelsPerUnit;

    CollectNode(canvas.GetNode(), 1, -1, metrics);

    Batch(Canvases.size());
    draw.BatchCount = static_cast<uint32_t>(Batches.size()) - draw.FirstBatch;
    Canvases.push_back(draw);
}

// CollectNode: draws a node's graphic, then its children in order, with the alpha of the groups
// above multiplied in and the clip of the masks above. A group at alpha 0 hides its whole subtree.
void UIDrawList::CollectNode(const Node& node, float alpha, int32_t clip, const IFontMetrics& metrics) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    RectTransform* rect = node.GetComponent<RectTransform>();
    if (!rect) return;
    // The parent is fresh and has placed its children already (below): one check per node.
    rect->RefreshSelf();
    if (LayoutGroup* group = rect->_layout) group->Apply();
    if (CanvasGroup* group = rect->GetCanvasGroup()) alpha *= group->Alpha();
    if (alpha <= 0) return;

    if (Graphic* graphic = rect->GetGraphic(); graphic && graphic->IsActiveAndEnabled()) {
        const glm::mat3& m = rect->_localToCanvas;
        const UIRect& local = rect->_localRect;
        glm::vec4 color = graphic->Color();
        color.a *= alpha;
        if (auto* image = dynamic_cast<Image*>(graphic); image && color.a > 0) {
            const Sprite& sprite = image->GetSprite();
            if (sprite.Shape == ShapeKind::Icon) {
                float size = std::min(local.Width(), local.Height());
                LineMetrics line = metrics.Line(FontRole::Icon, size);
                float advance = metrics.Advance(FontRole::Icon, sprite.IconCodePoint, size);
                glm::vec2 pen(local.Center().x - advance * 0.5f,
                              local.Center().y - (line.Ascent - line.Descent) * 0.5f);
                UIGlyphRun run;
                run.Font = FontRole::Icon;
                run.Size = size;
                run.Color = color;
                run.XAxis = glm::vec2(m[0]);
                run.YAxis = glm::vec2(m[1]);
                run.FirstGlyph = static_cast<uint32_t>(Glyphs.size());
                run.GlyphCount = 1;
                Glyphs.push_back({Apply(m, pen), sprite.IconCodePoint});
                Runs.push_back(run);
                AddItem(UIDrawItem::Kind::Glyphs, static_cast<uint32_t>(Runs.size() - 1), clip,
                        UIMaterial::GlyphsIcon);
            } else {
                UIShapeQuad q;
                glm::vec2 lo = local.Min(), hi = local.Max();
                q.Corners = {Apply(m, lo), Apply(m, {lo.x, hi.y}), Apply(m, hi), Apply(m, {hi.x, lo.y})};
                q.Size = local.Size;
                q.Color = color;
                q.Shape = sprite;
                q.Shape.BorderColor.a *= alpha;
                q.Filled = image->Type() == ImageType::Filled;
                q.Method = image->Method();
                q.Origin = image->Origin();
                q.Clockwise = image->FillClockwise();
                q.FillAmount = q.Filled ? image->FillAmount() : 1.0f;
                if (!q.Filled || q.FillAmount > 0) {
                    Shapes.push_back(q);
                    AddItem(UIDrawItem::Kind::Shape, static_cast<uint32_t>(Shapes.size() - 1), clip,
                            UIMaterial::Shape);
                }
            }
        } else if (auto* text = dynamic_cast<Text*>(graphic); text && color.a > 0) {
            const TextLayout& layout = text->LayoutInBox(local.Size, metrics);
            const auto& runs = text->Runs();
            const auto& glyphs = layout.Glyphs();
            FontRole font = text->EffectiveFont();
            size_t i = 0;
            while (i < glyphs.size()) {
                uint16_t runIndex = glyphs[i].Run;
                UIGlyphRun run;
                run.Font = font;
                run.Size = layout.FontSize();
                const TextRun& source = runs[runIndex];
                run.Color =
                    source.HasColor ? glm::vec4(glm::vec3(source.Color), source.Color.a * color.a) : color;
                run.XAxis = glm::vec2(m[0]);
                run.YAxis = glm::vec2(m[1]);
                run.FirstGlyph = static_cast<uint32_t>(Glyphs.size());
                for (; i < glyphs.size() && glyphs[i].Run == runIndex; ++i)
                    Glyphs.push_back({Apply(m, local.Position + glyphs[i].Position), glyphs[i].CodePoint});
                run.GlyphCount = static_cast<uint32_t>(Glyphs.size()) - run.FirstGlyph;
                Runs.push_back(run);
                AddItem(UIDrawItem::Kind::Glyphs, static_cast<uint32_t>(Runs.size() - 1), clip,
                        GlyphMaterial(font));
            }
        }
    }

    // A canvas particle system draws over its node's own graphic, below the children.
    for (const auto& owned : node.Components())
        if (auto* particles = dynamic_cast<const ParticleSystem*>(owned.get());
            particles && particles->Space == SimulationSpace::Canvas && particles->IsActiveAndEnabled())
            CollectParticles(*particles, alpha, clip, metrics);

    if (RectMask* mask = rect->GetMask(); mask && mask->IsActiveAndEnabled()) {
        UIRect r = rect->CanvasRect();
        if (clip >= 0) r = Clips[static_cast<size_t>(clip)].Intersect(r);
        Clips.push_back(r);
        clip = static_cast<int32_t>(Clips.size() - 1);
    }
    for (auto& child : node.Children()) CollectNode(*child, alpha, clip, metrics);
}

// CollectParticles: one quad (or icon glyph) of the system's CanvasShape per live particle, centred
// on its position; positions and sizes are canvas units of _pixelsPerUnit canvas pixels.
void UIDrawList::CollectParticles(const ParticleSystem& system, float alpha, int32_t clip,
                                  const IFontMetrics& metrics) {
    const Sprite& shape = system.CanvasShape;
    for (const Particle& p : system.Particles()) {
        glm::vec4 color = p.Color;
        color.a *= alpha;
        float size = p.Size * _pixelsPerUnit;
        if (color.a <= 0 || size <= 0) continue;
        glm::vec2 centre = glm::vec2(p.Position) * _pixelsPerUnit;
        if (shape.Shape == ShapeKind::Icon) {
            LineMetrics line = metrics.Line(FontRole::Icon, size);
            float advance = metrics.Advance(FontRole::Icon, shape.IconCodePoint, size);
            UIGlyphRun run;
            run.Font = FontRole::Icon;
            run.Size = size;
            run.Color = color;
            run.FirstGlyph = static_cast<uint32_t>(Glyphs.size());
            run.GlyphCount = 1;
            Glyphs.push_back(
                {centre - glm::vec2(advance, line.Ascent - line.Descent) * 0.5f, shape.IconCodePoint});
            Runs.push_back(run);
            AddItem(UIDrawItem::Kind::Glyphs, static_cast<uint32_t>(Runs.size() - 1), clip,
                    UIMaterial::GlyphsIcon);
        } else {
            UIShapeQuad q;
            glm::vec2 h(size * 0.5f);
            q.Corners = {centre - h, centre + glm::vec2(-h.x, h.y), centre + h,
                         centre + glm::vec2(h.x, -h.y)};
            q.Size = glm::vec2(size);
            q.Color = color;
            q.Shape = shape;
            q.Shape.BorderColor.a *= color.a;
            Shapes.push_back(q);
            AddItem(UIDrawItem::Kind::Shape, static_cast<uint32_t>(Shapes.size() - 1), clip,
                    UIMaterial::Shape);
        }
    }
}

void UIDrawList::AddItem(UIDrawItem::Kind kind, uint32_t index, int32_t clip, UIMaterial material) {
    PendingItem p;
    p.Item = {kind, index, clip};
    p.Material = material;
    if (kind == UIDrawItem::Kind::Shape) {
        const auto& corners = Shapes[index].Corners;
        p.Min = p.Max = corners[0];
        for (const glm::vec2& c : corners) p.Min = glm::min(p.Min, c), p.Max = glm::max(p.Max, c);
    } else {
        // A glyph's ink stays within a box of its size around the pen (a little below the baseline
        // and left of the pen for descenders and overhangs), scaled like the run.
        const UIGlyphRun& run = Runs[index];
        float reach = run.Size * std::max(glm::length(run.XAxis), glm::length(run.YAxis));
        p.Min = glm::vec2(std::numeric_limits<float>::max());
        p.Max = glm::vec2(std::numeric_limits<float>::lowest());
        for (uint32_t g = run.FirstGlyph; g < run.FirstGlyph + run.GlyphCount; ++g) {
            p.Min = glm::min(p.Min, Glyphs[g].Position - glm::vec2(reach * 0.5f));
            p.Max = glm::max(p.Max, Glyphs[g].Position + glm::vec2(reach * 1.5f));
        }
    }
    _pending.push_back(p);
}

// Batch: gives each of the canvas's pending items a depth, the lowest at which it still draws
// after every earlier item it overlaps (one more than such an item of another material or clip,
// the same as one of its own, whose batch draws it first anyway), then orders them by depth,
// material and clip (stable, so tree order holds within a batch) and cuts the runs into batches.
// What overlaps keeps its tree order, so the picture is the one tree order draws, in far fewer
// draw calls than cutting a batch at every change of material.
void UIDrawList::AssignDepths() {
    // Items are kept by depth as they get one; scanning from the deepest level down, the first level
    // holding an overlapped item decides (nothing shallower can push the depth further), so a
    // typical screen, whose items mostly sit on the card below them, looks at few items each.
    for (auto& level : _levels) level.clear();
    size_t levels = 0;
    for (uint32_t i = 0; i < _pending.size(); ++i) {
        PendingItem& p = _pending[i];
        uint32_t depth = 0;
        for (size_t d = levels; d-- > 0;) {
            bool overlapped = false, other = false;
            for (uint32_t j : _levels[d]) {
                const PendingItem& q = _pending[j];
                if (p.Min.x < q.Max.x && q.Min.x < p.Max.x && p.Min.y < q.Max.y && q.Min.y < p.Max.y) {
                    overlapped = true;
                    if (q.Material != p.Material || q.Item.Clip != p.Item.Clip) {
                        other = true;
                        break;
                    }
                }
            }
            if (overlapped) {
                depth = static_cast<uint32_t>(d) + (other ? 1u : 0u);
                break;
            }
        }
        p.Depth = depth;
        if (depth >= _levels.size()) _levels.resize(depth + 1);
        levels = std::max(levels, static_cast<size_t>(depth) + 1);
        _levels[depth].push_back(i);
    }
}

void UIDrawList::Batch(size_t canvasOrdinal) {
    // A canvas that draws what it drew last frame, in the same places, keeps last frame's depths:
    // a steady screen pays one comparison per item.
    if (canvasOrdinal >= _lastDepths.size()) _lastDepths.resize(canvasOrdinal + 1);
    std::vector<PendingItem>& last = _lastDepths[canvasOrdinal];
    bool same = last.size() == _pending.size();
    for (size_t i = 0; same && i < _pending.size(); ++i) {
        const PendingItem& a = _pending[i];
        const PendingItem& b = last[i];
        same = a.Item.Type == b.Item.Type && a.Material == b.Material && a.Item.Clip == b.Item.Clip &&
               a.Min == b.Min && a.Max == b.Max;
    }
    if (same) {
        for (size_t i = 0; i < _pending.size(); ++i) _pending[i].Depth = last[i].Depth;
    } else {
        AssignDepths();
        last = _pending;
    }
    // Tree order breaks ties, which makes the sort stable without std::stable_sort's heap buffer.
    for (size_t i = 0; i < _pending.size(); ++i) _pending[i].Order = static_cast<uint32_t>(i);
    std::sort(_pending.begin(), _pending.end(), [](const PendingItem& a, const PendingItem& b) {
        if (a.Depth != b.Depth) return a.Depth < b.Depth;
        if (a.Material != b.Material) return a.Material < b.Material;
        if (a.Item.Clip != b.Item.Clip) return a.Item.Clip < b.Item.Clip;
        return a.Order < b.Order;
    });
    uint32_t firstBatch = static_cast<uint32_t>(Batches.size());
    for (const PendingItem& p : _pending) {
        bool extend = Batches.size() > firstBatch && Batches.back().Material == p.Material &&
                      Batches.back().Clip == p.Item.Clip;
        if (!extend) Batches.push_back({p.Material, p.Item.Clip, static_cast<uint32_t>(Items.size()), 0});
        Items.push_back(p.Item);
        ++Batches.back().ItemCount;
    }
}

}  // namespace Engine::UI
