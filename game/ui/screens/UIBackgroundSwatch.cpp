/*
 * Draws a small preview of a shop background from ordinary images: a stack of bands approximates
 * the gradient, and a set of marks hints at the pattern. SetLook repaints everything from the look
 * it is given, or hides all the images when there is none. The pattern is turned into a shape or
 * icon once per call and applied to each mark alike.
 */
#include "game/ui/screens/UIBackgroundSwatch.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// How each pattern is marked: a shape, or a Font Awesome glyph.
struct Mark {
    Engine::UI::ShapeKind Shape;
    uint32_t Glyph;
};
// The glyph matters only for the Icon shape; Circle and Rect leave it 0.
Mark MarkOf(Core::BackgroundPattern pattern) {
    using Engine::UI::ShapeKind;
    switch (pattern) {
        case Core::BackgroundPattern::Dots:
            return {ShapeKind::Circle, 0};
        case Core::BackgroundPattern::Stripes:
            return {ShapeKind::Icon, 0xF0C9};  // bars
        case Core::BackgroundPattern::Clouds:
            return {ShapeKind::Icon, 0xF0C2};  // cloud
        case Core::BackgroundPattern::Hills:
            return {ShapeKind::Icon, 0xF0D8};  // a peak
        case Core::BackgroundPattern::Stars:
            return {ShapeKind::Icon, 0xF005};  // star
        case Core::BackgroundPattern::Waves:
            return {ShapeKind::Icon, 0xF043};  // a drop
        case Core::BackgroundPattern::None:
            break;
    }
    // Reached for None and for a value outside the enum, so there is always a drawable result.
    return {ShapeKind::Rect, 0};
}
}  // namespace

void UIBackgroundSwatch::BindFields(UIBackgroundSwatch& self, UIFieldReader& field) {
    field("_bands", self._bands);
    field("_marks", self._marks);
    // Only the bands are required; with no marks the swatch simply shows its gradient.
    if (self._bands.empty()) field.Fail("_bands needs at least one image: the gradient is drawn in bands");
}

void UIBackgroundSwatch::SetLook(std::optional<Core::ShopBackgroundLook> look) {
    // Stored first, and only _look is read from here on, because the parameter has been moved
    // from.
    _look = std::move(look);
    const size_t n = _bands.size();
    for (size_t i = 0; i < n; ++i) {
        Engine::UI::Image* band = _bands[i].Get();
        if (!band) continue;
        band->GetNode().SetActive(_look.has_value());
        if (!_look) continue;
        // Each band takes the gradient's colour at its middle.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        // With four bands t is 0.125, 0.375, 0.625 and 0.875, so no band has the pure Top or
        // Bottom colour, and a single band gets the even mix at 0.5.
        band->SetColor(glm::vec4(glm::mix(_look->Top, _look->Bottom, t), 1));
    }
    const bool marked = _look && _look->Pattern != Core::BackgroundPattern::None;
    const Mark mark = marked ? MarkOf(_look->Pattern) : Mark{};
    for (auto& ref : _marks) {
        Engine::UI::Image* image = ref.Get();
        if (!image) continue;
        image->GetNode().SetActive(marked);
        if (!marked) continue;
        // Edits a copy of the image's present sprite and writes it back, so its other settings
        // survive the change of shape and glyph.
        Engine::UI::Sprite sprite = image->GetSprite();
        sprite.Shape = mark.Shape;
        sprite.IconCodePoint = mark.Glyph;
        image->SetSprite(sprite);
        image->SetColor(glm::vec4(_look->PatternColour, 1));
    }
}

}  // namespace Halvex::FrameworkUI::HyperCasual
