#pragma once
// UITutorialView: the tutorial screen: a caption on a label, an optional second caption, a pointing
// hand that rocks or moves, a dimming overlay that can be slipped beneath a node of another screen,
// and an OK button. SetParams applies one step (UITutorialArgs). A component on the view's node,
// owned by that node; its parts are weak handles.

#include "engine/core/Object.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/screens/UITutorialArgs.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI {
class UIAnchorPositionTween;
class UIButton;
class UIRotateBounceTween;
}  // namespace Halvex::FrameworkUI

namespace Halvex::FrameworkUI::HyperCasual {

class UITutorialView : public UIPanelView {
public:
    static void BindFields(UITutorialView& self, UIFieldReader& field);

    void SetParams(const UITutorialArgs& args);
    // Both stop the hand's motion first; hiding also takes the overlay back under the view.
    void Show() override;
    void Hide() override;

    Engine::UI::RectTransform* HandLabel() const;
    bool IsCaptionShown() const;
    bool IsOverlayShown() const;

private:
    void StopHandTweens();
    void ReturnOverlay();

    Engine::Ref<Engine::UI::Image> _descriptionLabel;
    Engine::Ref<Engine::UI::Text> _descriptionText;
    Engine::Ref<Engine::UI::Image> _additionalDescriptionLabel;
    Engine::Ref<Engine::UI::Text> _additionalDescriptionText;
    Engine::Ref<Engine::UI::RectTransform> _handLabel;
    Engine::Ref<Engine::UI::RectTransform> _overlay;
    Engine::Ref<UIButton> _okButton;
    Engine::Ref<UIAnchorPositionTween> _handMoveBounceTween;
    Engine::Ref<UIRotateBounceTween> _handRotateBounceTween;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
