#pragma once
// UILevelFailedView: a failed level's screen: its title, a restart (after an interstitial) and,
// where the asset has them, extra moves for 2000 coins or for a rewarded advertisement. Too few
// coins or an advertisement without reward change nothing but a notice; the restart is always
// there. A component on the view's node, owned by that node.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class GameManager;
class IAdsManager;
class ILevelIndex;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIManager;

class UILevelFailedView : public UIPanelView {
public:
    static constexpr int32_t ExtraMovesPrice = 2000;
    static constexpr const char* RestartPlacement = "LevelRestart";
    static constexpr const char* RevivePlacement = "BasicLevelRevive";
    static constexpr const char* TournamentRevivePlacement = "TournamentLevelRevive";
    static constexpr const char* NotEnoughCoins = "NOT ENOUGH COINS";

    static void BindFields(UILevelFailedView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads,
                   Core::ILevelIndex& levelIndex);
    void Initialize(UIBaseCanvas& canvas) override;

    void ClickRestartButtonHandler();
    void ClickAdditionMovementsByCoinsButtonHandler();
    void ClickAdditionMovementsByRvButtonHandler();

    // Shows why a revive gave nothing, for a few seconds.
    void ShowAdNotice(const char* message);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnReviveAd(bool watched, bool wasAvailable);

    Engine::Ref<Engine::UI::Text> levelTitle;
    Engine::Ref<UIButton> _restartButton;
    Engine::Ref<UIButton> _coinsButton;
    Engine::Ref<UIButton> _rewardedButton;
    Engine::Ref<Engine::UI::Text> _adNoticeText;
    UIManager* _uiManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    Engine::TimerHandle _noticeHide;
    bool _restarting = false;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
