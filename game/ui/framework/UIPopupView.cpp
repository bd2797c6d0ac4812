/*
 * Finds a popup's two parts by child position, not by name, and hands them out as rects.
 * Initialize sets them before the base runs, so what the base initialises can already ask for
 * them.
 */
#include "game/ui/framework/UIPopupView.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIPopupView::BindFields(UIPopupView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
    field.RequireChildren(2,
                          "a popup's first child is its Background (the veil) and its second its Content "
                          "(the card)");
}

void UIPopupView::Initialize(UIBaseCanvas& canvas) {
    Engine::Node& node = GetNode();
    if (node.ChildCount() >= 2) {
        _background = &Engine::UI::RectTransform::Ensure(*node.Child(0));
        _content = &Engine::UI::RectTransform::Ensure(*node.Child(1));
    } else {
        // A popup built in code does not pass the check in BindFields. It is logged here, both
        // rects stay null and the base is still initialised.
        Engine::Log::Errorf("UIPopupView '{}': needs a Background and a Content child, has {} children",
                            node.Name(), node.ChildCount());
    }
    UIBaseView::Initialize(canvas);
}

Engine::UI::RectTransform* UIPopupView::Background() const {
    return _background.Get();
}

Engine::UI::RectTransform* UIPopupView::Content() const {
    return _content.Get();
}

}  // namespace Halvex::FrameworkUI
