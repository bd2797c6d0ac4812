/*
 * Fills the main menu from the level, the storers and the manager's canvases, and turns button
 * presses into calls on them. BindFields ties field and handler names to members, Construct brings
 * the services, Initialize finds the UIManager, and OnEnable runs Refresh, which decides what is
 * visible. Refresh works everything out anew and keeps no result, so it can be repeated whenever
 * the level changes. The play, skip and duel handlers use the injected services directly and so
 * need Construct to have run.
 */
#include "game/ui/screens/UIMainMenuView.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelRules.h"
#include "game/events/DuelSettings.h"
#include "game/events/DuelStorer.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPItem.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIDuelCanvas.h"
#include "game/ui/screens/UIIAPCanvas.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// Clicks on the hidden debug button beyond this many open the debug popup.
constexpr int32_t kDebugClicks = 5;
}  // namespace

// The strings are the keys by which fields and click handlers are looked up, so renaming one here
// means renaming it in the data that is read. The debug button alone is bound as optional.
void UIMainMenuView::BindFields(UIMainMenuView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
    field("_levelTitle", self._levelTitle);
    field("_playButton", self._playButton);
    field("_shopButton", self._shopButton);
    field("_shopButtonBadge", self._shopButtonBadge);
    field("_tournamentButton", self._tournamentButton);
    field("_tournamentButtonBadge", self._tournamentButtonBadge);
    field("_skipTowerLevelButton", self._skipTowerLevelButton);
    field("_duelButton", self._duelButton);
    field("_duelButtonBadge", self._duelButtonBadge);
    field("_noAdsButton", self._noAdsButton);
    field("_settingsButton", self._settingsButton);
    field.Optional("_debugButton", self._debugButton);
    field.Handler("ClickPlayGameButtonHandler", self, &UIMainMenuView::ClickPlayGameButtonHandler);
    field.Handler("ClickDebugButtonHandler", self, &UIMainMenuView::ClickDebugButtonHandler);
    field.Handler("ClickSkipLevelButtonHandler", self, &UIMainMenuView::ClickSkipLevelButtonHandler);
    field.Handler("ClickHideDebugPanelButtonHandler", self,
                  &UIMainMenuView::ClickHideDebugPanelButtonHandler);
    field.Handler("ClickShowSettingsPopupButtonHandler", self,
                  &UIMainMenuView::ClickShowSettingsPopupButtonHandler);
    field.Handler("ClickShowShopButtonHandler", self, &UIMainMenuView::ClickShowShopButtonHandler);
    field.Handler("ClickShowTournamentButtonHandler", self,
                  &UIMainMenuView::ClickShowTournamentButtonHandler);
    field.Handler("ClickShowDuelParticipantsListButtonHandler", self,
                  &UIMainMenuView::ClickShowDuelParticipantsListButtonHandler);
    field.Handler("ClickShowNoAdsButtonHandler", self, &UIMainMenuView::ClickShowNoAdsButtonHandler);
}

void UIMainMenuView::Inject(Engine::Container& c) {
    c.Call(*this, &UIMainMenuView::Construct);
}

void UIMainMenuView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                               Core::GameplayCamera& gameplayCamera,
                               Core::TournamentEventStorer& tournamentEventStorer,
                               Core::TournamentEventSettings& tournamentEventSettings,
                               Core::ShopStorer& shopStorer, Core::DuelStorer& duelStorer,
                               Core::DuelSettings& duelSettings, Core::IAdsManager& ads) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _gameplayCamera = &gameplayCamera;
    _tournamentEventStorer = &tournamentEventStorer;
    _tournamentEventSettings = &tournamentEventSettings;
    _shopStorer = &shopStorer;
    _duelStorer = &duelStorer;
    _duelSettings = &duelSettings;
    _ads = &ads;
}

void UIMainMenuView::Initialize(UIBaseCanvas& canvas) {
    UIBaseView::Initialize(canvas);
    // The cast gives null when the canvas belongs to another kind of manager. Refresh then hides
    // the entries that depend on a screen, and the handlers that open screens do nothing.
    uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
}

void UIMainMenuView::SetVisible(UIButton* button, bool visible) {
    if (button) button->GetNode().SetActive(visible);
}

void UIMainMenuView::SetVisible(Engine::UI::RectTransform* node, bool visible) {
    if (node) node->GetNode().SetActive(visible);
}

void UIMainMenuView::OnEnable() {
    // Construct sets the services together, so this one pointer tells whether injection has
    // happened. Before that Refresh would dereference null.
    if (_dataStorer) Refresh();
    // A no-ads purchase can complete while the menu is up, so the button goes at once instead of
    // waiting for the next Refresh.
    _purchased = Core::IAPManager::OnItemPurchased.Connect([this](const Core::IAPItem& item) {
        if (item.Id == Core::IAPManager::NoAdsId) SetVisible(_noAdsButton.Get(), false);
    });
}

void UIMainMenuView::OnDisable() {
    // The purchase handler captures this view, so the subscription lasts only while the view is
    // enabled; OnEnable makes a new one.
    _purchased.Reset();
}

void UIMainMenuView::Refresh() {
    const int32_t level = _dataStorer->CurrentBasicLevel();
    Core::Level* current = _gameManager->CurrentLevel();
    // With no current level both flags below are false, so the menu takes the ordinary numbered
    // title, the lower play button and no skip button.
    const Core::LevelSettings* settings = current ? current->Settings : nullptr;
    const bool bonus = settings && settings->Type == Core::LevelType::Bonus;
    const bool tower = settings && settings->Type == Core::LevelType::Tower;
    if (_levelTitle) _levelTitle->SetText(bonus ? LevelTitle::Extra : LevelTitle::Level(level));

    // An entry is offered only where its screens exist.
    const bool shop = uiManager && uiManager->ShopCanvas();
    const bool tournament = uiManager && uiManager->TournamentEventCanvas();
    const bool duel = uiManager && uiManager->DuelCanvas();
    const bool purchases = uiManager && uiManager->IAPCanvas();
    const bool settingsScreen = uiManager && uiManager->SettingsCanvas();

    // The shop also stays hidden on level 0, even when its canvas exists.
    SetVisible(_shopButton.Get(), shop && level > 0);
    SetVisible(_shopButtonBadge.Get(), _shopStorer->IsShowNotification());
    SetVisible(_tournamentButton.Get(), tournament && !_tournamentEventStorer->IsFinished());
    if (_playButton && _playButton->RectTr())
        _playButton->RectTr()->SetAnchoredPosition({0, tower ? kPlayButtonTowerY : kPlayButtonY});
    SetVisible(_skipTowerLevelButton.Get(), tower);
    SetVisible(_duelButton.Get(), duel);
    SetVisible(_duelButtonBadge.Get(), Core::DuelRules::ShowsBadge(*_duelStorer, level));
    // The badge may show from one level before StartLevel: with StartLevel 10, level 9 passes (9
    // >= 9) and level 8 does not. Widening to 64 bits before subtracting keeps the smallest
    // int32_t value from overflowing.
    const bool tournamentOpen =
        static_cast<int64_t>(level) >= static_cast<int64_t>(_tournamentEventSettings->StartLevel) - 1;
    // Two states call for attention: the welcome popup has not been opened yet, or PlayedJoined()
    // is true. Either one counts only once the level condition above holds.
    SetVisible(_tournamentButtonBadge.Get(),
               (!_tournamentEventStorer->WelcomePopupOpened() || _tournamentEventStorer->PlayedJoined()) &&
                   tournamentOpen);
    SetVisible(_noAdsButton.Get(), purchases && !_ads->IsNoAds());
    SetVisible(_settingsButton.Get(), settingsScreen);
}

void UIMainMenuView::ClickPlayGameButtonHandler() {
    _gameManager->StartGame();
    // The level is fetched after StartGame, so the camera zooms in on whatever level is current by
    // then; without one it stays where it is.
    if (Core::Level* level = _gameManager->CurrentLevel()) _gameplayCamera->ZoomIn(*level);
}

void UIMainMenuView::ClickShowShopButtonHandler() {
    // The badge is hidden here for the moment. The next Refresh asks the storer again and may
    // bring it back.
    SetVisible(_shopButtonBadge.Get(), false);
    if (uiManager) uiManager->ShowShop();
}

void UIMainMenuView::ClickShowSettingsPopupButtonHandler() {
    if (uiManager) uiManager->ShowSettings();
}

void UIMainMenuView::ClickShowTournamentButtonHandler() {
    SetVisible(_tournamentButtonBadge.Get(), false);
    if (uiManager && uiManager->TournamentEventCanvas()) uiManager->TournamentEventCanvas()->Show();
    // The tap is tracked whether or not there was a canvas to show.
    Core::Analytics::TrackTapTournamentIcon();
}

void UIMainMenuView::ClickShowDuelParticipantsListButtonHandler() {
    // The entry point is recorded before the list opens, so it is already set for anything the
    // list does with it.
    _duelStorer->SetPointOfEntry("icon");
    if (UIDuelCanvas* duel = uiManager ? uiManager->DuelScreens() : nullptr) duel->ShowParticipantsList();
}

void UIMainMenuView::ClickShowNoAdsButtonHandler() {
    // A UIIAPCanvas can open its no-ads popup directly, through the call for a button press rather
    // than the automatic offer that UIManager makes. A purchase canvas of another type is simply
    // shown.
    if (auto* iap = uiManager ? dynamic_cast<UIIAPCanvas*>(uiManager->IAPCanvas()) : nullptr)
        iap->ShowNoAdsPopupUsedButton();
    else if (uiManager && uiManager->IAPCanvas())
        uiManager->IAPCanvas()->Show();
}

// Counts the tower level as started and completed without playing it, then moves on. The level is
// read once at the top, so both events carry the skipped number: on level 7 they report 7, the
// storer receives 8, and the reloaded scene starts from there.
void UIMainMenuView::ClickSkipLevelButtonHandler() {
    const int32_t level = _dataStorer->CurrentBasicLevel();
    Core::Level* current = _gameManager->CurrentLevel();
    Core::Analytics::TrackLevelStarted(level, "skipped");
    // The step count comes from the level as it stands, or is 0 when no level is loaded.
    Core::Analytics::TrackLevelCompleted(level, current ? current->IndependentStepsCounter() : 0, "skipped");
    _dataStorer->SetIsShowTowerTutorial(false);
    _dataStorer->SetCurrentBasicLevel(level + 1);
    // The reload comes last, after the new level number is set, since it replaces the scene this
    // view belongs to.
    UIManager::ReloadGameplayScene(GetWorld());
}

void UIMainMenuView::ClickDebugButtonHandler() {
    // Clicks one to five leave the counter at 1 to 5; the sixth makes it 6, passes the test and
    // sets it back to 0, so another popup takes six more. Nothing here resets it by time, so the
    // clicks need not be quick.
    ++_debugButtonClicks;
    if (_debugButtonClicks > kDebugClicks) {
        _debugButtonClicks = 0;
        if (uiManager) uiManager->ShowDebugPopup();
    }
}

void UIMainMenuView::ClickHideDebugPanelButtonHandler() {
    // Throws away a partly counted series, so the next one starts from zero.
    _debugButtonClicks = 0;
}

}  // namespace Halvex::FrameworkUI::HyperCasual
