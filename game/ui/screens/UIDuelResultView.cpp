/*
 * Fills the cards that both duel result screens show and times their celebration. A derived screen
 * calls Fill when it opens, which reads the floor counts from the current level into
 * `_playerFloors` and `_enemyFloors`, and then CelebrateAfter to schedule the pop-in. Fill must
 * run before anything that uses the floor counts, since nothing else here sets them.
 */
#include "game/ui/screens/UIDuelResultView.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/geoip/UIFlagImage.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/DuelScreens.h"
#include "game/ui/screens/UIDuelCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIDuelResultView::BindFields(UIDuelResultView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_winnerName", self._winnerName);
    field("_winnerFlagImage", self._winnerFlagImage);
    field("_playerName", self._playerName);
    field("_playerFlagImage", self._playerFlagImage);
    field("_playerSortedFloors", self._playerSortedFloors);
    field("_enemyName", self._enemyName);
    field("_enemyFlagImage", self._enemyFlagImage);
    field("_enemySortedFloors", self._enemySortedFloors);
    field.Optional("_playerLabelConfetti", self._playerLabelConfetti);
    field.Optional("_winnerRibbonImage", self._winnerRibbonImage);
    field.Optional("_glowImage", self._glowImage);
}

void UIDuelResultView::Inject(Engine::Container& c) {
    c.Call(*this, &UIDuelResultView::Construct);
    // Resolved separately because it may be missing; Fill then leaves the player's flag as it is.
    _geoip = c.TryResolve<GeoIP::GeoIPService>();
}

void UIDuelResultView::Construct(Core::GameManager& gameManager, Core::DuelStorer& duelStorer,
                                 Core::DataStorer& dataStorer, Core::IAdsManager& ads) {
    _gameManager = &gameManager;
    _duelStorer = &duelStorer;
    _dataStorer = &dataStorer;
    _ads = &ads;
}

UIDuelCanvas* UIDuelResultView::DuelCanvas() const {
    // Gives null when the panel's canvas is of another type, so callers must test the result.
    return dynamic_cast<UIDuelCanvas*>(BaseCanvas());
}

void UIDuelResultView::Fill() {
    // The counts come from the level the game manager holds now, so this has to run before another
    // level replaces the one just played.
    const DuelSides sides = DuelSides::Of(_gameManager->CurrentLevel());
    _playerFloors = sides.PlayerFloors();
    _enemyFloors = sides.EnemyFloors();
    // With no current opponent the names and flags keep what they showed before; the floor counts
    // are still written.
    if (const Core::DuelParticipant* enemy = _duelStorer->GetCurrentOpponent()) {
        if (_winnerName) _winnerName->SetText(enemy->Name());
        if (_winnerFlagImage) _winnerFlagImage->SetCountry(enemy->Country());
        if (_enemyName) _enemyName->SetText(enemy->Name());
        if (_enemyFlagImage) _enemyFlagImage->SetCountry(enemy->Country());
    }
    if (_enemySortedFloors) _enemySortedFloors->SetText(std::to_string(_enemyFloors));
    if (_playerName) _playerName->SetText("You");
    if (_playerFlagImage && _geoip) _playerFlagImage->SetFlag(_geoip->GetUserCountryFlag());
    if (_playerSortedFloors) _playerSortedFloors->SetText(std::to_string(_playerFloors));
    // The ribbon waits hidden for the celebration.
    if (_winnerRibbonImage) _winnerRibbonImage->GetNode().SetActive(false);
    // Hidden again at every fill, because an earlier celebration may have left the ribbon and the
    // glow visible.
    if (_glowImage) _glowImage->GetNode().SetActive(false);
}

void UIDuelResultView::CelebrateAfter(double delay) {
    // Cancelling first keeps at most one celebration pending when this is called again.
    _celebration.Cancel();
    _celebration = GetWorld().Timers().Register(delay, [this] { Celebrate(); },
                                                {false, Engine::TimeKind::Game, this, nullptr});
}

// Runs from the timer or directly, as the won screen does on the space key; a direct call leaves a
// pending timer in place.
void UIDuelResultView::Celebrate() {
    if (_playerLabelConfetti) DuelScreens::PlayParticles(_playerLabelConfetti->GetNode());
    // An image that is not bound is passed on as a null pointer.
    DuelScreens::PopIn(_winnerRibbonImage ? &_winnerRibbonImage->GetNode() : nullptr);
    DuelScreens::PopIn(_glowImage ? &_glowImage->GetNode() : nullptr);
}

void UIDuelResultView::CancelTimers() {
    // The timer's callback uses the raw `this`, so a screen that closes should cancel it, as the
    // won screen does in OnDisable.
    _celebration.Cancel();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
