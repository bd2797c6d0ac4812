#pragma once
// UILevelProgressBarCanvas: the canvas of the level progress bar; ShowWithAnimatedElementChange()
// shows each of its bar views with the markers animating to the new place. A component on the
// canvas node, owned by that node.

#include "game/ui/framework/UIBaseCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UILevelProgressBarCanvas : public UIBaseCanvas {
public:
    static void BindFields(UILevelProgressBarCanvas& self, UIFieldReader& field);

    void ShowWithAnimatedElementChange();
};

}  // namespace Halvex::FrameworkUI::HyperCasual
