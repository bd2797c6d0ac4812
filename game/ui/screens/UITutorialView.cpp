/*
 * Applies one tutorial step to two captions, the pointing hand, the dimming overlay and the OK
 * button. SetParams takes these parts in turn and skips one whose handle is empty, so a view bound
 * with only some of them still works. The overlay is the one part that can leave the view: a step
 * may move it beside a node elsewhere, and ReturnOverlay brings it back. Show switches both hand
 * tweens off, so hand motion started by a step applied before Show does not survive it.
 */
#include "game/ui/screens/UITutorialView.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/UIAnchorPositionTween.h"
#include "game/ui/effects/UIRotateBounceTween.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// A caption keeps clear of the top bar (buttons, moves, money) and of the banner at the bottom.
constexpr float kCaptionTopMargin = 330;
constexpr float kCaptionBottomMargin = 230;

// The steps place their captions for a tall phone (2400 layout units high); on a shorter screen a
// caption that would leave it slides back inside, so it stays readable.
glm::vec2 KeepOnScreen(const Engine::UI::RectTransform& label, glm::vec2 position) {
    const Engine::UI::RectTransform* parent = label.ParentRect();
    if (!parent) return position;
    // The farthest the label's centre can move from the parent's centre with the label still
    // inside. A parent 1600 high and a label 200 high give 700, so the allowed range is -470 to
    // 370 and a caption placed at 600 comes down to 370.
    const float half = 0.5f * (parent->LocalRect().Height() - label.LocalRect().Height());
    const float top = half - kCaptionTopMargin, bottom = -half + kCaptionBottomMargin;
    // When the parent is at most 560 units taller than the label, the margins leave no range. The
    // position then stays as given, because std::clamp is undefined with its low bound above its
    // high one.
    if (bottom < top) position.y = std::clamp(position.y, bottom, top);
    return position;
}

// A hidden caption keeps its old text and place, since nothing past the active flag is touched.
void SetCaption(Engine::UI::Image* label, Engine::UI::Text* text, bool shown, const std::string& caption,
                glm::vec2 position) {
    if (!label) return;
    label->GetNode().SetActive(shown);
    if (!shown) return;
    if (auto* rect = label->GetNode().GetComponent<Engine::UI::RectTransform>())
        rect->SetAnchoredPosition(KeepOnScreen(*rect, position));
    if (text) text->SetText(caption);
}
template <class T>
void SetTweenEnabled(const Engine::Ref<T>& tween, bool enabled) {
    if (tween) tween->SetEnabled(enabled);
}
}  // namespace

// The strings are the keys under which the reader looks the fields up, so renaming a member here
// must leave its string alone.
void UITutorialView::BindFields(UITutorialView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_descriptionLabel", self._descriptionLabel);
    field("_descriptionText", self._descriptionText);
    field("_additionalDescriptionLabel", self._additionalDescriptionLabel);
    field("_additionalDescriptionText", self._additionalDescriptionText);
    field("_handLabel", self._handLabel);
    field("_overlay", self._overlay);
    field("_okButton", self._okButton);
    field("_handMoveBounceTween", self._handMoveBounceTween);
    field("_handRotateBounceTween", self._handRotateBounceTween);
}

Engine::UI::RectTransform* UITutorialView::HandLabel() const {
    return _handLabel.Get();
}

bool UITutorialView::IsCaptionShown() const {
    return _descriptionLabel && _descriptionLabel->GetNode().ActiveSelf();
}

bool UITutorialView::IsOverlayShown() const {
    return _overlay && _overlay->GetNode().ActiveSelf();
}

void UITutorialView::SetParams(const UITutorialArgs& args) {
    SetCaption(_descriptionLabel.Get(), _descriptionText.Get(), args.IsActiveDescription,
               args.DescriptionText, args.DescriptionTextPosition);
    SetCaption(_additionalDescriptionLabel.Get(), _additionalDescriptionText.Get(),
               args.IsActiveAdditionalDescription, args.AdditionalDescriptionText,
               args.AdditionalDescriptionTextPosition);

    if (_handLabel) {
        Engine::Node& hand = _handLabel->GetNode();
        hand.SetActive(args.IsActiveHand);
        if (args.IsActiveHand) {
            _handLabel->SetAnchoredPosition(args.HandPosition);
            hand.SetLocalEulerAngles(args.HandRotation);
            hand.SetLocalScale(args.HandScale);
            // Any tween type other than BounceRotate gets the moving tween, so a visible hand is
            // never left without one if both are bound.
            const bool rocks = args.HandTweenType == UITutorialHandTweenType::BounceRotate;
            // Off first, so the one that stays on starts afresh from its own defaults.
            SetTweenEnabled(_handMoveBounceTween, false);
            SetTweenEnabled(_handRotateBounceTween, false);
            if (rocks)
                SetTweenEnabled(_handRotateBounceTween, true);
            else
                SetTweenEnabled(_handMoveBounceTween, true);
        }
    }

    if (_overlay) {
        Engine::Node& overlay = _overlay->GetNode();
        Engine::Node* target = args.IsActiveOverlay ? args.OverlayUnderThisObject.Get() : nullptr;
        // The overlay can only be slipped in beside a node that has a parent, and it cannot be
        // placed relative to itself.
        if (target && target->Parent() && target != &overlay) {
            // The parent changes first, because the sibling index counts among the new parent's
            // children.
            overlay.SetParent(target->Parent(), false);
            overlay.SetSiblingIndex(target->SiblingIndex());
            overlay.SetLocalScale(glm::vec3(1));
        } else {
            // Reached when the step wants no overlay and also when it wants one without a usable
            // target. In the second case the overlay is still shown, at the back of this view.
            ReturnOverlay();
        }
        overlay.SetActive(args.IsActiveOverlay);
    }

    if (_okButton) {
        _okButton->GetNode().SetActive(args.IsShowOkButton);
        if (args.IsShowOkButton) {
            // Without the clear, handlers of earlier steps would pile up and one tap would run
            // them all. A step with no handler shows a button with nothing subscribed.
            _okButton->OnClick.Clear();
            if (args.OkButtonHandler) _okButton->OnClick.Subscribe(args.OkButtonHandler);
        }
    }
}

void UITutorialView::Show() {
    StopHandTweens();
    UIPanelView::Show();
}

void UITutorialView::Hide() {
    StopHandTweens();
    UIPanelView::Hide();
    // An overlay left in another screen would dim it after the tutorial is gone.
    if (_overlay) {
        ReturnOverlay();
        _overlay->GetNode().SetActive(false);
    }
}

void UITutorialView::StopHandTweens() {
    SetTweenEnabled(_handMoveBounceTween, false);
    SetTweenEnabled(_handRotateBounceTween, false);
}

// Callers check _overlay first, as it is dereferenced here unconditionally. Index 0 puts the
// overlay before the view's other children, and the scale is reset in case the other parent
// changed it.
void UITutorialView::ReturnOverlay() {
    Engine::Node& overlay = _overlay->GetNode();
    if (overlay.Parent() != &GetNode()) overlay.SetParent(&GetNode(), false);
    overlay.SetSiblingIndex(0);
    overlay.SetLocalScale(glm::vec3(1));
}

}  // namespace Halvex::FrameworkUI::HyperCasual
