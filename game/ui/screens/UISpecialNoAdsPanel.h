#pragma once
// UISpecialNoAdsPanel: the strip behind the advertising banner at the bottom of the screen, with a
// close button that offers the no-ads purchase instead. It hides itself once the purchase is made.
// A component on the panel's node, owned by that node; the purchase layer belongs to the screens.

#include "engine/core/Event.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIIAPCanvas;

class UISpecialNoAdsPanel : public UIPanelView {
public:
    static void BindFields(UISpecialNoAdsPanel& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(UIIAPCanvas& uiIAPCanvas);

    void ClickCloseButtonHandler();

    void OnEnable() override;
    void OnDisable() override;

private:
    UIIAPCanvas* _uiIAPCanvas = nullptr;
    Engine::Subscription _purchased;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
