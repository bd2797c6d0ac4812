#pragma once
// UIPanelSimpleScaling: scales the panel's content between its hidden and shown scale while its
// canvas group fades in (Linear). Needs a UIPanelView on the same node (checked when a screen asset
// is loaded); a canvas group is added to the content when there is none. A component on the view's
// node, owned by that node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "game/ui/framework/UIViewTransition.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI {

class UIPanelView;

class UIPanelSimpleScaling : public UIViewTransition {
public:
    static void BindFields(UIPanelSimpleScaling& self, UIFieldReader& field);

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
    void Pose(glm::vec3 scale);

    Engine::Ref<Engine::UI::CanvasGroup> _cgContent;
    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<UIPanelView> _panelView;
    glm::vec3 _shownScale{1, 1, 1};
    Engine::Ease _showEase = Engine::Ease::OutBack;
    glm::vec3 _hiddenScale{0.3f, 0.3f, 0.3f};
    Engine::Ease _hideEase = Engine::Ease::OutBack;
};

}  // namespace Halvex::FrameworkUI
