#pragma once
// UIBannersBackgroundCanvas: keeps the strip behind the advertising banner in step with it: shown
// while the banner shows, as high as the banner reports (a height of 0 is ignored), hidden when the
// banner goes or the no-ads purchase is made. Its close button offers the no-ads purchase. A
// component on the canvas node, owned by that node; it listens from its first frame until it is
// destroyed.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/screens/UISpecialNoAdsPanel.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class IAdsManager;
}

namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIIAPCanvas;

class UIBannersBackgroundCanvas : public UIBaseCanvas {
public:
    // The last banner height above 0 that was reported, in pixels.
    static inline int backgroundLastHeight = 0;

    static void BindFields(UIBannersBackgroundCanvas& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(UIIAPCanvas& uiIAPCanvas, Core::IAdsManager& adsManager,
                   Publisher::PublisherServices& publisher);

    // The strip's height and place for a banner `adHeight` pixels high; 0 changes nothing.
    void UpdateAdHeight(int adHeight);
    void ClickCloseButtonHandler();
    UISpecialNoAdsPanel* Panel() const { return _specialNoAdsPanel.Get(); }

    // The canvas shows only its panel, on the banner's word.
    void Show() override {}
    void Hide() override {}

    void Start() override;
    void OnDestroy() override;

private:
    void ShowPanel();
    void HidePanel();

    Engine::Ref<UISpecialNoAdsPanel> _specialNoAdsPanel;
    UIIAPCanvas* _uiIAPCanvas = nullptr;
    Core::IAdsManager* _adsManager = nullptr;
    Publisher::PublisherServices* _publisher = nullptr;
    Engine::Subscription _purchased, _height, _shown, _hidden;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
