#pragma once
// UIRaceEventWelcomePopupView: announces the race that has just started: the time left (rewritten
// every second while shown), the level to reach and the stage's picture. Joining enters the player;
// declining leaves the race running without him. A component on the popup's node, owned by that
// node; the services belong to the scopes.

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/framework/UIPopupView.h"

namespace Engine {
class Container;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class RaceEventStorer;
}

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIRaceEventWelcomePopupView : public UIPopupView {
public:
    // The description's text key; {0} is the race's last level number.
    static constexpr const char* DescriptionKey = "race_welcome_description";
    static constexpr const char* DescriptionTemplate =
        "Reach level {0} faster than the other players to get amazing prizes";

    static void BindFields(UIRaceEventWelcomePopupView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::RaceEventStorer& raceEventStorer);

    void ClickJoinRaceEventButtonHandler();
    void ClickNoThanksButtonHandler();

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTimeLeft();

    Engine::Ref<Engine::UI::Text> _timeLeft;
    Engine::Ref<UIButton> _noThanksButton;
    Engine::Ref<UIButton> _joinButton;
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<Engine::UI::Image> _centerImage;
    Engine::TimerHandle _intervalTimer;
    Core::RaceEventStorer* _raceEventStorer = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
