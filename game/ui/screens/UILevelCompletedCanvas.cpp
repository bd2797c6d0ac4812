/*
 * Passes show and hide on to the completed view and the tower offer, leaving the canvas's own node
 * as it is. The services and the manager are stored during setup, and the accessors hand the two
 * views to other code, so callers must expect null from either.
 */
#include "game/ui/screens/UILevelCompletedCanvas.h"

#include "engine/di/Container.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UILevelCompletedView.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIMoreTowerLevelsPopup.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UILevelCompletedCanvas::BindFields(UILevelCompletedCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_levelCompletedView", self._levelCompletedView);
    // Bound as optional, so this handle may stay empty; Hide tests it for that reason.
    field.Optional("_moreTowerLevelsPopup", self._moreTowerLevelsPopup);
}

void UILevelCompletedCanvas::Inject(Engine::Container& c) {
    c.Call(*this, &UILevelCompletedCanvas::Construct);
}

void UILevelCompletedCanvas::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                       Core::IAdsManager& ads) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
}

void UILevelCompletedCanvas::Initialize(UIBaseManager& manager) {
    UIBaseCanvas::Initialize(manager);
    // The pointer form of the cast gives null, not an exception, when the manager is another kind
    // of UIBaseManager.
    _uiManager = dynamic_cast<UIManager*>(&manager);
}

UILevelCompletedView* UILevelCompletedCanvas::LevelCompletedView() const {
    return _levelCompletedView.Get();
}
UIMoreTowerLevelsPopup* UILevelCompletedCanvas::MoreTowerLevelsPopup() const {
    return _moreTowerLevelsPopup.Get();
}

void UILevelCompletedCanvas::Show() {
    _isAlreadyShownMoreTowerLevelsPopup = false;
    if (_levelCompletedView) _levelCompletedView->Show();
}

// Closes the offer too, though Show does not open it: one opened in between would otherwise
// outlast the view.
void UILevelCompletedCanvas::Hide() {
    if (_levelCompletedView) _levelCompletedView->Hide();
    if (_moreTowerLevelsPopup) _moreTowerLevelsPopup->Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
