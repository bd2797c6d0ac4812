#pragma once
// UIChestLevelFailedView: a chest level ran out of moves: the coins its key bearer gathered are
// counted, and collecting them (after an interstitial) passes the level anyway; or the player buys
// extra moves with a rewarded advertisement. The coins and the level's index go into the records
// when they are collected, and are written before the scene is rebuilt. The coins come from the
// level's Core::IMoneyCollector (none yet: the chest levels' key bearer is still to come, and until
// it does the view counts 0). A component on the view's node, owned by that node.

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

namespace Halvex::Particles {
class UIMoneyFX;
}

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIManager;
class UIMoneyLabel;

class UIChestLevelFailedView : public UIPanelView {
public:
    static constexpr const char* CollectPlacement = "LevelCompleteContinue";
    static constexpr const char* RevivePlacement = "ChestLevelRevive";

    static void BindFields(UIChestLevelFailedView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads,
                   Core::ILevelIndex& levelIndex);
    void Initialize(UIBaseCanvas& canvas) override;

    void ClickGetCoinsButtonHandler();
    void ClickAdditionMovementsByRvButtonHandler();

    int32_t EarnedMoney() const { return _earnedMoney; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect();

    Engine::Ref<Engine::UI::Text> _levelTitle;
    Engine::Ref<UIButton> _getCoinsButton;
    Engine::Ref<UIButton> _rewardedButton;
    Engine::Ref<Engine::UI::Text> _getCoinsTextValue;
    Engine::Ref<UIMoneyLabel> _moneyLabel;
    Engine::Ref<Engine::UI::Text> _earnedMoneyText;
    Engine::Ref<Particles::UIMoneyFX> _moneyFX;
    Engine::Ref<Engine::UI::Text> _adNoticeText;
    UIManager* _uiManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    int32_t _earnedMoney = 0;
    bool _collecting = false;
    Engine::TimerHandle _reload, _noticeHide;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
