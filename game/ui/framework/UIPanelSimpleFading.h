#pragma once
// UIPanelSimpleFading: fades the view's canvas group between its hidden and shown alpha. A
// component on the view's node, owned by that node.

#include "engine/tween/Ease.h"
#include "game/ui/framework/UIViewTransition.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Halvex::FrameworkUI {

class UIPanelSimpleFading : public UIViewTransition {
public:
    static void BindFields(UIPanelSimpleFading& self, UIFieldReader& field);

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
    void SetAlpha(float alpha);

    Engine::Ref<Engine::UI::CanvasGroup> _contentCanvasGroup;
    float _shownFadeAlpha = 1;
    Engine::Ease _showPanelEase = Engine::Ease::InSine;
    float _hiddenFadeAlpha = 0;
    Engine::Ease _hidePanelEase = Engine::Ease::OutSine;
};

}  // namespace Halvex::FrameworkUI
