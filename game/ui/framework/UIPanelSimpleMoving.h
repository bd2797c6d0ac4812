#pragma once
// UIPanelSimpleMoving: slides the panel's content between its hidden and shown anchored positions.
// Needs a UIPanelView on the same node (checked when a screen asset is loaded). A component on the
// view's node, owned by that node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "game/ui/framework/UIViewTransition.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {

class UIPanelSimpleMoving : public UIViewTransition {
public:
    static void BindFields(UIPanelSimpleMoving& self, UIFieldReader& field);

    void Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                    std::function<void()> endHidingCallback) override;
    void InitialShowState() override;
    void EndShowState() override;
    void InitialHideState() override;
    void EndHideState() override;
    void Show() override { ShowAnimated(); }
    void Hide() override { HideAnimated(); }

protected:
    void AddShowingTweens(Engine::SequenceHandle& sequence) override;
    void AddHidingTweens(Engine::SequenceHandle& sequence) override;

private:
    void Place(glm::vec2 position);

    Engine::Ref<Engine::UI::RectTransform> _content;
    glm::vec2 _shownAnchoredPosition{0, 0};
    Engine::Ease _showPanelEase = Engine::Ease::InSine;
    glm::vec2 _hidenAnchoredPosition{0, 2048};
    Engine::Ease _hidePanelEase = Engine::Ease::OutSine;
};

}  // namespace Halvex::FrameworkUI
