#pragma once
// UIPopupsCanvas: a canvas of popups that are shown one by one on request, never all together: its
// Show() and Hide() do nothing; ShowBonusLevelSuggestion() shows the bonus-level offer. A component on
// the canvas node, owned by that node.

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UIPopupsCanvas : public UIBaseCanvas {
public:
    static void BindFields(UIPopupsCanvas& self, UIFieldReader& field);

    void Show() override {}
    void Hide() override {}
    void ShowBonusLevelSuggestion();

private:
    Engine::Ref<UIBaseView> _bonusLevelSuggestionPopup;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
