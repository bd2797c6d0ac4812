#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.Position.x < b.Position.x + b.Size.x && b.Position.x < a.Position.x + a.Size.x &&
           a.Position.y < b.Position.y + b.Size.y && b.Position.y < a.Position.y + a.Size.y;
}

UIMaterial GlyphMaterial(FontRole font) {
    switch (font) {
        case FontRole::Bold: return UIMaterial::GlyphsBold;
        case FontRole::Icon: return UIMaterial::GlyphsIcon;
        default: return UIMaterial::GlyphsRegular;
    }
}

// The canvases of a subtree in tree order (a canvas inside a canvas included: it draws on its own).
void FindCanvases(const Node& node, std::vector<Canvas*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* rect = node.GetComponent<RectTransform>())
        if (Canvas* canvas = rect->GetOwnCanvas(); canvas && canvas->IsActiveAndEnabled()) out.push_back(canvas);
    for (const auto& child : node.Children()) FindCanvases(*child, out);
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
    _pending.clear();
}

void UIDrawList::Collect(World& world, const IFontMetrics& metrics) {
    Clear();
    _canvasScratch.clear();
    for (const auto& root : world.Roots()) FindCanvases(*root, _canvasScratch);
    // Screen canvases by sorting order (ties keep tree order), world canvases after them.
    std::stable_sort(_canvasScratch.begin(), _canvasScratch.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsScreenSpace() != b->IsScreenSpace()) return a->IsScreenSpace();
        return a->IsScreenSpace() && a->SortingOrder < b->SortingOrder;
    });
    for (Canvas* canvas : _canvasScratch) CollectCanvas(*canvas, metrics);
}

// CollectCanvas: walks the canvas's tree depth-first (a parent before its children), carrying the
// canvas groups' alpha and the clip of the masks above; each visible graphic adds its items, which
// Batch then groups. A canvas inside the tree is collected on its own, so the walk stops there.
void UIDrawList::CollectCanvas(Canvas& canvas, const IFontMetrics& metrics) {
    RectTransform& root = canvas.Rect();
    root.Refresh();
    UICanvasDraw draw;
    draw.Source = &canvas;
    draw.WorldSpace = !canvas.IsScreenSpace();
    draw.SortingOrder = canvas.SortingOrder;
    draw.Size = canvas.Size();
    draw.ScaleFactor = canvas.ScaleFactor();
    draw.CanvasToWorld = canvas.GetNode().LocalToWorld();
    draw.FirstBatch = static_cast<uint32_t>(Batches.size());
    _pending.clear();

    struct Walk {
        UIDrawList& List;
        const IFontMetrics& Metrics;
        void Visit(const Node& node, float alpha, int32_t clip, bool isRoot) {
            if (!node.ActiveInHierarchy()) return;
            auto* rect = node.GetComponent<RectTransform>();
            if (!rect) return;
            if (!isRoot && rect->GetOwnCanvas()) return;
            if (CanvasGroup* group = rect->GetCanvasGroup()) alpha *= group->Alpha();
            if (alpha <= 0) return;
            if (Graphic* graphic = rect->GetGraphic()) {
                if (auto* image = dynamic_cast<const Image*>(graphic)) List.AddImage(*image, alpha, clip, Metrics);
                else if (auto* text = dynamic_cast<const Text*>(graphic)) List.AddText(*text, alpha, clip, Metrics);
            }
            if (rect->GetMask()) {
                UIRect r = rect->CanvasRect();
                if (clip >= 0) r = r.Intersect(List.Clips[static_cast<size_t>(clip)]);
                if (r.Size.x <= 0 || r.Size.y <= 0) return;  // nothing below can show
                clip = static_cast<int32_t>(List.Clips.size());
                List.Clips.push_back(r);
            }
            for (const auto& child : node.Children()) Visit(*child, alpha, clip, false);
        }
    };
    Walk{*this, metrics}.Visit(canvas.GetNode(), 1.0f, -1, true);
    Batch();
    draw.BatchCount = static_cast<uint32_t>(Batches.size()) - draw.FirstBatch;
    Canvases.push_back(draw);
}

void UIDrawList::AddImage(const Image& image, float alpha, int32_t clip, const IFontMetrics& metrics) {
    RectTransform* rect = image.Rect();
    if (!rect) return;
    const Sprite& sprite = image.GetSprite();
    glm::vec4 colour = image.Color();
    colour.a *= alpha;
    if (colour.a <= 0 && (sprite.BorderWidth <= 0 || sprite.BorderColor.a <= 0)) return;
    const UIRect local = rect->LocalRect();
    if (local.Size.x <= 0 || local.Size.y <= 0) return;
    if (image.Type() == ImageType::Filled && image.FillAmount() <= 0) return;

    if (sprite.Shape == ShapeKind::Icon) {
        // An icon is one glyph of the icon font fitted into the rect: as large as the rect's short
        // side allows, centred by its advance and by the line's ascent and descent.
        const uint32_t cp = sprite.IconCodePoint;
        if (cp == 0) return;
        float size = std::min(local.Size.x, local.Size.y);
        const float advance = metrics.Advance(FontRole::Icon, cp, size);
        if (advance > local.Size.x && advance > 0) size *= local.Size.x / advance;
        const LineMetrics line = metrics.Line(FontRole::Icon, size);
        const glm::vec2 centre = local.Center();
        const glm::vec2 pen(centre.x - metrics.Advance(FontRole::Icon, cp, size) / 2,
                            centre.y - (line.Ascent - line.Descent) / 2);
        const glm::mat3& m = rect->LocalToCanvas();
        UIGlyphRun run;
        run.Font = FontRole::Icon;
        run.Size = size;
        run.Color = colour;
        run.XAxis = glm::vec2(m[0]);
        run.YAxis = glm::vec2(m[1]);
        run.FirstGlyph = static_cast<uint32_t>(Glyphs.size());
        run.GlyphCount = 1;
        Glyphs.push_back({glm::vec2(m * glm::vec3(pen, 1)), static_cast<char32_t>(cp)});
        Runs.push_back(run);
        AddItem(UIDrawItem::Kind::Glyphs, UIMaterial::GlyphsIcon, static_cast<uint32_t>(Runs.size() - 1), clip,
                rect->CanvasRect());
        return;
    }

    UIShapeQuad q;
    q.Corners = rect->CanvasCorners();
    q.Size = local.Size;
    q.Color = colour;
    q.Shape = sprite;
    q.Shape.BorderColor.a *= alpha;
    q.Filled = image.Type() == ImageType::Filled && image.FillAmount() < 1;
    q.Method = image.Method();
    q.Origin = image.Origin();
    q.Clockwise = image.FillClockwise();
    q.FillAmount = image.FillAmount();
    Shapes.push_back(q);
    AddItem(UIDrawItem::Kind::Shape, UIMaterial::Shape, static_cast<uint32_t>(Shapes.size() - 1), clip,
            rect->CanvasRect());
}

void UIDrawList::AddText(const Text& text, float alpha, int32_t clip, const IFontMetrics& metrics) {
    RectTransform* rect = text.Rect();
    if (!rect) return;
    const TextLayout& layout = text.Layout(metrics);
    const std::vector<TextRun>& runs = text.Runs();
    const glm::mat3& m = rect->LocalToCanvas();
    const glm::vec2 origin = rect->LocalRect().Position;  // the layout's box starts at the lower-left
    const FontRole font = text.EffectiveFont();
    const UIMaterial material = GlyphMaterial(font);
    const UIRect bounds = rect->CanvasRect();
    int run = -1;
    for (const LaidOutGlyph& g : layout.Glyphs()) {
        if (g.CodePoint == U' ' || g.CodePoint == U'\n' || g.CodePoint == U'\t') continue;
        if (g.Run != run) {
            run = g.Run;
            const TextRun& source = runs[g.Run];
            glm::vec4 colour = source.HasColor ? source.Color : text.Color();
            if (source.HasColor) colour.a *= text.Color().a;
            colour.a *= alpha;
            UIGlyphRun out;
            out.Font = font;
            out.Size = layout.FontSize();
            out.Color = colour;
            out.XAxis = glm::vec2(m[0]);
            out.YAxis = glm::vec2(m[1]);
            out.FirstGlyph = static_cast<uint32_t>(Glyphs.size());
            Runs.push_back(out);
            AddItem(UIDrawItem::Kind::Glyphs, material, static_cast<uint32_t>(Runs.size() - 1), clip, bounds);
        }
        Glyphs.push_back({glm::vec2(m * glm::vec3(origin + g.Position, 1)), g.CodePoint});
        ++Runs.back().GlyphCount;
    }
}

void UIDrawList::AddItem(UIDrawItem::Kind kind, UIMaterial material, uint32_t index, int32_t clip,
                         const UIRect& bounds) {
    PendingItem p;
    p.Item.Type = kind;
    p.Item.Index = index;
    p.Item.Clip = clip;
    p.Material = material;
    p.Bounds = bounds;
    p.Order = static_cast<uint32_t>(_pending.size());
    _pending.push_back(p);
}

// Batch: gives each pending item a depth, the lowest at which it still draws after every earlier
// item it overlaps (one more than such an item of another material or clip, the same as one of
// its own, which its batch draws before it anyway), then orders by depth, material and clip
// (stable, so tree order holds within a batch) and cuts the runs into batches.
void UIDrawList::Batch() {
    for (size_t i = 0; i < _pending.size(); ++i) {
        PendingItem& p = _pending[i];
        uint32_t depth = 0;
        for (size_t j = 0; j < i; ++j) {
            const PendingItem& q = _pending[j];
            if (!Overlap(p.Bounds, q.Bounds)) continue;
            bool same = q.Material == p.Material && q.Item.Clip == p.Item.Clip;
            depth = std::max(depth, q.Depth + (same ? 0u : 1u));
        }
        p.Depth = depth;
    }
    std::stable_sort(_pending.begin(), _pending.end(),
                     [](const PendingItem& a, const PendingItem& b) {
                         if (a.Depth != b.Depth) return a.Depth < b.Depth;
                         if (a.Material != b.Material) return a.Material < b.Material;
                         return a.Item.Clip < b.Item.Clip;
                     });
    for (size_t i = 0; i < _pending.size(); ++i) {
        const PendingItem& p = _pending[i];
        bool extend = !Batches.empty() && Batches.back().FirstItem + Batches.back().ItemCount == Items.size() &&
                      Batches.back().Material == p.Material && Batches.back().Clip == p.Item.Clip &&
                      i > 0;
        if (!extend) Batches.push_back({p.Material, p.Item.Clip, static_cast<uint32_t>(Items.size()), 0});
        Items.push_back(p.Item);
        ++Batches.back().ItemCount;
    }
}

}  // namespace Engine::UI
