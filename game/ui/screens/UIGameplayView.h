#pragma once
// UIGameplayView: the heads-up display while a level is played: the level title on levels without a
// move limit, otherwise the moves left in a framed counter that turns to a warning colour and pulses
// at 2 moves or fewer, and counts back up after a revive; restart, main-menu, skip (after a rewarded
// advertisement) and give-up buttons. On plain and bonus levels a hint button shows the next move of
// a shortest win (the first hints free, then after a rewarded advertisement) with the tutorial
// screen's pointing hand over the floor to tap, searched off the frame loop with a spinner on the
// button meanwhile; after every move the same search runs quietly, and when no win is left the
// counter warns with a short line (the hint then offers the restart). It sets itself up each time its
// node becomes active and follows the current level while active. A component on the view's node,
// owned by that node; the tutorial screen is a weak handle.

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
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
class Floor;
class GameManager;
class GameplayCamera;
class IAdsManager;
class HintWorker;
class ILevelIndex;
class Level;
class SimpleElevator;
struct HintAnswer;
class RaceEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UITutorialCanvas;

class UIGameplayView : public UIBaseView {
public:
    // The player's first hints need no advertisement, to learn what the button does.
    static constexpr int kFreeHints = 3;
    // The rewarded advertisement's placement for a hint.
    static constexpr const char* kHintPlacement = "Hint";

    static void BindFields(UIGameplayView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager, Core::DataStorer& dataStorer, Core::IAdsManager& ads,
                   Core::ILevelIndex& levelIndex, Core::RaceEventStorer& raceEventStorer);
    // The hint's search; without one (a test's small scope) the hint button stays hidden.
    void ConstructHints(std::shared_ptr<Core::HintWorker> hints);

    void ClickRestartButtonHandler();
    void ClickMainMenuButtonHandler();
    void ClickSkipButtonHandler();
    void ClickHintButtonHandler();

    // The floor the hint's hand points at while it is shown.
    std::optional<int> ShownHintFloor() const;
    // The search for the board as it stands is running (the button's spinner turns).
    bool IsHintSearching() const { return _hintWanted; }
    // The quiet check found that the level can no longer be won with the moves left.
    bool IsDeadEnd() const { return _deadEnd; }

    // The warning pulse is running.
    bool IsPulsing() const { return _steps.IsPulsing(); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Core::HintWorker* Hints() const;
    bool HintsOffered() const;
    Core::SimpleElevator* Cabin() const;
    bool CabinResting() const;
    bool LevelEnded() const;
    void AskBoard();
    // Asks about the board the cabin will make at `target` (it is on its way there).
    void AskArriving(const Core::Floor* target);
    void OnBoardAnswer(const Core::HintAnswer& answer);
    void BeginHint();
    void EndHintSearch();
    // A tutorial of its own is on the tutorial screen (its hand already shows the way).
    bool TutorialOnShow() const;
    void ShowHintHand(int floor);
    void HideHintHand();
    // Where the hand's fingertip meets the middle of the hinted floor as the gameplay camera shows it.
    std::optional<glm::vec2> HintHandPosition() const;
    void ShowDeadEnd();
    void ShowNotFound();
    void ResetHints();
    void UpdateHintButton();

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
    Engine::Ref<UIButton> _hintButton;
    Engine::Ref<Engine::UI::RectTransform> _hintIcon;     // the light bulb
    Engine::Ref<Engine::UI::RectTransform> _hintSpinner;  // turns while the search runs
    Engine::Ref<Engine::UI::RectTransform> _hintAdIcon;   // the next hint needs an advertisement
    Engine::Ref<Engine::UI::RectTransform> _hintDeadEnd;  // "no win is left" with the restart
    Engine::Ref<Engine::UI::Text> _hintDeadEndText;
    Engine::Ref<UIButton> _hintRestartButton;
    Engine::Ref<Engine::UI::RectTransform> _hintNotFound;  // the search gave up
    Engine::Ref<Engine::UI::Text> _hintNotFoundText;
    Engine::Ref<Engine::UI::Text> _deadEndLine;  // the counter's short line

    Core::GameManager* _gameManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    Core::RaceEventStorer* _raceEventStorer = nullptr;
    Core::GameplayCamera* _gameplayCamera = nullptr;
    Engine::Ref<UITutorialCanvas> _tutorialCanvas;  // its hand points at the hinted floor
    std::weak_ptr<Core::HintWorker> _hints;         // owned by the application scope, which may end first

    Engine::TimerHandle _reviveFxStop;
    Core::Level* _subscribedLevel = nullptr;
    Engine::Subscription _stepsChanged;

    Engine::Subscription _moveStarted, _moveCompleted;
    bool _boardAsked = false;  // a question for the board as it stands is out
    bool _hintWanted = false;  // the player asked (and paid) for a hint not yet shown
    bool _deadEnd = false;
    int _lastSteps = 0;
    int _hintFloor = -1;
    Engine::TimerHandle _hintNotFoundHide;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
