/*
 * Takes a view through showing and hiding. Show and Hide set Displayed, run the start step, then
 * hand over to the transition on the node, whose callbacks run the end step; without a transition
 * the end step runs in the same call. Initialize has to come first, because it finds that
 * transition and connects the callbacks.
 */
#include "game/ui/framework/UIBaseView.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIViewTransition.h"

namespace Halvex::FrameworkUI {

void UIBaseView::BindFields(UIBaseView&, UIFieldReader&) {}

void UIBaseView::Initialize(UIBaseCanvas& canvas) {
    _uiBaseCanvas = &canvas;
    _rectTr = &Engine::UI::RectTransform::Ensure(GetNode());
    // A view whose node is already active starts as Displayed, so its canvas counts it as shown
    // without a Show call.
    Displayed = GetNode().ActiveSelf();
    _transition = GetNode().GetComponent<UIViewTransition>();
    // The callbacks hold a weak handle, so one that runs after the view is gone does nothing.
    Engine::Ref<UIBaseView> self(this);
    if (UIViewTransition* transition = _transition.Get())
        transition->Initialize(
            *this,
            [self] {
                if (self) self->OnEndShowing();
            },
            [self] {
                if (self) self->OnEndHiding();
            });
}

UIBaseManager* UIBaseView::BaseManager() const {
    return _uiBaseCanvas ? _uiBaseCanvas->BaseManager() : nullptr;
}

void UIBaseView::Show() {
    Displayed = true;
    OnStartShowing();
    if (UIViewTransition* transition = _transition.Get())
        transition->Show();
    else
        OnEndShowing();
}

void UIBaseView::Hide() {
    Displayed = false;
    OnStartHiding();
    if (UIViewTransition* transition = _transition.Get())
        transition->Hide();
    else
        OnEndHiding();
}

void UIBaseView::OnStartShowing() {
    GetNode().SetActive(true);
    OnStartShowingEvent.Raise(this);
}

void UIBaseView::OnEndShowing() {
    OnEndShowingEvent.Raise(this);
}

void UIBaseView::OnStartHiding() {
    OnStartHidingEvent.Raise(this);
}

void UIBaseView::OnEndHiding() {
    GetNode().SetActive(false);
    OnEndHidingEvent.Raise(this);
}

Engine::UI::RectTransform* UIBaseView::RectTr() const {
    return _rectTr.Get();
}

UIBaseCanvas* UIBaseView::BaseCanvas() const {
    return _uiBaseCanvas.Get();
}

UIViewTransition* UIBaseView::Transition() const {
    return _transition.Get();
}

}  // namespace Halvex::FrameworkUI
