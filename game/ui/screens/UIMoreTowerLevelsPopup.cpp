/*
 * Trades a rewarded advert for another start of the current level. The play button leads through
 * the advert's callback to OnAd, which either shows a notice and leaves the popup open, or
 * prepares the level, hides the popup and starts the game after a delay. Declining hides the popup
 * and shows the level-completed canvas if the manager has one.
 */
#include "game/ui/screens/UIMoreTowerLevelsPopup.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/core/special/ICharacterLevels.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/AdNotice.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
constexpr double kStartDelay = 1.5;
}

void UIMoreTowerLevelsPopup::BindFields(UIMoreTowerLevelsPopup& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field.Optional("_adNoticeText", self._adNoticeText);
    field.Handler("ClickPlayButtonHandler", self, &UIMoreTowerLevelsPopup::ClickPlayButtonHandler);
    field.Handler("ClickNoThanksButtonHandler", self, &UIMoreTowerLevelsPopup::ClickNoThanksButtonHandler);
}

void UIMoreTowerLevelsPopup::Inject(Engine::Container& c) {
    c.Call(*this, &UIMoreTowerLevelsPopup::Construct);
}

void UIMoreTowerLevelsPopup::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                       Core::IAdsManager& ads) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
}

void UIMoreTowerLevelsPopup::Initialize(UIBaseCanvas& canvas) {
    UIPopupView::Initialize(canvas);
    // Null when the canvas belongs to another kind of manager; declining then just hides the
    // popup.
    _uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
}

void UIMoreTowerLevelsPopup::OnDisable() {
    AdNotice::Hide(_adNoticeText.Get(), _noticeHide);
}

void UIMoreTowerLevelsPopup::ClickPlayButtonHandler() {
    // Read before the advert is requested, so that a refusal is explained by the state at the
    // moment of the click, not by what the request left behind.
    const bool available = _ads->RewardedAvailable();
    // The advert may end after the popup is gone; the callback tests this handle before touching
    // it.
    Engine::Ref<UIMoreTowerLevelsPopup> self(this);
    _ads->ShowRewarded(Placement, [self, available](bool watched) {
        if (self) self->OnAd(watched, available);
    });
}

void UIMoreTowerLevelsPopup::OnAd(bool watched, bool wasAvailable) {
    if (!watched) {
        AdNotice::Show(_adNoticeText.Get(), AdNotice::MessageFor(wasAvailable), _noticeHide, *this);
        return;
    }
    // A missing level, or one without character levels, skips the set-up, but the game is still
    // started below.
    Core::Level* level = _gameManager->CurrentLevel();
    // The squad keeps the strength it reached: the enemies are set up against it.
    if (auto* tower = level ? dynamic_cast<Core::ICharacterLevels*>(level) : nullptr)
        tower->SetUpCharacterLevels(tower->PlayerLevel());
    Hide();
    _start = GetWorld().Timers().Register(kStartDelay, [this] { _gameManager->StartGame(); },
                                          {false, Engine::TimeKind::Game, this, nullptr});
}

void UIMoreTowerLevelsPopup::ClickNoThanksButtonHandler() {
    Hide();
    if (_uiManager && _uiManager->LevelCompleted()) _uiManager->LevelCompleted()->Show();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
