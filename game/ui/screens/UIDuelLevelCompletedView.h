#pragma once
// UIDuelLevelCompletedView: the won duel. Opening it credits the player with the floors won (P) and
// keeps the league table as it was before, so the table can show the player climbing. The tripled
// reward, after a rewarded advertisement, flies stars to the floor count and adds 2 × P more; the
// next button (behind an interstitial unless the advertisement was just watched) opens the table.
// The space key, while the screen is up, plays the player's confetti and the ribbon's pop-in again.
// A component on the panel's node, owned by that node.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/screens/UIDuelResultView.h"

namespace Engine::UI {
class RectTransform;
}
namespace Halvex::Core {
class FlyingObject;
}
namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelLevelCompletedView : public UIDuelResultView {
public:
    static constexpr const char* X3Placement = "x3PvP";
    static constexpr const char* ContinuePlacement = "PvPContinue";

    static void BindFields(UIDuelLevelCompletedView& self, UIFieldReader& field);

    void ClickNextButtonHandler();
    void ClickX3ButtonHandler();

    bool IsRvShown() const { return _isRvShown; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnX3Ad(bool watched);
    void OpenTable();

    Engine::Ref<UIButton> _x3Button;
    Engine::Ref<UIButton> _nextButton;
    Engine::Ref<Engine::UI::RectTransform> _globalConfetti;
    Engine::Ref<Core::FlyingObject> _starsFX;
    Engine::TimerHandle _confetti, _starsLanding;
    Engine::Subscription _keys;
    bool _isRvShown = false;
    bool _leaving = false;  // the next button was pressed: one interstitial, one table
};

}  // namespace Halvex::FrameworkUI::HyperCasual
