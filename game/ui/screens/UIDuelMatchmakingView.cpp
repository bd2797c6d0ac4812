/*
 * Runs the opponent search as a single routine: a random wait, the choice of the match, the found
 * card, a second wait and the scene reload. The view keeps no result of its own: Matchmake leaves
 * the opponent in the DuelStorer, where this view reads it for the card and UIDuelGameplayView
 * reads it for the score bar.
 */
#include "game/ui/screens/UIDuelMatchmakingView.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/DuelRules.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/geoip/UIFlagImage.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIDuelMatchmakingView::BindFields(UIDuelMatchmakingView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_searchState", self._searchState);
    field("_searchStatePlayerName", self._searchStatePlayerName);
    field("_searchStatePlayerFlagImage", self._searchStatePlayerFlagImage);
    field("_foundState", self._foundState);
    field("_enemyName", self._enemyName);
    field("_enemyFlagImage", self._enemyFlagImage);
    field.Optional("_loadingFoundState", self._loadingFoundState);
}

void UIDuelMatchmakingView::Inject(Engine::Container& c) {
    c.Call(*this, &UIDuelMatchmakingView::Construct);
    // May be null; the player's flag image is then left as it is.
    _geoip = c.TryResolve<GeoIP::GeoIPService>();
}

void UIDuelMatchmakingView::Construct(Core::DuelStorer& duelStorer) {
    _duelStorer = &duelStorer;
}

void UIDuelMatchmakingView::OnEnable() {
    if (!_duelStorer) return;
    StartRoutine(Search());
}

// With a random wait of 1.4 seconds, the opponent appears at 1.4 s and the reload comes at 3.4 s.
Engine::Routine UIDuelMatchmakingView::Search() {
    if (_searchStatePlayerName) _searchStatePlayerName->SetText("YOU");
    if (_searchStatePlayerFlagImage && _geoip)
        _searchStatePlayerFlagImage->SetFlag(_geoip->GetUserCountryFlag());
    // Both states are set here because an earlier run that found an opponent ends with them the
    // other way round.
    if (_searchState) _searchState->GetNode().SetActive(true);
    if (_foundState) _foundState->GetNode().SetActive(false);
    Engine::World& world = GetWorld();
    // The opponent is not chosen until this wait is over, so closing the panel during it leaves
    // the stored match untouched.
    co_await Engine::WaitSeconds(world.GetRandom().Range(float(MinSearchSeconds), float(MaxSearchSeconds)));
    // With no opponent or no duel level there is no match to load: the search stays on screen and
    // the reason is in the log.
    if (!Core::DuelRules::Matchmake(*_duelStorer, world.GetRandom())) co_return;
    if (const Core::DuelParticipant* enemy = _duelStorer->GetCurrentOpponent()) {
        if (_enemyName) _enemyName->SetText(enemy->Name());
        if (_enemyFlagImage) _enemyFlagImage->SetCountry(enemy->Country());
    }
    if (_loadingFoundState) _loadingFoundState->GetNode().SetActive(false);
    // The search's own part (the empty card, "searching") gives way to the opponent.
    if (_searchState) _searchState->GetNode().SetActive(false);
    if (_foundState) {
        _foundState->GetNode().SetActive(true);
        // The small scale is set anew on each run, since a finished pop leaves the card at full
        // size. OutBack carries it slightly past 1 before it settles.
        _foundState->GetNode().SetLocalScale(glm::vec3(0.3f));
        world.Tweens().LocalScale(_foundState->GetNode(), glm::vec3(1), 0.35f).SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::WaitSeconds(FoundSeconds);
    // Sequence is static and so outlives the scene. It has to be set before the reload, or the new
    // scene would not open as a duel.
    Core::GameManager::Sequence = Core::LevelSequenceName::PvP;
    UIManager::ReloadGameplayScene(world);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
