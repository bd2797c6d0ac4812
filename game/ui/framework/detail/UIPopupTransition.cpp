/*
 * Supplies the poses and tweens that a popup's veil and card share, and leaves the card's own
 * motion to the subclass through PoseContent and TweenContent. Initialize has to run first, since
 * it looks up the rect and the canvas groups that the other methods use. The state methods set
 * values at once, while the two Add methods put tweens towards the same end values into a sequence
 * given by the caller.
 */
#include "game/ui/framework/detail/UIPopupTransition.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIPopupView.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI::detail {

namespace {
// Takes the group already on the rect's node, or adds one, so a popup asset need not carry canvas
// groups. A null rect gives null, which callers treat as nothing to fade.
Engine::UI::CanvasGroup* GroupOf(Engine::UI::RectTransform* rect) {
    if (!rect) return nullptr;
    Engine::Node& node = rect->GetNode();
    auto* group = node.GetComponent<Engine::UI::CanvasGroup>();
    return group ? group : &node.AddComponent<Engine::UI::CanvasGroup>();
}
}  // namespace

void UIPopupTransition::BindFields(UIPopupTransition& self, UIFieldReader& field) {
    UIViewTransition::BindFields(self, field);
    field.RequireOnNode<UIPopupView>(
        "a popup transition animates the Background and Content of the UIPopupView "
        "beside it");
    field("showPopupEase", self._showPopupEase);
    field("hidePopupEase", self._hidePopupEase);
    field("initialBackgroundAlpha", self._initialBackgroundAlpha);
    field("endBackgroundAlpha", self._endBackgroundAlpha);
}

// A view that is not a UIPopupView leaves all three references empty, and the fades and tweens
// then skip themselves. _content is set before its group is looked up, because the lookup goes
// through it.
void UIPopupTransition::Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                                   std::function<void()> endHidingCallback) {
    UIViewTransition::Initialize(view, std::move(endShowingCallback), std::move(endHidingCallback));
    auto* popup = dynamic_cast<UIPopupView*>(&view);
    _content = popup ? popup->Content() : nullptr;
    _cgBackground = GroupOf(popup ? popup->Background() : nullptr);
    _cgContent = GroupOf(_content.Get());
}

void UIPopupTransition::SetAlphas(float content, float background) {
    if (_cgContent) _cgContent->SetAlpha(content);
    if (_cgBackground) _cgBackground->SetAlpha(background);
}

void UIPopupTransition::InitialShowState() {
    // Called even when there is no card, so an implementation has to allow for ContentRect() being
    // null. TweenContent, by contrast, is asked for only when the card exists.
    PoseContent(false);
    SetAlphas(0, _initialBackgroundAlpha);
}
void UIPopupTransition::EndShowState() {
    PoseContent(true);
    SetAlphas(1, _endBackgroundAlpha);
}
// The start of hiding is the end of showing, and its end the start of showing.
void UIPopupTransition::InitialHideState() {
    // Sharing the poses keeps both directions in step: a popup starts hiding from exactly the pose
    // in which showing ended, with the card at alpha 1 and the veil at its end alpha.
    EndShowState();
}
void UIPopupTransition::EndHideState() {
    InitialShowState();
}

void UIPopupTransition::AddShowingTweens(Engine::SequenceHandle& sequence) {
    if (_cgContent)
        sequence.Insert(0, TweenAlpha(*_cgContent, 1, ContentFadeDuration).SetEase(Engine::Ease::Linear));
    // Inserted at 0 like the fades, so the motion runs beside them and not after them.
    if (_content) sequence.Insert(0, TweenContent(true).SetEase(_showPopupEase));
    if (_cgBackground) sequence.Insert(0, TweenAlpha(*_cgBackground, _endBackgroundAlpha, _duration));
}

void UIPopupTransition::AddHidingTweens(Engine::SequenceHandle& sequence) {
    // The card stays opaque for the first 0.3 s, so its motion can be seen, then fades from 0.3 s
    // to 0.5 s. The fade's times are constants and do not follow _duration.
    if (_cgContent)
        sequence.Insert(ContentFadeOutDelay,
                        TweenAlpha(*_cgContent, 0, ContentFadeDuration).SetEase(Engine::Ease::Linear));
    if (_content) sequence.Insert(0, TweenContent(false).SetEase(_hidePopupEase));
    if (_cgBackground) sequence.Insert(0, TweenAlpha(*_cgBackground, _initialBackgroundAlpha, _duration));
}

Engine::UI::RectTransform* UIPopupTransition::ContentRect() const {
    return _content.Get();
}

}  // namespace Halvex::FrameworkUI::detail
