/*
 * Fades a view by the alpha of its canvas group. Initialize has to run first, because it finds or
 * adds the group that the later steps work on. The state methods put the alpha at one end of the
 * fade at once, while the tween methods add the gradual change to a sequence; both take their
 * values from the same two bound alphas, so a tween finishes where its end state stands.
 */
#include "game/ui/framework/UIPanelSimpleFading.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/framework/UIBaseView.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIPanelSimpleFading::BindFields(UIPanelSimpleFading& self, UIFieldReader& field) {
    UIViewTransition::BindFields(self, field);
    field("shownFadeAlpha", self._shownFadeAlpha);
    field("showPanelEase", self._showPanelEase);
    field("hiddenFadeAlpha", self._hiddenFadeAlpha);
    field("hidePanelEase", self._hidePanelEase);
}

void UIPanelSimpleFading::Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                                     std::function<void()> endHidingCallback) {
    UIViewTransition::Initialize(view, std::move(endShowingCallback), std::move(endHidingCallback));
    Engine::Node& node = view.GetNode();
    // A view without a group gets one: fading then works instead of failing at the first show.
    auto* group = node.GetComponent<Engine::UI::CanvasGroup>();
    _contentCanvasGroup = group ? group : &node.AddComponent<Engine::UI::CanvasGroup>();
}

void UIPanelSimpleFading::SetAlpha(float alpha) {
    // Without a group, as before Initialize, this does nothing.
    if (_contentCanvasGroup) _contentCanvasGroup->SetAlpha(alpha);
}

void UIPanelSimpleFading::InitialShowState() {
    SetAlpha(_hiddenFadeAlpha);
}
void UIPanelSimpleFading::EndShowState() {
    SetAlpha(_shownFadeAlpha);
}
// Puts the alpha back to the shown value whatever it was, so with the defaults a hide starts at 1.
void UIPanelSimpleFading::InitialHideState() {
    SetAlpha(_shownFadeAlpha);
}
void UIPanelSimpleFading::EndHideState() {
    SetAlpha(_hiddenFadeAlpha);
}

void UIPanelSimpleFading::AddShowingTweens(Engine::SequenceHandle& sequence) {
    if (!_contentCanvasGroup) return;
    // Position 0 is the start of the sequence, and only the target alpha is given.
    sequence.Insert(
        0, detail::TweenAlpha(*_contentCanvasGroup, _shownFadeAlpha, _duration).SetEase(_showPanelEase));
}

void UIPanelSimpleFading::AddHidingTweens(Engine::SequenceHandle& sequence) {
    if (!_contentCanvasGroup) return;
    sequence.Insert(
        0, detail::TweenAlpha(*_contentCanvasGroup, _hiddenFadeAlpha, _duration).SetEase(_hidePanelEase));
}

}  // namespace Halvex::FrameworkUI
