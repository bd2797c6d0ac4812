#pragma once
// UINoInternetConnectionPopup: tells the player that the store cannot be reached without a
// connection; its button hides it. A component on the popup's node, owned by that node.

#include "engine/core/Object.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIPopupView.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UINoInternetConnectionPopup : public UIPopupView {
public:
    static void BindFields(UINoInternetConnectionPopup& self, UIFieldReader& field);
    void ClickHideButtonHandler() { Hide(); }

private:
    Engine::Ref<UIButton> _hideButton;  // bound in the asset to ClickHideButtonHandler; named for tools
};

}  // namespace Halvex::FrameworkUI::HyperCasual
