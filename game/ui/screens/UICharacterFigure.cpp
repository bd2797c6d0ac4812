/*
 * Draws a named look onto up to three images: body, head and symbol. SetLook and SetSkin only
 * settle the name, and Apply does all the drawing, looking the name up in the injected library. A
 * name set before injection is kept and drawn when Construct runs. Apply sets visibility first and
 * then shapes and colours, so each call fully replaces the look before it.
 */
#include "game/ui/screens/UICharacterFigure.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/core/board/Category.h"
#include "game/flow/content/CharacterLook.h"
#include "game/flow/content/CharacterTemplateBundle.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// Works on a copy of the sprite and puts it back, so its other settings survive. The default
// radius of 0 clears the rounding left by an earlier look. A null image is skipped, since head and
// symbol are optional.
void Shape(Engine::UI::Image* image, Engine::UI::ShapeKind kind, float cornerRadius = 0) {
    if (!image) return;
    Engine::UI::Sprite sprite = image->GetSprite();
    sprite.Shape = kind;
    sprite.CornerRadius = cornerRadius;
    image->SetSprite(sprite);
}
void Colour(Engine::UI::Image* image, const glm::vec3& colour) {
    if (image) image->SetColor(glm::vec4(colour, 1));
}
void Visible(Engine::UI::Image* image, bool visible) {
    if (image) image->GetNode().SetActive(visible);
}
}  // namespace

void UICharacterFigure::BindFields(UICharacterFigure& self, UIFieldReader& field) {
    field("category", self._category);
    field("look", self._look);
    field("_body", self._body);
    field.Optional("_head", self._head);
    field.Optional("_symbol", self._symbol);
    // Checked at binding, so a misspelt category is reported there instead of showing up later as
    // a hidden figure.
    if (!Core::CategoryFromName(self._category))
        field.Fail("category \"" + self._category + "\" is not a category (Group1 … Group12, Unknown)");
}

void UICharacterFigure::Inject(Engine::Container& c) {
    c.Call(*this, &UICharacterFigure::Construct);
}

void UICharacterFigure::Construct(Core::CharacterLookLibrary& looks) {
    _looks = &looks;
    // Draws the look named in the asset, or one set earlier, which Apply could not do without the
    // library.
    Apply();
}

void UICharacterFigure::SetLook(std::string look) {
    _look = std::move(look);
    Apply();
}

void UICharacterFigure::SetSkin(const std::shared_ptr<const Core::CharacterTemplateBundle>& skin) {
    auto category = Core::CategoryFromName(_category);
    // A null skin or an unknown category becomes an empty name, which hides the figure without a
    // warning.
    SetLook(skin && category ? skin->GetTemplate(*category).Prefab : std::string());
}

void UICharacterFigure::Apply() {
    if (!_looks) return;  // shown once injected
    const Core::CharacterLook* look = _look.empty() ? nullptr : _looks->Find(_look);
    if (!look && !_look.empty())
        Engine::Log::Warningf("UICharacterFigure: no look is named '{}'; the figure stays hidden", _look);
    Visible(_body.Get(), look);
    Visible(_head.Get(), look);
    // A look whose Glyph is 0 has no symbol to show.
    Visible(_symbol.Get(), look && look->Glyph);
    if (!look) return;

    using Engine::UI::ShapeKind;
    // The flat outline of each figure kind; the body carries the symbol, as in play.
    switch (look->Shape) {
        case Core::FigureShape::Stickman:
            Shape(_body.Get(), ShapeKind::Pill);
            Shape(_head.Get(), ShapeKind::Circle);
            Colour(_head.Get(), look->Accent);
            break;
        case Core::FigureShape::Blob:
            Shape(_body.Get(), ShapeKind::Circle);
            // This shape has no head, so the visibility set above is undone; the next look with a
            // head turns it on again.
            Visible(_head.Get(), false);
            break;
        case Core::FigureShape::Block:
            Shape(_body.Get(), ShapeKind::RoundedRect, 12);
            Shape(_head.Get(), ShapeKind::RoundedRect, 10);
            Colour(_head.Get(), look->Accent);
            break;
        case Core::FigureShape::Animal:
            Shape(_body.Get(), ShapeKind::Circle);
            Shape(_head.Get(), ShapeKind::Circle);
            Colour(_head.Get(), look->Accent);
            break;
    }
    Colour(_body.Get(), look->Body);
    if (_symbol && look->Glyph) {
        Engine::UI::Sprite sprite = _symbol->GetSprite();
        sprite.Shape = ShapeKind::Icon;
        sprite.IconCodePoint = look->Glyph;
        _symbol->SetSprite(sprite);
        // Light on dark bodies, dark on light ones, so the symbol reads on every colour.
        const float luma = 0.299f * look->Body.r + 0.587f * look->Body.g + 0.114f * look->Body.b;
        // A body of (1, 0.5, 0) has a luma of about 0.59 and gets a white symbol; (1, 1, 0) has
        // about 0.89 and gets the accent colour.
        Colour(_symbol.Get(), luma < 0.6f ? glm::vec3(1) : look->Accent);
    }
}

}  // namespace Halvex::FrameworkUI::HyperCasual
