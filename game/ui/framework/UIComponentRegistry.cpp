/*
 * Builds the table that leads from a component name to the entry for that component. Standard
 * fills it, pairing the engine widgets with the bind functions above it and adding the game's
 * components by type; Insert refuses a name that is taken, and Find and Names read the table.
 * Where a widget has getters and setters, its bind function copies the current values into locals,
 * lets the field reader write to those, and sets them back, so a value the reader does not write
 * stays as it was.
 */
#include "game/ui/framework/UIComponentRegistry.h"

#include <stdexcept>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/flow/services/lang/UILangImage.h"
#include "game/flow/services/lang/UILangRichText.h"
#include "game/flow/services/lang/UILangText.h"
#include "game/ui/effects/DisableAfterDelay.h"
#include "game/ui/effects/FlyingObject.h"
#include "game/ui/effects/RotateTween.h"
#include "game/ui/effects/ScrollRectExt.h"
#include "game/ui/effects/UIAnchorPositionTween.h"
#include "game/ui/effects/UIBadgeTween.h"
#include "game/ui/effects/UIButtonFeeling.h"
#include "game/ui/effects/UIEffectsGalleryDriver.h"
#include "game/ui/effects/UIMoneyFX.h"
#include "game/ui/effects/UIRotateBounceTween.h"
#include "game/ui/effects/UIRotateTween.h"
#include "game/ui/effects/UIScaleSequence.h"
#include "game/ui/effects/UIScaleTween.h"
#include "game/ui/effects/UISingleStarFX.h"
#include "game/ui/effects/UIStripeTween.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIButtonPressedTransition.h"
#include "game/ui/framework/UIButtonScaleTransition.h"
#include "game/ui/framework/UIExtendedButtonPressedTransition.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UILabelShadow.h"
#include "game/ui/framework/UIPanelSimpleFading.h"
#include "game/ui/framework/UIPanelSimpleMoving.h"
#include "game/ui/framework/UIPanelSimpleScaling.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/framework/UIPopupSimpleMoving.h"
#include "game/ui/framework/UIPopupSimpleScaling.h"
#include "game/ui/framework/UIPopupView.h"
#include "game/ui/framework/UISwitchToggle.h"
#include "game/ui/framework/UIVerticalMovementInDifferentDirections.h"
#include "game/ui/framework/UIVerticalMovementInDifferentDirectionsWithFadingCenter.h"
#include "game/ui/framework/UltraWideScreenSupport.h"

namespace Halvex::FrameworkUI {

namespace UI = Engine::UI;

namespace {

void BindGraphic(UI::Graphic& graphic, UIFieldReader& field) {
    glm::vec4 color = graphic.Color();
    field("color", color);
    graphic.SetColor(color);
    field("raycastTarget", graphic.RaycastTarget);
}

// An icon is written as its code point: a number, or "U+F005" / "f005" in hex.
void BindIcon(UI::Sprite& sprite, UIFieldReader& field, const char* name = "icon") {
    std::string icon;
    field(name, icon);
    // With nothing read, the sprite keeps the shape and code point it has, so callers can run this
    // whether or not an icon is given.
    if (icon.empty()) return;
    // rfind from position 0 tests only the start of the string, so "U+F005" and "F005" both give
    // "F005". The test is case-sensitive: "u+F005" keeps its prefix and is refused below, since u
    // is not a hex digit.
    std::string digits = icon.rfind("U+", 0) == 0 ? icon.substr(2) : icon;
    // Text that passes has one to six hex digits, so it is at most 0xFFFFFF and fits the 32-bit
    // code point. The digit test also refuses signs, spaces and a "0x" prefix, which stoul itself
    // would accept.
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        field.Fail(fmt::format("the {} \"{}\" is not a code point; write it as \"U+F005\"", name, icon));
    sprite.IconCodePoint = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
    sprite.Shape = UI::ShapeKind::Icon;
}

void BindImage(UI::Image& image, UIFieldReader& field) {
    BindGraphic(image, field);
    UI::Sprite sprite = image.GetSprite();
    field("shape", sprite.Shape);
    field("cornerRadius", sprite.CornerRadius);
    field("borderWidth", sprite.BorderWidth);
    field("borderColor", sprite.BorderColor);
    field("thickness", sprite.Thickness);
    field("points", sprite.Points);
    field("innerRatio", sprite.InnerRatio);
    field("softness", sprite.Softness);
    // Follows the "shape" field because a given icon sets Shape to Icon; in the other order
    // "shape" would undo it.
    BindIcon(sprite, field);
    image.SetSprite(sprite);

    UI::ImageType type = image.Type();
    UI::FillMethod method = image.Method();
    float amount = image.FillAmount();
    int32_t origin = image.Origin();
    bool clockwise = image.FillClockwise();
    field("type", type);
    field("fillMethod", method);
    field("fillAmount", amount);
    field("fillOrigin", origin);
    field("fillClockwise", clockwise);
    // Checked while it is still an int32_t: the cast to uint8_t below would turn 256 into 0 and -1
    // into 255.
    if (origin < 0 || origin > 3) field.Fail(fmt::format("fillOrigin is {}; it runs from 0 to 3", origin));
    image.SetType(type);
    image.SetFillMethod(method);
    image.SetFillAmount(amount);
    image.SetFillOrigin(static_cast<uint8_t>(origin));
    image.SetFillClockwise(clockwise);
}

void BindText(UI::Text& text, UIFieldReader& field) {
    BindGraphic(text, field);
    std::string value = text.GetText();
    UI::FontRole font = text.Font();
    bool bold = text.Bold();
    float size = text.FontSize(), minSize = text.MinSize(), spacing = text.LineSpacing();
    UI::TextAlignment alignment = text.Alignment();
    bool wrap = text.Wrap(), autoSize = text.AutoSize();
    field("text", value);
    field("font", font);
    field("bold", bold);
    field("fontSize", size);
    field("alignment", alignment);
    field("wrap", wrap);
    field("lineSpacing", spacing);
    field("autoSize", autoSize);
    field("minSize", minSize);
    // Written as a negated test so that NaN fails as well; size <= 0 would be false for it and let
    // it through.
    if (!(size > 0)) field.Fail(fmt::format("fontSize is {}; a text needs a size above 0", size));
    // The minimum counts only with autoSize: fontSize 40 with minSize 12 passes and fontSize 10
    // with minSize 12 fails, but that second pair is accepted when autoSize is off.
    if (autoSize && !(minSize > 0 && minSize <= size))
        field.Fail(fmt::format(
            "minSize is {}; auto-size shrinks from fontSize ({}) down to a minSize above 0", minSize, size));
    text.SetText(value);
    text.SetFont(font);
    text.SetBold(bold);
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetWrap(wrap);
    text.SetLineSpacing(spacing);
    text.SetAutoSize(autoSize);
    text.SetMinSize(minSize);
}

void BindLayoutGroup(UI::LayoutGroup& group, UIFieldReader& field) {
    // [left, right, top, bottom]
    glm::vec4 padding{group.GetPadding().Left, group.GetPadding().Right, group.GetPadding().Top,
                      group.GetPadding().Bottom};
    float spacing = group.Spacing();
    UI::TextAlignment alignment = group.ChildAlignment();
    bool width = group.ControlChildWidth(), height = group.ControlChildHeight(), fit = group.FitToChildren();
    // A vector can tell a missing padding from one with the wrong count: if it stays empty the
    // group keeps its current padding, while two numbers are reported.
    std::vector<float> pad;
    field("padding", pad);
    if (!pad.empty()) {
        if (pad.size() != 4) field.Fail("padding is [left, right, top, bottom]");
        // [12, 8, 4, 2] puts left 12 in x, right 8 in y, top 4 in z and bottom 2 in w, the order
        // in which the current padding was loaded above.
        padding = {pad[0], pad[1], pad[2], pad[3]};
    }
    field("spacing", spacing);
    field("childAlignment", alignment);
    field("controlChildWidth", width);
    field("controlChildHeight", height);
    field("fitToChildren", fit);
    group.SetPadding({padding.x, padding.y, padding.z, padding.w});
    group.SetSpacing(spacing);
    group.SetChildAlignment(alignment);
    group.SetControlChildWidth(width);
    group.SetControlChildHeight(height);
    group.SetFitToChildren(fit);
}

// The engine's scroll view, or the one that hands sideways drags to the views around it.
template <class T>
void BindScrollRect(T& scroll, UIFieldReader& field) {
    // The scroll type is a template parameter, so it only has to offer members with these names.
    // Just the viewport is read through Optional.
    field("content", scroll.Content);
    field.Optional("viewport", scroll.Viewport);
    field("movement", scroll.Movement);
    field("elasticity", scroll.Elasticity);
    field("inertia", scroll.Inertia);
    field("decelerationRate", scroll.DecelerationRate);
}

// A particle system of an effect; on a canvas ("space": "Canvas") its particles are drawn as the
// "particle…" shape, with positions and sizes in the canvas's units.
void BindParticleSystem(Engine::ParticleSystem& system, UIFieldReader& field) {
    field("space", system.Space);
    field("emissionRate", system.EmissionRate);
    field("burst", system.Burst);
    field("duration", system.Duration);
    field("looping", system.Looping);
    field("startLifetime", system.StartLifetime);
    field("startSpeed", system.StartSpeed);
    field("startSize", system.StartSize);
    field("spread", system.Spread);
    field("gravity", system.Gravity);
    field("direction", system.Direction);
    field("shapeScale", system.ShapeScale);
    field("startColor", system.StartColor);
    field("endColor", system.EndColor);
    field("maxParticles", system.MaxParticles);
    // A reference, unlike the copy in BindImage: the particle fields and the icon write straight
    // into the system's shape, so no setter has to follow.
    UI::Sprite& sprite = system.CanvasShape;
    field("particleShape", sprite.Shape);
    field("particleBorderWidth", sprite.BorderWidth);
    field("particleBorderColor", sprite.BorderColor);
    field("particlePoints", sprite.Points);
    field("particleInnerRatio", sprite.InnerRatio);
    // Passing the name makes both the field and the failure message say "particleIcon". As in
    // BindImage it comes after the shape, which an icon replaces.
    BindIcon(sprite, field, "particleIcon");
    if (system.MaxParticles < 0 || system.MaxParticles > 10000)
        field.Fail(fmt::format("maxParticles is {}; it runs from 0 to 10000", system.MaxParticles));
    if (!(system.StartLifetime > 0)) field.Fail("startLifetime needs to be above 0 seconds");
}

}  // namespace

// AddWidget entries bring their bind function along, while Add entries give only the type and its
// name. A new component needs a line here, under a name that no other entry has.
UIComponentRegistry UIComponentRegistry::Standard() {
    UIComponentRegistry r;
    r.AddWidget<UI::Canvas>("Canvas", [](UI::Canvas& canvas, UIFieldReader& field) {
        UI::RenderMode mode = canvas.Mode();
        field("renderMode", mode);
        canvas.SetMode(mode);
        field("sortingOrder", canvas.SortingOrder);
        field("referencePixelsPerUnit", canvas.ReferencePixelsPerUnit);
        if (!(canvas.ReferencePixelsPerUnit > 0)) field.Fail("referencePixelsPerUnit needs to be above 0");
    });
    r.AddWidget<UI::CanvasScaler>("CanvasScaler", [](UI::CanvasScaler& scaler, UIFieldReader& field) {
        field("referenceResolution", scaler.ReferenceResolution);
        if (!(scaler.ReferenceResolution.x > 0 && scaler.ReferenceResolution.y > 0))
            field.Fail("referenceResolution needs a width and a height above 0");
    });
    r.AddWidget<UI::CanvasGroup>("CanvasGroup", [](UI::CanvasGroup& group, UIFieldReader& field) {
        float alpha = group.Alpha();
        field("alpha", alpha);
        group.SetAlpha(alpha);
        field("interactable", group.Interactable);
        field("blocksRaycasts", group.BlocksRaycasts);
    });
    r.AddWidget<UI::Image>("Image", BindImage);
    r.AddWidget<UI::Text>("Text", BindText);
    r.AddWidget<UI::Toggle>("Toggle", [](UI::Toggle& toggle, UIFieldReader& field) {
        bool on = toggle.IsOn();
        field("isOn", on);
        toggle.SetIsOn(on, false);
        field("interactable", toggle.Interactable);
        // Read into an empty handle first: if it stays empty, SetGraphic is not called and the
        // toggle keeps the graphic it has.
        Engine::Ref<UI::Graphic> graphic;
        field.Optional("graphic", graphic);
        if (graphic) toggle.SetGraphic(graphic.Get());
    });
    r.AddWidget<UI::ScrollRect>("ScrollRect", BindScrollRect<UI::ScrollRect>);
    r.AddWidget<ScrollRectExt>("ScrollRectExt", BindScrollRect<ScrollRectExt>);
    // There is nothing to bind, but the name still has to be in the table for Find to return it.
    r.AddWidget<UI::RectMask>("RectMask", [](UI::RectMask&, UIFieldReader&) {});
    // The component name alone decides between vertical and horizontal; the shared function binds
    // no direction.
    r.AddWidget<UI::VerticalLayoutGroup>("VerticalLayoutGroup", BindLayoutGroup);
    r.AddWidget<UI::HorizontalLayoutGroup>("HorizontalLayoutGroup", BindLayoutGroup);
    r.AddWidget<Engine::ParticleSystem>("ParticleSystem", BindParticleSystem);

    // The names are strings of their own, not derived from the types, so renaming a class does not
    // change the name it is looked up by; changing the string does.
    r.Add<UIBaseManager>("UIBaseManager");
    r.Add<UIBaseCanvas>("UIBaseCanvas");
    r.Add<UIPanelView>("UIPanelView");
    r.Add<UIPopupView>("UIPopupView");
    r.Add<UIViewTransition>("UIViewTransition");
    r.Add<UIPanelSimpleFading>("UIPanelSimpleFading");
    r.Add<UIPanelSimpleMoving>("UIPanelSimpleMoving");
    r.Add<UIPanelSimpleScaling>("UIPanelSimpleScaling");
    r.Add<UIPopupSimpleMoving>("UIPopupSimpleMoving");
    r.Add<UIPopupSimpleScaling>("UIPopupSimpleScaling");
    r.Add<UIVerticalMovementInDifferentDirections>("UIVerticalMovementInDifferentDirections");
    r.Add<UIVerticalMovementInDifferentDirectionsWithFadingCenter>(
        "UIVerticalMovementInDifferentDirectionsWithFadingCenter");
    r.Add<UIButton>("UIButton");
    r.Add<UIButtonTransition>("UIButtonTransition");
    r.Add<UIButtonPressedTransition>("UIButtonPressedTransition");
    r.Add<UIButtonScaleTransition>("UIButtonScaleTransition");
    r.Add<UIExtendedButtonPressedTransition>("UIExtendedButtonPressedTransition");
    r.Add<UISwitchToggle>("UISwitchToggle");
    r.Add<UILabelShadow>("UILabelShadow");
    r.Add<UltraWideScreenSupport>("UltraWideScreenSupport");
    // The names leave out the namespace, here and for the Tools, Core and Particles types, so two
    // types with the same name in different namespaces would clash.
    r.Add<Lang::UILangText>("UILangText");
    r.Add<Lang::UILangRichText>("UILangRichText");
    r.Add<Lang::UILangImage>("UILangImage");

    r.Add<UIAnchorPositionTween>("UIAnchorPositionTween");
    r.Add<UIBadgeTween>("UIBadgeTween");
    r.Add<UIRotateBounceTween>("UIRotateBounceTween");
    r.Add<UIRotateTween>("UIRotateTween");
    r.Add<UIScaleSequence>("UIScaleSequence");
    r.Add<UIScaleTween>("UIScaleTween");
    r.Add<UIStripeTween>("UIStripeTween");
    r.Add<Tools::RotateTween>("RotateTween");
    r.Add<Tools::DisableAfterDelay>("DisableAfterDelay");
    r.Add<UIButtonFeeling>("UIButtonFeeling");
    r.Add<Core::FlyingObject>("FlyingObject");
    r.Add<Particles::UIMoneyFX>("UIMoneyFX");
    r.Add<Particles::UISingleStarFX>("UISingleStarFX");
    r.Add<UIEffectsGalleryDriver>("UIEffectsGalleryDriver");
    return r;
}

// Throws std::logic_error when the name is taken. Without the test, emplace would keep the first
// entry and drop the second without a word.
void UIComponentRegistry::Insert(UIComponentKind kind) {
    if (_kinds.contains(kind.Name))
        throw std::logic_error("UIComponentRegistry: the kind \"" + kind.Name + "\" is registered twice");
    // The key is copied out before kind is moved, so it does not depend on a string inside the
    // object that the same call empties.
    std::string name = kind.Name;
    _kinds.emplace(std::move(name), std::move(kind));
}

// Returns null for an unknown name. Otherwise the pointer leads into the map, so the registry owns
// the entry and has to outlive its use.
const UIComponentKind* UIComponentRegistry::Find(std::string_view name) const {
    auto it = _kinds.find(name);
    return it == _kinds.end() ? nullptr : &it->second;
}

std::string UIComponentRegistry::Names() const {
    std::string names;
    // The separator goes in front of each name except the first: an empty table gives an empty
    // string, and two entries A and B give "A, B".
    for (auto& [name, kind] : _kinds) names += (names.empty() ? "" : ", ") + name;
    return names;
}

}  // namespace Halvex::FrameworkUI
