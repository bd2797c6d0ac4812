/*
 * Slides a panel by the anchored position of its content rect. Initialize picks that rect and must
 * come before the other steps, which do nothing without it. The state methods jump to an end
 * position and the tween methods travel there over the base's duration; with the default positions
 * a show goes from (0, 2048) to (0, 0) and a hide goes back.
 */
#include "game/ui/framework/UIPanelSimpleMoving.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIPanelSimpleMoving::BindFields(UIPanelSimpleMoving& self, UIFieldReader& field) {
    UIViewTransition::BindFields(self, field);
    field.RequireOnNode<UIPanelView>(
        "a moving panel transition animates the content of the UIPanelView beside it");
    field("shownAnchoredPosition", self._shownAnchoredPosition);
    field("showPanelEase", self._showPanelEase);
    field("hidenAnchoredPosition", self._hidenAnchoredPosition);
    field("hidePanelEase", self._hidePanelEase);
}

void UIPanelSimpleMoving::Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                                     std::function<void()> endHidingCallback) {
    UIViewTransition::Initialize(view, std::move(endShowingCallback), std::move(endHidingCallback));
    // The panel has set its content by now, as it does so before its base initialises the
    // transition. A view that is no UIPanelView, or has no content, is moved by its own rect
    // instead.
    auto* panel = dynamic_cast<UIPanelView*>(&view);
    _content =
        panel && panel->Content() ? panel->Content() : &Engine::UI::RectTransform::Ensure(view.GetNode());
}

void UIPanelSimpleMoving::Place(glm::vec2 position) {
    if (_content) _content->SetAnchoredPosition(position);
}

void UIPanelSimpleMoving::InitialShowState() {
    Place(_hidenAnchoredPosition);
}
void UIPanelSimpleMoving::EndShowState() {
    Place(_shownAnchoredPosition);
}
void UIPanelSimpleMoving::InitialHideState() {
    Place(_shownAnchoredPosition);
}
void UIPanelSimpleMoving::EndHideState() {
    Place(_hidenAnchoredPosition);
}

void UIPanelSimpleMoving::AddShowingTweens(Engine::SequenceHandle& sequence) {
    if (!_content) return;
    // Gives only the target, so the slide relies on the content already standing at its start
    // position.
    sequence.Insert(
        0,
        detail::TweenAnchoredPosition(*_content, _shownAnchoredPosition, _duration).SetEase(_showPanelEase));
}

void UIPanelSimpleMoving::AddHidingTweens(Engine::SequenceHandle& sequence) {
    if (!_content) return;
    sequence.Insert(
        0,
        detail::TweenAnchoredPosition(*_content, _hidenAnchoredPosition, _duration).SetEase(_hidePanelEase));
}

}  // namespace Halvex::FrameworkUI
