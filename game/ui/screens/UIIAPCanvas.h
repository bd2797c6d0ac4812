#pragma once
// UIIAPCanvas: the purchase layer: the no-ads offer and the no-connection popup. Showing the layer
// (once per scene start) brings up the advertising banner unless advertisements were bought away;
// its popups are shown on request: the offer after a tap on a no-ads button or as the menu's
// offer, each counted for analytics. A component on the canvas node, owned by that node; its popups
// are weak handles, the services belong to the scopes.

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/screens/UINoAdsIAPView.h"
#include "game/ui/screens/UINoInternetConnectionPopup.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class DataStorer;
class IAdsManager;
enum class IAPButtonID;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UIIAPCanvas : public UIBaseCanvas {
public:
    static void BindFields(UIIAPCanvas& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::IAdsManager& ads, Core::DataStorer& dataStorer);

    // Activates the layer and, unless advertisements are removed, shows the banner; no popup.
    void Show() override;
    void Hide() override;
    // The player tapped a no-ads button.
    void ShowNoAdsPopupUsedButton();
    // The menu's offer on the way back from a level.
    void ShowNoAdsPopupAutoOffer();
    void ShowNoInternetConnectionPopup();

    UINoAdsIAPView* NoAdsView() const { return _noAdsIAPView.Get(); }
    UINoInternetConnectionPopup* NoInternetConnectionPopup() const {
        return _noInternetConnectionPopup.Get();
    }

private:
    void ShowNoAdsPopup(Core::IAPButtonID button);

    Engine::Ref<UINoAdsIAPView> _noAdsIAPView;
    Engine::Ref<UINoInternetConnectionPopup> _noInternetConnectionPopup;
    Core::IAdsManager* _adsManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
