/*
 * Passes the animated change on to the canvas's progress bar views; the cast gives null for views
 * of other types, and those are skipped.
 */
#include "game/ui/screens/UILevelProgressBarCanvas.h"

#include "game/ui/screens/UILevelProgressBarView.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UILevelProgressBarCanvas::BindFields(UILevelProgressBarCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
}

void UILevelProgressBarCanvas::ShowWithAnimatedElementChange() {
    for (const auto& view : Views())
        if (auto* bar = dynamic_cast<UILevelProgressBarView*>(view.Get()))
            bar->ShowWithAnimatedElementChange();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
