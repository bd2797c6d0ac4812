#pragma once
// UITournamentEventGameplayView: the heads-up display of a tournament stage: the stage title, the
// tournament clock (which runs on real time while this view is shown, so the failed screens and the
// flights between stages cost nothing), the moves left with the gameplay view's warning pulse, and
// a back button that leaves the tournament keeping its progress. A component on the view's node,
// owned by that node.

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/framework/UIBaseView.h"
#include "game/ui/screens/UIStepsCounter.h"

namespace Engine {
class Container;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class GameManager;
class ILevelIndex;
class TournamentEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UITournamentTimeLabel;

class UITournamentEventGameplayView : public UIBaseView {
public:
    static void BindFields(UITournamentEventGameplayView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager, Core::ILevelIndex& levelIndex,
                   Core::TournamentEventStorer& storer);

    void ClickBackButtonHandler();
    bool IsPulsing() const { return _steps.IsPulsing(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The clock stops as the bar starts to go, not when it is gone.
    void OnStartHiding() override;

private:
    void Tick();
    void UpdateCounter();

    Engine::Ref<Engine::UI::Text> _levelTitle;
    Engine::Ref<UITournamentTimeLabel> _defaultTimeLabel;
    Engine::Ref<UITournamentTimeLabel> _newTimeLabel;
    // A revive count cut short by hiding the view leaves the label at its scale.
    UIStepsCounter _steps{true};
    Engine::Ref<UIButton> _backButton;
    bool _scaleTaken = false;

    Core::GameManager* _gameManager = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    Core::TournamentEventStorer* _storer = nullptr;

    Engine::TimerHandle _tournamentTimer;
    Engine::Subscription _stepsChanged;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
