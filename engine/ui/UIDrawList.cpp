#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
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
    size_t firstItem = Items.size();

    CollectNode(canvas.GetNode(), 1, -1, metrics);

    // Batches: runs of items with one material and one clip.
    for (size_t i = firstItem; i < Items.size(); ++i) {
        const UIDrawItem& item = Items[i];
        UIMaterial material =
            item.Type == UIDrawItem::Kind::Shape ? UIMaterial::Shape : GlyphMaterial(Runs[item.Index].Font);
        if (Batches.size() > draw.FirstBatch && Batches.back().Material == material &&
            Batches.back().Clip == item.Clip) {
            ++Batches.back().ItemCount;
        } else {
            Batches.push_back({material, item.Clip, static_cast<uint32_t>(i), 1});
        }
    }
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

    if (RectMask* mask = rect->GetMask(); mask && mask->IsActiveAndEnabled()) {
        UIRect r = rect->CanvasRect();
        if (clip >= 0) r = Clips[static_cast<size_t>(clip)].Intersect(r);
        Clips.push_back(r);
        clip = static_cast<int32_t>(Clips.size() - 1);
    }
    for (auto& child : node.Children()) CollectNode(*child, alpha, clip, metrics);
}

void UIDrawList::AddItem(UIDrawItem::Kind kind, uint32_t index, int32_t clip, UIMaterial) {
    Items.push_back({kind, index, clip});
}

}  // namespace Engine::UI
