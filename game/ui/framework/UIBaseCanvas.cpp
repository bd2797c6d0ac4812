/*
 * Ties a canvas node's active state to the views below it. Initialize collects the views,
 * initialises them and subscribes to their events; from then on a view that starts showing
 * switches the node on, and one that has finished hiding switches it off if no view is Displayed.
 * Show and Hide only forward to the views, so the node follows through those events.
 */
#include "game/ui/framework/UIBaseCanvas.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIBaseManager.h"
#include "game/ui/framework/UIBaseView.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIBaseCanvas::BindFields(UIBaseCanvas&, UIFieldReader&) {}

void UIBaseCanvas::Initialize(UIBaseManager& manager) {
    _uiManager = &manager;
    _root.Reset();
    for (auto& child : GetNode().Children()) {
        if (child->Name() == "Root") {
            _root = &Engine::UI::RectTransform::Ensure(*child);
            break;
        }
    }
    _views.clear();
    // The true takes in inactive nodes, so views that start out hidden are collected too.
    for (UIBaseView* view : GetNode().GetComponentsInChildren<UIBaseView>(true)) _views.emplace_back(view);
    GetCanvas();

    _viewSubscriptions.clear();
    for (auto& ref : _views) {
        UIBaseView* view = ref.Get();
        if (!view) continue;
        view->Initialize(*this);
        _viewSubscriptions.push_back(
            view->OnStartShowingEvent.Connect([this](UIBaseView*) { GetNode().SetActive(true); }));
        _viewSubscriptions.push_back(view->OnEndHidingEvent.Connect([this](UIBaseView*) {
            // Hide clears Displayed before hiding starts, so the view that raises this does not
            // count itself as shown.
            if (IsEveryoneHidden()) GetNode().SetActive(false);
        }));
    }
}

void UIBaseCanvas::Show() {
    for (auto& view : _views)
        if (view) view->Show();
}

void UIBaseCanvas::Hide() {
    for (auto& view : _views)
        if (view) view->Hide();
}

bool UIBaseCanvas::IsEveryoneHidden() const {
    for (auto& view : _views)
        if (view && view->Displayed) return false;
    return true;
}

Engine::UI::Canvas* UIBaseCanvas::GetCanvas() const {
    if (!_canvas) _canvas = GetNode().GetComponent<Engine::UI::Canvas>();
    return _canvas.Get();
}

UIBaseManager* UIBaseCanvas::BaseManager() const {
    return _uiManager.Get();
}

Engine::UI::RectTransform* UIBaseCanvas::Root() const {
    return _root.Get();
}

}  // namespace Halvex::FrameworkUI
