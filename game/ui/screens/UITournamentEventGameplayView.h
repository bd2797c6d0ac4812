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

namespace Engine {
class Container;
namespace UI {
class Image;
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
    static constexpr int kWarningSteps = 2;
    static constexpr int kReviveSteps = 5;

    static void BindFields(UITournamentEventGameplayView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager, Core::ILevelIndex& levelIndex,
                   Core::TournamentEventStorer& storer);

    void ClickBackButtonHandler();
    bool IsPulsing() const { return _stepsLabelTweener.IsActive(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The clock stops as the bar starts to go, not when it is gone.
    void OnStartHiding() override;

private:
    void Tick();
    void UpdateCounter();
    void ResetCounterLook();
    void SetCounterColor(const glm::vec4& color);
    void PlayReviveCount();

    Engine::Ref<Engine::UI::Text> _levelTitle;
    Engine::Ref<UITournamentTimeLabel> _defaultTimeLabel;
    Engine::Ref<UITournamentTimeLabel> _newTimeLabel;
    Engine::Ref<Engine::UI::RectTransform> _stepsLabel;
    Engine::Ref<Engine::UI::Text> _stepsTextValue;
    Engine::Ref<Engine::UI::Image> _stepsBorder;
    Engine::Ref<Engine::UI::Text> _stepsTitle;
    Engine::Ref<UIButton> _backButton;
    glm::vec4 _enoughMovesColor{1, 1, 1, 1};
    glm::vec4 _notEnoughMovesColor{1, 0, 52 / 255.0f, 1};
    glm::vec3 _stepsLabelDefaultScale{1};
    bool _scaleTaken = false;

    Core::GameManager* _gameManager = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    Core::TournamentEventStorer* _storer = nullptr;

    Engine::TimerHandle _tournamentTimer;
    Engine::TweenHandle _stepsLabelTweener;
    Engine::SequenceHandle _reviveSequence;
    Engine::Subscription _stepsChanged;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
