#pragma once
// UILoaderView: the loader scene's screen: names the filled image that shows how far loading has
// come, for the loader to fill. A component on the screen's node, owned by that node.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Image;
}

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UILoaderView : public Engine::Component {
public:
    static void BindFields(UILoaderView& self, UIFieldReader& field);

    Engine::UI::Image* LoadingProgressView() const { return _loadingProgressView.Get(); }

private:
    Engine::Ref<Engine::UI::Image> _loadingProgressView;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
