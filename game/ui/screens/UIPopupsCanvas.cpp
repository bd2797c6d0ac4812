/*
 * Binds and shows a popup that the canvas asset may leave out; without it, a request to show the
 * offer does nothing.
 */
#include "game/ui/screens/UIPopupsCanvas.h"

#include "game/ui/framework/UIBaseView.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIPopupsCanvas::BindFields(UIPopupsCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field.Optional("_bonusLevelSuggestionPopup", self._bonusLevelSuggestionPopup);
}

void UIPopupsCanvas::ShowBonusLevelSuggestion() {
    if (_bonusLevelSuggestionPopup) _bonusLevelSuggestionPopup->Show();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
