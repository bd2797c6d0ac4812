/*
 * Handles the two answers to the bonus level offer. The play button asks for a rewarded
 * advertisement, whose result comes back through OnAd: a watched one switches the level sequence,
 * clears the offer's flag, saves and reloads the scene, while an unwatched one only puts up a
 * notice. The hide button brings the menu back, clears the same flag and closes the popup.
 */
#include "game/ui/screens/UIBonusLevelSuggestionPopup.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/AdNotice.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIBonusLevelSuggestionPopup::BindFields(UIBonusLevelSuggestionPopup& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_playButton", self._playButton);
    field("_hideButton", self._hideButton);
    field.Optional("_adNoticeText", self._adNoticeText);
    field.Handler("ClickPlayButtonHandler", self, &UIBonusLevelSuggestionPopup::ClickPlayButtonHandler);
    field.Handler("ClickHideButtonHandler", self, &UIBonusLevelSuggestionPopup::ClickHideButtonHandler);
}

void UIBonusLevelSuggestionPopup::Inject(Engine::Container& c) {
    c.Call(*this, &UIBonusLevelSuggestionPopup::Construct);
}

void UIBonusLevelSuggestionPopup::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                            Core::IAdsManager& ads) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
}

void UIBonusLevelSuggestionPopup::Initialize(UIBaseCanvas& canvas) {
    UIPopupView::Initialize(canvas);
    // Null when the canvas belongs to another kind of manager; ClickHideButtonHandler checks for
    // that before showing the menu.
    _uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
}

void UIBonusLevelSuggestionPopup::OnDisable() {
    // The notice goes with the popup, so a later opening does not start with an old message.
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
}

void UIBonusLevelSuggestionPopup::ClickPlayButtonHandler() {
    // Read before the advertisement is requested, because the request itself may change the
    // answer. OnAd needs it to choose the message when nothing was watched.
    const bool available = _ads->RewardedAvailable();
    Engine::Ref<UIBonusLevelSuggestionPopup> self(this);
    // The popup may be destroyed while the advertisement runs, so the callback tests its reference
    // before using it.
    _ads->ShowRewarded(Placement, [self, available](bool watched) {
        if (self) self->OnAd(watched, available);
    });
}

void UIBonusLevelSuggestionPopup::OnAd(bool watched, bool wasAvailable) {
    if (!watched) {
        // The offer stays; the player may try again or decline.
        AdNotice::Show(_adNoticeText.Get(), AdNotice::MessageFor(wasAvailable), _noticeHide, *this);
        return;
    }
    // The sequence is a static of GameManager and so outlives this popup and its scene; it has to
    // be set before the reload below.
    Core::GameManager::Sequence = Core::LevelSequenceName::Bonus;
    _dataStorer->SetIsShowBonusLevelSuggestion(false);
    // The answered offer is written before the scene is rebuilt for the bonus level.
    _gameManager->SaveDataToStore();
    UIManager::ReloadGameplayScene(GetWorld());
}

void UIBonusLevelSuggestionPopup::ClickHideButtonHandler() {
    if (_uiManager) _uiManager->ShowMenu();
    _dataStorer->SetIsShowBonusLevelSuggestion(false);
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
