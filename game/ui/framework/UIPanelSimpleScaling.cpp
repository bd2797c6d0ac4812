/*
 * Shows and hides a panel by scaling its content rect while a canvas group fades beside it.
 * Initialize chooses both the rect and the group, so it comes before the state and tween methods.
 * Scale and fade are inserted at the start of the same sequence with the same duration, so they
 * run together and end together.
 */
#include "game/ui/framework/UIPanelSimpleScaling.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

void UIPanelSimpleScaling::BindFields(UIPanelSimpleScaling& self, UIFieldReader& field) {
    UIViewTransition::BindFields(self, field);
    field.RequireOnNode<UIPanelView>(
        "a scaling panel transition animates the content of the UIPanelView beside it");
    field("shownScale", self._shownScale);
    field("showEase", self._showEase);
    field("hiddenScale", self._hiddenScale);
    field("hideEase", self._hideEase);
}

void UIPanelSimpleScaling::Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                                      std::function<void()> endHidingCallback) {
    UIViewTransition::Initialize(view, std::move(endShowingCallback), std::move(endHidingCallback));
    _panelView = dynamic_cast<UIPanelView*>(&view);
    _content = _panelView && _panelView->Content() ? _panelView->Content()
                                                   : &Engine::UI::RectTransform::Ensure(view.GetNode());
    // The order of choice is a group on this component's node, then one on the content's node,
    // then a new one there. A second group is thus not added where one of the first two exists.
    auto* group = GetNode().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) {
        Engine::Node& contentNode = _content->GetNode();
        group = contentNode.GetComponent<Engine::UI::CanvasGroup>();
        if (!group) group = &contentNode.AddComponent<Engine::UI::CanvasGroup>();
    }
    _cgContent = group;
}

void UIPanelSimpleScaling::Pose(glm::vec3 scale) {
    if (_content) _content->SetLocalScale(scale);
}

void UIPanelSimpleScaling::InitialShowState() {
    Pose(_hiddenScale);
}
void UIPanelSimpleScaling::EndShowState() {
    Pose(_shownScale);
}
void UIPanelSimpleScaling::InitialHideState() {
    Pose(_shownScale);
}
void UIPanelSimpleScaling::EndHideState() {
    Pose(_hiddenScale);
}

void UIPanelSimpleScaling::AddShowingTweens(Engine::SequenceHandle& sequence) {
    // The alpha targets are fixed at 1 and 0, not bound fields. Linear keeps the fade between its
    // ends, whereas the scale's default OutBack runs past its target before settling, which would
    // not suit an alpha.
    if (_cgContent)
        sequence.Insert(0, detail::TweenAlpha(*_cgContent, 1, _duration).SetEase(Engine::Ease::Linear));
    if (_content)
        sequence.Insert(0, detail::TweenScale(*_content, _shownScale, _duration).SetEase(_showEase));
}

void UIPanelSimpleScaling::AddHidingTweens(Engine::SequenceHandle& sequence) {
    // Each tween has its own check, so losing the group still leaves the scaling, and the other
    // way round.
    if (_cgContent)
        sequence.Insert(0, detail::TweenAlpha(*_cgContent, 0, _duration).SetEase(Engine::Ease::Linear));
    if (_content)
        sequence.Insert(0, detail::TweenScale(*_content, _hiddenScale, _duration).SetEase(_hideEase));
}

}  // namespace Halvex::FrameworkUI
