/*
 * Ties the names of the game's interface components to their C++ classes in a component registry.
 * Game() starts from the standard registry and passes it to AddTo, which adds the gameplay, level
 * end, event, duel and tutorial kinds and calls AddShopAndPurchases for the rest. The three share
 * no state beyond the registry handed along by reference. A new kind needs its header in the list
 * below and one line in the matching group.
 */
#include "game/ui/screens/UIScreenKinds.h"

#include "game/core/board/InputManager.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIDebugPopupView.h"
#include "game/ui/screens/UIGameplayView.h"
#include "game/ui/screens/UILevelProgressBarCanvas.h"
#include "game/ui/screens/UILevelProgressBarElement.h"
#include "game/ui/screens/UILevelProgressBarView.h"
#include "game/ui/screens/UILoaderView.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIMoneyLabel.h"
#include "game/ui/screens/UIPopupsCanvas.h"
#include "game/ui/screens/UIStorageNoticePopup.h"
// The level end screens.
#include "game/ui/screens/UIBonusLevelSuggestionPopup.h"
#include "game/ui/screens/UIChestLevelFailedView.h"
#include "game/ui/screens/UIDynamicRewardedPanel.h"
#include "game/ui/screens/UILevelCompletedCanvas.h"
#include "game/ui/screens/UILevelCompletedView.h"
#include "game/ui/screens/UILevelFailedCanvas.h"
#include "game/ui/screens/UILevelFailedView.h"
#include "game/ui/screens/UILevelReviveView.h"
#include "game/ui/screens/UIMoreTowerLevelsPopup.h"
#include "game/ui/screens/UIRewardedAdButton.h"
#include "game/ui/screens/UITournamentEventCanvas.h"
#include "game/ui/screens/UITournamentEventCompletedPopupView.h"
#include "game/ui/screens/UITournamentEventGameplayView.h"
#include "game/ui/screens/UITournamentEventLevelProgressBarView.h"
#include "game/ui/screens/UITournamentEventWelcomePopupView.h"
#include "game/ui/screens/UITournamentTimeLabel.h"
// The race event screens.
#include "game/ui/screens/UIRaceEventBadge.h"
#include "game/ui/screens/UIRaceEventCanvas.h"
#include "game/ui/screens/UIRaceEventCompletedPopupView.h"
#include "game/ui/screens/UIRaceEventProgressBarPanel.h"
#include "game/ui/screens/UIRaceEventWelcomePopupView.h"
// The duel screens.
#include "game/ui/screens/UIDuelCanvas.h"
#include "game/ui/screens/UIDuelCountdownView.h"
#include "game/ui/screens/UIDuelGameplayView.h"
#include "game/ui/screens/UIDuelLevelCompletedView.h"
#include "game/ui/screens/UIDuelLevelFailedView.h"
#include "game/ui/screens/UIDuelMatchmakingView.h"
#include "game/ui/screens/UIDuelParticipantsListView.h"
#include "game/ui/screens/UIDuelWelcomeView.h"
#include "game/ui/screens/UIParticipantElement.h"
// The tutorials.
#include "game/ui/screens/UIBasicGameplayTutorialManager.h"
#include "game/ui/screens/UIChestGameplayTutorialManager.h"
#include "game/ui/screens/UIDuelGameplayTutorialManager.h"
#include "game/ui/screens/UITowerGameplayTutorialManager.h"
#include "game/ui/screens/UITutorial.h"
#include "game/ui/screens/UITutorialCanvas.h"
#include "game/ui/screens/UITutorialView.h"
// The shop, settings and purchase screens.
#include "game/ui/screens/UIBackgroundSwatch.h"
#include "game/ui/screens/UIBannersBackgroundCanvas.h"
#include "game/ui/screens/UICharacterFigure.h"
#include "game/ui/screens/UIIAPCanvas.h"
#include "game/ui/screens/UINoAdsIAPView.h"
#include "game/ui/screens/UINoInternetConnectionPopup.h"
#include "game/ui/screens/UISettingsView.h"
#include "game/ui/screens/UIShopElement.h"
#include "game/ui/screens/UIShopView.h"
#include "game/ui/screens/UISpecialNoAdsPanel.h"
#include "game/ui/screens/UIUseByMoneyButton.h"

namespace Halvex::FrameworkUI::HyperCasual {

// Returns the registry by value, so the caller owns the result and must keep it alive for whatever
// borrows it, as the element factories do with their registry reference.
UIComponentRegistry UIScreenKinds::Game() {
    // The variable is not a reference, so AddTo works on this function's own object, which already
    // has the standard kinds in it.
    UIComponentRegistry registry = UIComponentRegistry::Standard();
    AddTo(registry);
    return registry;
}

// Adds to the caller's registry in place and does not bring in the standard kinds; a caller that
// starts from an empty registry gets the game's kinds alone. The shop group is included, so there
// is no need to call AddShopAndPurchases as well.
void UIScreenKinds::AddTo(UIComponentRegistry& r) {
    // The gameplay surface: it has no fields of its own.
    r.AddWidget<Core::InputManager>("InputManager", [](Core::InputManager&, UIFieldReader&) {});
    // From here on, Add takes just the class and its name, without a binder argument. Classes
    // added this way, such as UIMoneyLabel, declare a static BindFields with the same two
    // parameters as the lambda above. The text repeats the class name, but the compiler does not
    // compare the two, so a misspelling would still build.
    r.Add<UIManager>("UIManager");
    r.Add<UIMainMenuView>("UIMainMenuView");
    r.Add<UIGameplayView>("UIGameplayView");
    r.Add<UILevelProgressBarCanvas>("UILevelProgressBarCanvas");
    r.Add<UILevelProgressBarView>("UILevelProgressBarView");
    r.Add<UILevelProgressBarElement>("UILevelProgressBarElement");
    r.Add<UIMoneyLabel>("UIMoneyLabel");
    r.Add<UIDebugPopupView>("UIDebugPopupView");
    r.Add<UIPopupsCanvas>("UIPopupsCanvas");
    r.Add<UIStorageNoticePopup>("UIStorageNoticePopup");
    r.Add<UILoaderView>("UILoaderView");
    // The level end screens.
    r.Add<UILevelCompletedCanvas>("UILevelCompletedCanvas");
    r.Add<UILevelCompletedView>("UILevelCompletedView");
    // UIManager reaches this canvas through a dynamic_cast from UIBaseCanvas. If the cast gives
    // null, the stages still run without their tournament views, and FinishTournament pays the
    // reward itself instead of showing the completed popup.
    r.Add<UITournamentEventCanvas>("UITournamentEventCanvas");
    r.Add<UITournamentEventWelcomePopupView>("UITournamentEventWelcomePopupView");
    r.Add<UITournamentEventGameplayView>("UITournamentEventGameplayView");
    r.Add<UITournamentEventLevelProgressBarView>("UITournamentEventLevelProgressBarView");
    r.Add<UITournamentEventCompletedPopupView>("UITournamentEventCompletedPopupView");
    r.Add<UITournamentTimeLabel>("UITournamentTimeLabel");
    r.Add<UIDynamicRewardedPanel>("UIDynamicRewardedPanel");
    // This class derives from UIButton but has its own BindFields for its two looks, so it is
    // registered under its own name.
    r.Add<UIRewardedAdButton>("UIRewardedAdButton");
    // Registration only makes the class known by name; it does not open the popup.
    r.Add<UIMoreTowerLevelsPopup>("UIMoreTowerLevelsPopup");
    r.Add<UILevelFailedCanvas>("UILevelFailedCanvas");
    r.Add<UILevelFailedView>("UILevelFailedView");
    r.Add<UILevelReviveView>("UILevelReviveView");
    r.Add<UIChestLevelFailedView>("UIChestLevelFailedView");
    r.Add<UIBonusLevelSuggestionPopup>("UIBonusLevelSuggestionPopup");
    // The race event screens.
    r.Add<UIRaceEventCanvas>("UIRaceEventCanvas");
    // UIRaceEventCanvas holds a handle of the exact class for this popup, the progress panel and
    // the completed popup, so each needs a kind of its own rather than a shared popup kind.
    r.Add<UIRaceEventWelcomePopupView>("UIRaceEventWelcomePopupView");
    r.Add<UIRaceEventProgressBarPanel>("UIRaceEventProgressBarPanel");
    r.Add<UIRaceEventCompletedPopupView>("UIRaceEventCompletedPopupView");
    // The badge is built at run time from a separate asset. UIRaceEventProgressBarPanel names that
    // asset with the same text in _badgePrefab, but that is a separate string: renaming the kind
    // here does not change it.
    r.Add<UIRaceEventBadge>("UIRaceEventBadge");
    AddShopAndPurchases(r);
    // The duel screens.
    r.Add<UIDuelCanvas>("UIDuelCanvas");
    r.Add<UIDuelWelcomeView>("UIDuelWelcomeView");
    r.Add<UIDuelMatchmakingView>("UIDuelMatchmakingView");
    r.Add<UIDuelCountdownView>("UIDuelCountdownView");
    r.Add<UIDuelGameplayView>("UIDuelGameplayView");
    r.Add<UIDuelLevelCompletedView>("UIDuelLevelCompletedView");
    r.Add<UIDuelLevelFailedView>("UIDuelLevelFailedView");
    r.Add<UIDuelParticipantsListView>("UIDuelParticipantsListView");
    // Rows come from the asset that the duel settings name, through UIParticipantElementFactory,
    // which yields no row unless this component sits at the asset's top.
    r.Add<UIParticipantElement>("UIParticipantElement");
    // The tutorials: their screen, and the managers that fill it (no fields of their own).
    r.Add<UITutorialCanvas>("UITutorialCanvas");
    r.Add<UITutorialView>("UITutorialView");
    // The empty binder reads nothing from the asset. If one of these tutorial classes gains a
    // field to be filled there, its lambda has to be replaced as well.
    r.AddWidget<UITutorial>("UITutorial", [](UITutorial&, UIFieldReader&) {});
    r.AddWidget<UIBasicGameplayTutorialManager>("UIBasicGameplayTutorialManager",
                                                [](UIBasicGameplayTutorialManager&, UIFieldReader&) {});
    r.AddWidget<UIChestGameplayTutorialManager>("UIChestGameplayTutorialManager",
                                                [](UIChestGameplayTutorialManager&, UIFieldReader&) {});
    r.AddWidget<UITowerGameplayTutorialManager>("UITowerGameplayTutorialManager",
                                                [](UITowerGameplayTutorialManager&, UIFieldReader&) {});
    r.AddWidget<UIDuelGameplayTutorialManager>("UIDuelGameplayTutorialManager",
                                               [](UIDuelGameplayTutorialManager&, UIFieldReader&) {});
}

// Called from the middle of AddTo with the same registry, so these kinds become part of what
// Game() returns.
void UIScreenKinds::AddShopAndPurchases(UIComponentRegistry& r) {
    r.Add<UIShopView>("UIShopView");
    r.Add<UIShopElement>("UIShopElement");
    r.Add<UICharacterFigure>("UICharacterFigure");
    r.Add<UIBackgroundSwatch>("UIBackgroundSwatch");
    r.Add<UISettingsView>("UISettingsView");
    r.Add<UIIAPCanvas>("UIIAPCanvas");
    r.Add<UINoAdsIAPView>("UINoAdsIAPView");
    r.Add<UINoInternetConnectionPopup>("UINoInternetConnectionPopup");
    r.Add<UIUseByMoneyButton>("UIUseByMoneyButton");
    r.Add<UIBannersBackgroundCanvas>("UIBannersBackgroundCanvas");
    r.Add<UISpecialNoAdsPanel>("UISpecialNoAdsPanel");
}

}  // namespace Halvex::FrameworkUI::HyperCasual
