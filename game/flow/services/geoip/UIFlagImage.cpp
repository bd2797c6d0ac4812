/*
 * Draws a flag from plain UI images: coloured bands, emblems over a clipped box, and a thin edge.
 * SetFlag stores the flag and calls Build, which places the images by anchors and ends in Fit;
 * SetCountry reaches SetFlag through the lookup once Construct has supplied it. Fit computes the
 * largest box of the flag's proportions and whatever depends on its height in pixels. LateUpdate
 * repeats only Fit when the rect's size changes, so resizing does not rebuild the images.
 */
#include "game/flow/services/geoip/UIFlagImage.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::GeoIP {

namespace {

using Engine::UI::FillMethod;
using Engine::UI::FillOrigin;
using Engine::UI::Image;
using Engine::UI::ImageType;
using Engine::UI::RectTransform;
using Engine::UI::ShapeKind;
using Engine::UI::Sprite;

// The edge: a thin dark line, its width a share of the flag's height but never under a pixel and a half.
constexpr glm::vec4 kEdgeColor{0.05f, 0.08f, 0.16f, 0.28f};
constexpr float kEdgeShare = 0.025f;
constexpr float kEdgeLeast = 1.5f;
// An image of alpha 0 is not drawn at all; the edge's face is all but clear so its border shows.
constexpr glm::vec4 kClearFace{0, 0, 0, 0.003f};

// Gives the emblem's shape as a sprite for a box of this height. Only a ring's width depends on
// the height, which is why Fit makes the sprites anew for each size.
Sprite EmblemSprite(const FlagEmblem& e, float boxHeight) {
    Sprite s;
    switch (e.Shape) {
        case EmblemShape::Rect:
            s.Shape = ShapeKind::Rect;
            break;
        case EmblemShape::Circle:
            s.Shape = ShapeKind::Circle;
            break;
        case EmblemShape::Ring:
            s.Shape = ShapeKind::Ring;
            // Thickness is a share of the box's height, at least 1: a share of 0.05 gives 4.8 at
            // height 96, but 1 at height 10.
            s.Thickness = std::max(1.0f, e.Thickness * boxHeight);
            break;
        case EmblemShape::Star:
            s.Shape = ShapeKind::Star;
            s.Points = e.Points;
            s.InnerRatio = e.InnerRatio;
            break;
        case EmblemShape::Icon:
            s.Shape = ShapeKind::Icon;
            s.IconCodePoint = e.Icon;
            break;
    }
    return s;
}

// Images are reused between flags, so a whole emblem must set the type back to Simple; otherwise
// it would keep the partial fill of the emblem shown before it.
void ApplyFill(Image& image, const FlagEmblem& e) {
    if (e.Fill == EmblemFill::Whole) {
        image.SetType(ImageType::Simple);
        return;
    }
    image.SetType(ImageType::Filled);
    const bool across = e.Fill == EmblemFill::FromLeft || e.Fill == EmblemFill::FromRight;
    image.SetFillMethod(across ? FillMethod::Horizontal : FillMethod::Vertical);
    image.SetFillOrigin(e.Fill == EmblemFill::FromLeft     ? FillOrigin::Left
                        : e.Fill == EmblemFill::FromRight  ? FillOrigin::Right
                        : e.Fill == EmblemFill::FromBottom ? FillOrigin::Bottom
                                                           : FillOrigin::Top);
    image.SetFillAmount(e.FillAmount);
}

}  // namespace

void UIFlagImage::BindFields(UIFlagImage& self, FrameworkUI::UIFieldReader& field) {
    field.RequireOnNode<RectTransform>("the flag is drawn inside its rect");
    field("code", self._code);
}

void UIFlagImage::Inject(Engine::Container& scope) {
    if (GeoIPService* geoip = scope.TryResolve<GeoIPService>()) Construct(*geoip);
}

void UIFlagImage::Construct(GeoIPService& geoip) {
    _geoip = &geoip;
    // Shows a code that came from the asset or from a SetCountry made before the lookup was there.
    // SetFlag does not touch the code, so a remembered code replaces a flag set directly before
    // this call.
    if (!_code.empty()) SetCountry(_code);
}

void UIFlagImage::SetCountry(std::string_view code) {
    // The copy is complete before _code is replaced, which matters because Construct passes a view
    // of _code itself.
    _code = std::string(code);
    if (_geoip) SetFlag(_geoip->GetCountryFlagByCode(_code));
}

void UIFlagImage::SetFlag(const CountryFlag& flag) {
    _flag = flag;
    _hasFlag = true;
    Build();
}

void UIFlagImage::OnEnable() {
    if (_hasFlag) Fit();
}

void UIFlagImage::LateUpdate() {
    if (!_hasFlag) return;
    // Compares with the rect's size, not the box's: the box is usually smaller than the rect in
    // one direction, and comparing with it would refit on every frame.
    if (auto* rect = GetNode().GetComponent<RectTransform>(); rect && rect->LocalRect().Size != _fittedFor)
        Fit();
}

// Returns the image in a slot, making a child of the box when the slot is past the end or holds
// none. _box must already exist, so Build creates it first. The vector grows to fit the index, and
// callers must set everything that differs between flags, since the image may have served another
// one.
Image& UIFlagImage::Part(std::vector<Engine::Ref<Image>>& parts, size_t index, const char* prefix) {
    if (index < parts.size() && parts[index]) return *parts[index];
    Engine::Node& node = _box->GetNode().AddChild(prefix + std::to_string(index));
    RectTransform::Ensure(node);
    Image& image = node.AddComponent<Image>();
    image.RaycastTarget = false;
    if (index >= parts.size()) parts.resize(index + 1);
    parts[index] = Engine::Ref<Image>(&image);
    return image;
}

// Builds (or reuses) one image per band and emblem, placed by anchors in the box, so the layout
// follows the box's size by itself; Fit() sizes the box and what is measured in pixels.
void UIFlagImage::Build() {
    if (!_box) {
        Engine::Node& box = GetNode().AddChild(kBoxName);
        RectTransform& rect = RectTransform::Ensure(box);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        box.AddComponent<Engine::UI::RectMask>();
        _box = Engine::Ref<RectTransform>(&rect);
        // The edge is the box's next sibling, the same size: drawn over every band and emblem.
        Engine::Node& edgeNode = GetNode().AddChild(kEdgeName);
        RectTransform::Ensure(edgeNode).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Image& edge = edgeNode.AddComponent<Image>();
        edge.RaycastTarget = false;
        edge.SetColor(kClearFace);
        _edge = Engine::Ref<Image>(&edge);
    }
    const bool across = _flag.Stripes == FlagStripes::Horizontal;
    // Weights are relative, so they need not add up to 1. With no bands the total is 0, but the
    // loop that divides by it does not run.
    const float total = std::accumulate(_flag.Bands.begin(), _flag.Bands.end(), 0.0f,
                                        [](float sum, const FlagBand& b) { return sum + b.Weight; });
    float start = 0;
    for (size_t i = 0; i < _flag.Bands.size(); ++i) {
        Image& band = Part(_bands, i, "Band");
        // Weights 1, 2, 1 put the second band from 0.25 to 0.75. Each end is worked out from the
        // running sum, so a band begins exactly where the one before it ended. Anchors count from
        // the bottom, so the first horizontal band, 0 to 0.25, gets y from 0.75 to 1.
        const float from = start / total, to = (start + _flag.Bands[i].Weight) / total;
        start += _flag.Bands[i].Weight;
        auto& rect = *band.GetNode().GetComponent<RectTransform>();
        // Horizontal bands are listed from the top, vertical ones from the left.
        if (across)
            rect.SetAnchors({0, 1 - to}, {1, 1 - from});
        else
            rect.SetAnchors({from, 0}, {to, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        band.SetSprite(Sprite{});
        band.SetColor(_flag.Bands[i].Color);
        band.GetNode().SetActive(true);
    }
    // Bands left from a flag that had more are hidden, not removed, so Part can hand them out
    // again; the loop above makes them active when they are needed.
    for (size_t i = _flag.Bands.size(); i < _bands.size(); ++i)
        if (_bands[i]) _bands[i]->GetNode().SetActive(false);

    for (size_t i = 0; i < _flag.Emblems.size(); ++i) {
        const FlagEmblem& e = _flag.Emblems[i];
        Image& emblem = Part(_emblems, i, "Emblem");
        auto& rect = *emblem.GetNode().GetComponent<RectTransform>();
        // The emblem's centre counts y from the top, anchors from the bottom. Centre (0.5, 0.25)
        // with size (0.2, 0.3) becomes (0.5, 0.75), with anchors from (0.4, 0.6) to (0.6, 0.9).
        const glm::vec2 center{e.Center.x, 1 - e.Center.y};
        rect.SetAnchors(center - e.Size * 0.5f, center + e.Size * 0.5f);
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        rect.SetLocalRotationZ(e.Rotation);
        emblem.SetColor(e.Color);
        ApplyFill(emblem, e);
        emblem.GetNode().SetActive(true);
    }
    for (size_t i = _flag.Emblems.size(); i < _emblems.size(); ++i)
        if (_emblems[i]) _emblems[i]->GetNode().SetActive(false);

    // Must come last: the emblems get their sprites there, from the flag and images set up above.
    Fit();
}

void UIFlagImage::Fit() {
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect || !_box) return;
    const glm::vec2 size = rect->LocalRect().Size;
    _fittedFor = size;
    // The tighter side decides. At 3:2, a rect of 150 by 96 gives min(96, 100) = 96 and a box of
    // 144 by 96; one of 90 by 96 gives 60 and a box of 90 by 60. A negative size counts as 0.
    const float height = std::max(0.0f, std::min(size.y, size.x / CountryFlag::Aspect));
    _fitted = {height * CountryFlag::Aspect, height};
    // The box's anchors meet in one point, so the size delta is its full size.
    _box->SetSizeDelta(_fitted);
    _box->SetAnchoredPosition({0, 0});
    if (_edge) _edge->GetNode().GetComponent<RectTransform>()->SetSizeDelta(_fitted);
    // What is measured in pixels: ring widths and the edge.
    for (size_t i = 0; i < _flag.Emblems.size() && i < _emblems.size(); ++i)
        if (_emblems[i]) _emblems[i]->SetSprite(EmblemSprite(_flag.Emblems[i], height));
    Sprite edge;
    edge.Shape = ShapeKind::Rect;
    // The share takes over above height 60, where 0.025 of it is 1.5; at height 96 the edge is 2.4
    // wide.
    edge.BorderWidth = std::max(kEdgeLeast, kEdgeShare * height);
    edge.BorderColor = kEdgeColor;
    if (_edge) _edge->SetSprite(edge);
}

}  // namespace Halvex::GeoIP
