#pragma once
// UIRaceEventCanvas: the race's screens: the welcome popup, the track over a level and the result
// popup. The screen flow shows each on its own; showing or hiding the canvas itself does nothing.
// A component on the canvas node, owned by that node; its views are weak handles.

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/screens/UIRaceEventCompletedPopupView.h"
#include "game/ui/screens/UIRaceEventProgressBarPanel.h"
#include "game/ui/screens/UIRaceEventWelcomePopupView.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UIRaceEventCanvas : public UIBaseCanvas {
public:
    static void BindFields(UIRaceEventCanvas& self, UIFieldReader& field);

    void Show() override {}
    void Hide() override {}
    void ShowProgressBar(bool slideBadges);
    void HideProgressBar();
    void ShowRaceEventWelcomePopup();
    void HideRaceEventWelcomePopup();
    void ShowRaceEventCompletedPopup();

    UIRaceEventProgressBarPanel* ProgressBar() const { return _progressBar.Get(); }

private:
    Engine::Ref<UIRaceEventWelcomePopupView> _welcomePopup;
    Engine::Ref<UIRaceEventProgressBarPanel> _progressBar;
    Engine::Ref<UIRaceEventCompletedPopupView> _completedPopup;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
