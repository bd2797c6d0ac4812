/*
 * Picks a failed-level view in Show() from the running sequence and takes the views down again in
 * Hide(). The handles come from BindFields and the services from Construct, so both have to run
 * before Show() can do its work. A revive view that ends without a revive calls back into
 * ShowFailedAfterRevive(), which swaps to the plain failed view after a delay. The timer behind
 * that delay is shared state: Show(), Hide() and ShowFailedAfterRevive() each cancel it, so a late
 * view cannot turn up over a newer choice.
 */
#include "game/ui/screens/UILevelFailedCanvas.h"

#include <string>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/core/board/Level.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIChestLevelFailedView.h"
#include "game/ui/screens/UILevelFailedView.h"
#include "game/ui/screens/UILevelReviveView.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

using Core::LevelSequenceName;

namespace {
// The handles are weak, so each is tested first: a view that was never bound or has been destroyed
// is skipped.
template <class V>
void ShowView(const Engine::Ref<V>& view) {
    if (view) view->Show();
}
template <class V>
void HideView(const Engine::Ref<V>& view) {
    if (view) view->Hide();
}
}  // namespace

void UILevelFailedCanvas::BindFields(UILevelFailedCanvas& self, UIFieldReader& field) {
    UIBaseCanvas::BindFields(self, field);
    field("_levelFailedView", self._levelFailedView);
    field("_newLevelFailedView", self._newLevelFailedView);
    field("_bonusLevelRevive", self._bonusLevelRevive);
    // May be absent from the asset; the code that hides this view tests the handle first.
    field.Optional("_towerLevelRevive", self._towerLevelRevive);
    field("_tournamentLevelRevive", self._tournamentLevelRevive);
    field("_chestLevelFailedView", self._chestLevelFailedView);
}

void UILevelFailedCanvas::Inject(Engine::Container& c) {
    c.Call(*this, &UILevelFailedCanvas::Construct);
}

void UILevelFailedCanvas::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                    Core::IAdsManager& ads) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
}

void UILevelFailedCanvas::Initialize(UIBaseManager& manager) {
    UIBaseCanvas::Initialize(manager);
    // Becomes null when the manager is of another type.
    _uiManager = dynamic_cast<UIManager*>(&manager);
}

UILevelFailedView* UILevelFailedCanvas::LevelFailedView() const {
    return _levelFailedView.Get();
}
UILevelFailedView* UILevelFailedCanvas::NewLevelFailedView() const {
    return _newLevelFailedView.Get();
}
UILevelReviveView* UILevelFailedCanvas::BonusLevelRevive() const {
    return _bonusLevelRevive.Get();
}
UILevelReviveView* UILevelFailedCanvas::TournamentLevelRevive() const {
    return _tournamentLevelRevive.Get();
}
UIChestLevelFailedView* UILevelFailedCanvas::ChestLevelFailedView() const {
    return _chestLevelFailedView.Get();
}

void UILevelFailedCanvas::Show() {
    if (!_gameManager) return;
    // A plain view still waiting from an earlier revive would otherwise appear beside the one
    // chosen below.
    _afterRevive.Cancel();
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Tournament:
            // The flag is read here but not used up, unlike in the bonus case, so this method sets
            // no limit of its own on tournament revives.
            if (_gameManager->CanUseRevive)
                ShowView(_tournamentLevelRevive);
            else
                ShowView(_levelFailedView);
            break;
        case LevelSequenceName::Bonus:
            // The countdown revive comes once per attempt (the session allows it again on a reload).
            if (_gameManager->CanUseRevive) {
                ShowView(_bonusLevelRevive);
                // Using up the flag here sends the next failure to the plain view, as long as
                // nothing has set it again in between.
                _gameManager->CanUseRevive = false;
            } else {
                ShowView(_levelFailedView);
            }
            break;
        case LevelSequenceName::Default: {
            Core::Level* level = _gameManager->CurrentLevel();
            // With no level, or a level without settings, the choice falls to the main-line view
            // instead of failing.
            if (level && level->Settings && level->Settings->Type == Core::LevelType::Chest)
                ShowView(_chestLevelFailedView);
            else
                ShowView(_newLevelFailedView);
            break;
        }
        case LevelSequenceName::PvP:
            break;
    }
}

void UILevelFailedCanvas::Hide() {
    // Without this, a view hidden within the 0.5 s wait would be followed by the plain view
    // popping up on a closed canvas.
    _afterRevive.Cancel();
    HideView(_levelFailedView);
    HideView(_newLevelFailedView);
    HideView(_bonusLevelRevive);
    HideView(_towerLevelRevive);
    HideView(_tournamentLevelRevive);
    HideView(_chestLevelFailedView);
}

void UILevelFailedCanvas::ShowFailedAfterRevive(const char* notice) {
    HideView(_bonusLevelRevive);
    HideView(_towerLevelRevive);
    HideView(_tournamentLevelRevive);
    HideView(_newLevelFailedView);
    // The timer fires after this call has returned, when the caller's text may be gone, so the
    // lambda keeps its own copy. Null becomes an empty string, which stands for no notice.
    std::string message = notice ? notice : "";
    _afterRevive.Cancel();
    _afterRevive = GetWorld().Timers().Register(FailedAfterReviveDelay,
                                                [this, message] {
                                                    if (!_levelFailedView) return;
                                                    // The view has to be shown before the notice is set,
                                                    // because its OnEnable() hides whatever notice is
                                                    // there.
                                                    _levelFailedView->Show();
                                                    if (!message.empty())
                                                        _levelFailedView->ShowAdNotice(message.c_str());
                                                },
                                                {false, Engine::TimeKind::Game, this, nullptr});
}

}  // namespace Halvex::FrameworkUI::HyperCasual
