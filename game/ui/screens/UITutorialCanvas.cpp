/*
 * Passes the tutorials' calls on to the tutorial view and turns world points into hand positions.
 * While no view is bound, Show, Hide and SetViewParams do nothing.
 */
#include "game/ui/screens/UITutorialCanvas.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UITutorialView.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UITutorialCanvas::BindFields(UITutorialCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_tutorialView", self._tutorialView);
}

void UITutorialCanvas::Show() {
    if (_tutorialView) _tutorialView->Show();
}

void UITutorialCanvas::Hide() {
    // Only a displayed view is told to hide, so callers need not know whether it was shown.
    if (_tutorialView && _tutorialView->Displayed) _tutorialView->Hide();
}

void UITutorialCanvas::SetViewParams(const UITutorialArgs& args) {
    if (_tutorialView) _tutorialView->SetParams(args);
}

glm::vec2 UITutorialCanvas::HandPositionAt(const glm::vec3& world, const Engine::Camera* camera) const {
    const Engine::UI::Canvas* canvas = GetCanvas();
    // Without a canvas there is nothing to project onto, and the hand position falls back to the
    // centre.
    if (!canvas) return glm::vec2(0);
    // The hand is anchored at the middle of the screen, as canvas positions are counted.
    return glm::vec2(Tools::CanvasExt::WorldToCanvasPosition(*canvas, world, camera));
}

}  // namespace Halvex::FrameworkUI::HyperCasual
