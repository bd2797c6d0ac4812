#include "game/ui/framework/UIPanelView.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIPanelView::BindFields(UIPanelView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
}

void UIPanelView::Initialize(UIBaseCanvas& canvas) {
    // Before the base: the transition, initialised there, animates the content.
    _content = &Engine::UI::RectTransform::Ensure(GetNode());
    UIBaseView::Initialize(canvas);
}

Engine::UI::RectTransform* UIPanelView::Content() const {
    return _content.Get();
}

}  // namespace Halvex::FrameworkUI
