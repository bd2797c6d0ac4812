#include "game/ui/screens/UIDebugPopupView.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Text.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/LevelSequenceService.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIDebugPopupView::BindFields(UIDebugPopupView& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_levelTitle", self._levelTitle);
    // Held so a script can press them; their clicks come through the handlers below.
    field.Optional("_previousLevelButton", self._previousLevelButton);
    field.Optional("_nextLevelButton", self._nextLevelButton);
    field.Optional("_hideButton", self._hideButton);
    field.Handler("ClickPreviousLevelButtonHandler", self,
                  &UIDebugPopupView::ClickPreviousLevelButtonHandler);
    field.Handler("ClickNextLevelButtonHandler", self, &UIDebugPopupView::ClickNextLevelButtonHandler);
    field.Handler("ClickHideButtonHandler", self, &UIDebugPopupView::ClickHideButtonHandler);
}

void UIDebugPopupView::Inject(Engine::Container& c) {
    c.Call(*this, &UIDebugPopupView::Construct);
    // The menu counts the clicks that open this popup; closing it starts that count again.
    _mainMenu = Engine::Ref<UIMainMenuView>(c.TryResolve<UIMainMenuView>());
    _uiManager = Engine::Ref<UIManager>(c.TryResolve<UIManager>());
}

void UIDebugPopupView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                 Core::LevelSequenceService& levelSequenceService,
                                 Core::RaceEventStorer& raceEventStorer) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _levelSequenceService = &levelSequenceService;
    _raceEventStorer = &raceEventStorer;
}

void UIDebugPopupView::OnEnable() {
    RefreshTitle();
}

void UIDebugPopupView::RefreshTitle() {
    if (_levelTitle && _dataStorer) _levelTitle->SetText(LevelTitle::Level(_dataStorer->CurrentBasicLevel()));
}

void UIDebugPopupView::ClickPreviousLevelButtonHandler() {
    // Level 1 has nothing before it: the catalogue knows no negative index.
    if (_dataStorer->CurrentBasicLevel() <= 0) return;
    GetWorld().Tweens().KillAll();
    RebuildAt(_dataStorer->CurrentBasicLevel() - 1);
}

void UIDebugPopupView::ClickNextLevelButtonHandler() {
    GetWorld().Tweens().KillAll();
    const int level = _dataStorer->CurrentBasicLevel();
    if (_raceEventStorer->IsActive()) _raceEventStorer->LevelFinish(level);
    RebuildAt(level + 1);
}

void UIDebugPopupView::RebuildAt(int level) {
    _dataStorer->SetCurrentBasicLevel(level);
    _gameManager->UnsetHandlersForCurrentLevel();
    _levelSequenceService->Create();
    _gameManager->SetHandlersForCurrentLevel();
    RefreshTitle();
    // The menu under the popup follows: its title and entries, the progress bar and the camera on
    // the rebuilt level.
    if (_uiManager) _uiManager->ShowMenu();
    if (_mainMenu) _mainMenu->Refresh();
}

void UIDebugPopupView::ClickHideButtonHandler() {
    if (_mainMenu) _mainMenu->ClickHideDebugPanelButtonHandler();
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
