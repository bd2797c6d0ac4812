#pragma once
// UILevelReviveView: the five-second revive countdown: a ring empties while the player may revive
// for a rewarded advertisement; the decline button appears after 2 s; when the ring is empty, or
// the player declines, or the advertisement gives no reward, the plain failed view follows. The
// countdown stops for good while an advertisement is asked for. A component on the view's node,
// owned by that node; its countdown is a routine of the view.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class GameManager;
class IAdsManager;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UILevelFailedCanvas;
class UIManager;

class UILevelReviveView : public UIPanelView {
public:
    static constexpr float Duration = 5.0f;
    static constexpr float NoThanksAfter = 2.0f;
    static constexpr const char* TowerPlacement = "TowerLevelRevive";
    static constexpr const char* BonusPlacement = "BonusLevelRevive";
    static constexpr const char* TournamentPlacement = "TournamentLevelRevive";

    static void BindFields(UILevelReviveView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads);
    void Initialize(UIBaseCanvas& canvas) override;

    void OnNoThanksButtonClick();
    void ClickTowerLevelReviveButtonHandler();
    void ClickBonusLevelReviveButtonHandler();
    void ClickTournamentLevelReviveButtonHandler();

    bool IsRevivePaused() const { return _isRevivePaused; }
    bool IsCountingDown() const { return _countdown.IsRunning(); }

    void OnEnable() override;

private:
    Engine::Routine Countdown();
    // Hides this view; the plain failed view follows (with `notice` when the revive gave nothing).
    void Continue(const char* notice = nullptr);
    void Revive(const char* placement);

    Engine::Ref<Engine::UI::Image> _fillImg;
    Engine::Ref<UIButton> _noThanksBtnGo;
    Engine::Ref<UIButton> _reviveButton;
    UIManager* _uiManager = nullptr;
    UILevelFailedCanvas* _levelFailedCanvas = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Engine::RoutineHandle _countdown;
    bool _isRevivePaused = false;
    bool _isAsking = false;
    float _duration = Duration;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
