#pragma once
// UIGameplayView: the heads-up display while a level is played: the level title on levels without a
// move limit, otherwise the moves left in a framed counter that turns to a warning colour and pulses
// at 2 moves or fewer, and counts back up after a revive; restart, main-menu, skip (after a rewarded
// advertisement) and give-up buttons. It sets itself up each time its node becomes active and follows
// the current level's move count while active. A component on the view's node, owned by that node.

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/framework/UIBaseView.h"
#include "game/ui/screens/UIStepsCounter.h"

namespace Engine {
class Container;
class ParticleSystem;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class GameManager;
class IAdsManager;
class ILevelIndex;
class Level;
class RaceEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIGameplayView : public UIBaseView {
public:
    static void BindFields(UIGameplayView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager, Core::DataStorer& dataStorer, Core::IAdsManager& ads,
                   Core::ILevelIndex& levelIndex, Core::RaceEventStorer& raceEventStorer);

    void ClickRestartButtonHandler();
    void ClickMainMenuButtonHandler();
    void ClickSkipButtonHandler();

    // The warning pulse is running.
    bool IsPulsing() const { return _steps.IsPulsing(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCounter();
    void PlayReviveCount();
    void TrackRestart();

    Engine::Ref<Engine::UI::RectTransform> _levelLabel;
    Engine::Ref<Engine::UI::Text> _levelTitle;
    Engine::Ref<UIButton> _skipButton;
    Engine::Ref<UIButton> _mainMenuButton;
    Engine::Ref<UIButton> _giveUpButton;
    UIStepsCounter _steps;
    Engine::Ref<Engine::ParticleSystem> _reviveStepsFX;

    Core::GameManager* _gameManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    Core::RaceEventStorer* _raceEventStorer = nullptr;

    Engine::TimerHandle _reviveFxStop;
    Core::Level* _subscribedLevel = nullptr;
    Engine::Subscription _stepsChanged;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
