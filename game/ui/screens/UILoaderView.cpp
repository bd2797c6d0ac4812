/*
 * Ties the field name "_loadingProgressView" to the view's image reference, which
 * LoadingProgressView() then hands out.
 */
#include "game/ui/screens/UILoaderView.h"

#include "engine/ui/Image.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UILoaderView::BindFields(UILoaderView& self, UIFieldReader& field) {
    field("_loadingProgressView", self._loadingProgressView);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
