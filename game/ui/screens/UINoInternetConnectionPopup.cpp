/*
 * Binds the popup's asset to its code: the base popup's fields come first, then an optional button
 * and the handler name that leads a click to Hide().
 */
#include "game/ui/screens/UINoInternetConnectionPopup.h"

#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UINoInternetConnectionPopup::BindFields(UINoInternetConnectionPopup& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field.Optional("_hideButton", self._hideButton);
    field.Handler("ClickHideButtonHandler", self, &UINoInternetConnectionPopup::ClickHideButtonHandler);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
