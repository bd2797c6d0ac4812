#pragma once
// UIVerticalMovementTransition: what the two vertical-movement transitions share: a top and a
// bottom block slide in from opposite edges while an optional background canvas group fades; the
// main duration is the movement's. The base of UIVerticalMovementInDifferentDirections and
// UIVerticalMovementInDifferentDirectionsWithFadingCenter; a component on the view's node, owned by
// that node.

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "game/ui/framework/UIViewTransition.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI::detail {

class UIVerticalMovementTransition : public UIViewTransition {
public:
    static void BindFields(UIVerticalMovementTransition& self, UIFieldReader& field);

    void Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                    std::function<void()> endHidingCallback) override;
    void InitialShowState() override { Pose(false); }
    void EndShowState() override { Pose(true); }
    void InitialHideState() override { Pose(true); }
    void EndHideState() override { Pose(false); }
    void Show() override { ShowAnimated(); }
    void Hide() override { HideAnimated(); }

protected:
    virtual void Pose(bool shown);
    // The blocks and the background; the background's fade starts at `fadeAt`.
    void AddMovement(Engine::SequenceHandle& sequence, bool shown, float fadeAt);

    float _movementDuration = 0.6f;
    float _fadeDuration = 0.2f;
    Engine::Ease _movementInEase = Engine::Ease::OutBack;
    Engine::Ease _movementOutEase = Engine::Ease::OutBack;

private:
    float _shownBackgroundAlpha = 1;
    float _hidenBackgroundAlpha = 0;
    glm::vec2 _topContentShownPosition{0, 0};
    glm::vec2 _topContentHidenPosition{0, 1200};
    glm::vec2 _bottomContentShownPosition{0, 0};
    glm::vec2 _bottomContentHidenPosition{0, -1200};
    Engine::Ref<Engine::UI::CanvasGroup> _background;
    Engine::Ref<Engine::UI::RectTransform> _topContent;
    Engine::Ref<Engine::UI::RectTransform> _bottomContent;
};

}  // namespace Halvex::FrameworkUI::detail
