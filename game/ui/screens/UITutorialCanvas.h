#pragma once
// UITutorialCanvas: the layer of the tutorial screen, shared by the four in-level tutorials and by
// anything else that wants to point at the building (a hint). Show and Hide open and close the
// view; SetViewParams applies one step. A component on the canvas node, owned by that node; the
// view is a weak handle.

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/screens/UITutorialArgs.h"
#include "game/ui/screens/UITutorialView.h"

namespace Engine {
class Camera;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UITutorialCanvas : public UIBaseCanvas {
public:
    static void BindFields(UITutorialCanvas& self, UIFieldReader& field);

    void Show() override;
    void Hide() override;
    void SetViewParams(const UITutorialArgs& args);

    // The hand position (UITutorialArgs::HandPosition) that puts the hand's fingertip on the screen
    // point where `camera` (the world's first camera when none is given) sees `world`: a hint over
    // a floor passes the floor's world point and then SetViewParams. The centre of the screen when
    // there is no camera.
    glm::vec2 HandPositionAt(const glm::vec3& world, const Engine::Camera* camera = nullptr) const;

    UITutorialView* View() const { return _tutorialView.Get(); }

private:
    Engine::Ref<UITutorialView> _tutorialView;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
