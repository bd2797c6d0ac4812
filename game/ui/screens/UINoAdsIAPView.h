#pragma once
// UINoAdsIAPView: the no-ads offer: the old price crossed out beside the store's price, and a buy
// button that asks the store for the no-ads product (or shows the no-connection popup when the
// device is offline). A bought product adds 1500 coins, is saved and closes the offer; a cancelled
// or failed purchase says so on the card and changes nothing. A purchase of the product from
// anywhere closes the offer. A component on the popup's node, owned by that node.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/framework/UIPopupView.h"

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
}  // namespace Halvex::Core

namespace Halvex::Publisher {
class PublisherServices;
struct PurchaseIAPResult;
}  // namespace Halvex::Publisher

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIIAPCanvas;

class UINoAdsIAPView : public UIPopupView {
public:
    static constexpr int32_t kRewardMoney = 1500;
    static inline const char* kCancelled = "PURCHASE CANCELLED";
    static inline const char* kFailed = "THE PURCHASE FAILED: NOTHING WAS CHARGED";

    static void BindFields(UINoAdsIAPView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads,
                   Publisher::PublisherServices& publisher);
    void Initialize(UIBaseCanvas& canvas) override;

    void Show() override;
    void ClickBuyButtonHandler();
    void ClickHideButtonHandler();

    // What the card tells the player about the last purchase, or "".
    std::string Message() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchaseResult(const Publisher::PurchaseIAPResult& result);
    void Say(const std::string& message);
    bool IsOffline();

    Engine::Ref<Engine::UI::Text> _oldPrice;
    Engine::Ref<Engine::UI::Text> _newPrice;
    Engine::Ref<Engine::UI::Text> _messageText;
    // Bound in the asset to their handlers; named here so tools can reach them.
    Engine::Ref<FrameworkUI::UIButton> _buyButton;
    Engine::Ref<FrameworkUI::UIButton> _hideButton;
    UIIAPCanvas* _iapCanvas = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Publisher::PublisherServices* _publisher = nullptr;
    Engine::Subscription _purchased;
    bool _purchasing = false;  // the store's confirm step is open
};

}  // namespace Halvex::FrameworkUI::HyperCasual
