#pragma once
// UIPopupTransition: what the two popup transitions share: the veil (Background) fades between its
// initial and end alpha over the duration, the card (Content) fades in over 0.2 s when showing and
// out over 0.2 s from 0.3 s into hiding, while the variant moves or scales the card from time 0.
// Needs a UIPopupView on the same node (checked when a screen asset is loaded); canvas groups are
// added to Background and Content when they have none. The base of UIPopupSimpleMoving and
// UIPopupSimpleScaling; a component on the popup's node, owned by that node.

#include "engine/tween/Ease.h"
#include "game/ui/framework/UIViewTransition.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI::detail {

class UIPopupTransition : public UIViewTransition {
public:
    static void BindFields(UIPopupTransition& self, UIFieldReader& field);

    void Initialize(UIBaseView& view, std::function<void()> endShowingCallback,
                    std::function<void()> endHidingCallback) override;
    void InitialShowState() override;
    void EndShowState() override;
    void InitialHideState() override;
    void EndHideState() override;
    void Show() override { ShowAnimated(); }
    void Hide() override { HideAnimated(); }

    // The card fades over this long; when hiding it starts this late.
    static constexpr float ContentFadeDuration = 0.2f;
    static constexpr float ContentFadeOutDelay = 0.3f;

protected:
    void AddShowingTweens(Engine::SequenceHandle& sequence) override;
    void AddHidingTweens(Engine::SequenceHandle& sequence) override;
    // The card's pose: put at once, or tweened over the duration.
    virtual void PoseContent(bool shown) = 0;
    virtual Engine::TweenHandle TweenContent(bool shown) = 0;

    Engine::UI::RectTransform* ContentRect() const;

    Engine::Ease _showPopupEase = Engine::Ease::OutBack;
    Engine::Ease _hidePopupEase = Engine::Ease::OutBack;

private:
    void SetAlphas(float content, float background);

    Engine::Ref<Engine::UI::CanvasGroup> _cgBackground;
    Engine::Ref<Engine::UI::CanvasGroup> _cgContent;
    Engine::Ref<Engine::UI::RectTransform> _content;
    float _initialBackgroundAlpha = 0;
    float _endBackgroundAlpha = 0.6f;
};

}  // namespace Halvex::FrameworkUI::detail
