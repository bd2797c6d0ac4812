#pragma once
// UILevelCompletedView: the level-completed screen. When it opens it counts the level's payout,
// rates the player, advances the level index and sweeps the multiplier arrow; the player then claims
// the plain payout (the grey button) or watches a rewarded advertisement for the payout times the
// multiplier under the frozen arrow, and the screen goes on to the next level.
//
// Every coin the screen shows as earned is in the records from the moment it is shown: the plain
// payout when the view opens (the level counts as passed from then on), the rest of a multiplied
// payout when the advertisement has been watched. The money counter holds them back until the coins
// land, so a quit at any moment keeps what the player saw. An advertisement that gives no reward
// leaves both buttons as they were, with a notice saying why. A component on the view's node, owned
// by that node.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class GameManager;
class IAdsManager;
class ILevelIndex;
class ShopStorer;
}  // namespace Halvex::Core

namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::Particles {
class UIMoneyFX;
}

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDynamicRewardedPanel;
class UIManager;
class UIMoneyLabel;
class UIRewardedAdButton;

class UILevelCompletedView : public UIPanelView {
public:
    static constexpr const char* ExtraMoneyPlacement = "ExtraMoney";
    static constexpr const char* ContinuePlacement = "LevelCompleteContinue";
    // From this main-line index on (after advancing) a continue shows an interstitial.
    static constexpr int32_t InterstitialFromLevel = 3;

    static void BindFields(UILevelCompletedView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads,
                   Core::ILevelIndex& levelIndex, Core::ShopStorer& shopStorer,
                   Publisher::PublisherServices& publisher);
    void Initialize(UIBaseCanvas& canvas) override;

    // The multiplied claim (the rewarded button).
    void ClickRewardedAdButtonHandler();
    // The plain claim (the no-thanks button; also the continue button's).
    void ClickContinueButtonHandler();

    int32_t EarnedMoney() const { return _earnedMoney; }
    bool IsRewardedAdViewed() const { return _isRewardedAdViewed; }
    UIDynamicRewardedPanel* DynamicRewardedPanel() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Open();
    // Pays `coins` into the records now; the counter leaves out `inFlight` coins until they land.
    void Pay(int32_t coins, int32_t inFlight);
    void Land();
    void StartCoinFlight();
    void OnExtraMoneyAd(bool watched, bool wasAvailable);
    void Continue();
    void GoOn();
    void SetButtons(bool claimable);

    Engine::Ref<Engine::UI::Text> _levelTitle;
    std::vector<Engine::Ref<Engine::UI::Image>> _starImages;
    Engine::Ref<Engine::UI::Text> _comparasionText;
    Engine::Ref<UIMoneyLabel> _moneyLabel;
    Engine::Ref<UIButton> _noThanksButton;
    Engine::Ref<Engine::UI::Text> _noThanksButtonText;
    Engine::Ref<UIButton> _continueButton;
    Engine::Ref<UIRewardedAdButton> _rewardedAdButton;
    Engine::Ref<Engine::UI::Text> _earnedMoneyText;
    Engine::Ref<Particles::UIMoneyFX> _moneyFX;
    Engine::Ref<Engine::UI::Text> _rewardedAdText;
    Engine::Ref<UIDynamicRewardedPanel> _dynamicRewardedPanel;
    Engine::Ref<Engine::UI::Text> _adNoticeText;
    bool _lockContinueButton = false;
    UIManager* _uiManager = nullptr;

    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    Core::ShopStorer* _shopStorer = nullptr;
    Publisher::PublisherServices* _publisher = nullptr;

    bool _isRewardedAdViewed = false;
    int32_t _earnedMoney = 0;
    Engine::TimerHandle _land, _continue, _noticeHide;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
