/*
 * Directs which canvases are up in the gameplay scene, from the first menu through the end of a
 * level to the flight to the next. Start launches StartOfScene, which subscribes to four game
 * manager events and opens the screens for the current sequence; from then on the event handlers
 * drive the changes. GameManager::Sequence is static, so it outlives a scene reload and picks the
 * branch at each stage. Delayed steps share one timer handle, _pending, so a revive or a new
 * result can cancel what was due.
 */
#include "game/ui/screens/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelRules.h"
#include "game/events/DuelSettings.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventRules.h"
#include "game/events/RaceEventSettings.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventRules.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSequenceService.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIDuelCanvas.h"
#include "game/ui/screens/UIIAPCanvas.h"
#include "game/ui/screens/UILevelProgressBarCanvas.h"
#include "game/ui/screens/UIRaceEventCanvas.h"
#include "game/ui/screens/UIStorageNoticePopup.h"

namespace Halvex::FrameworkUI::HyperCasual {

using Core::LevelSequenceName;

namespace {
// Failed levels wait this long before their screen, so the player sees the level stop.
constexpr double kFailedScreenDelay = 0.5;
// Without a level-completed screen the flow goes on by itself once the floors' dance has been seen.
constexpr double kContinueWithoutScreenDelay = 1.5;
// A duel's result screen waits this long, so both sides see the last floor settle.
constexpr double kDuelResultDelay = 2;
// Each of the flight's two legs takes this long, so the whole flight lasts 3.
constexpr float kFlightHalf = 1.5f;
// The first leg climbs by this much from the camera's position for the finished level.
const glm::vec3 kFlightRise{0, 25, 0};
// The second leg ends this far from the next level's camera position, pulled back along z.
const glm::vec3 kOverviewOffset{0, 0, -40};
}  // namespace

// The input, menu, gameplay and progress bar canvases are bound as required, the rest as optional.
// A missing optional canvas stays null, and the flow below either skips its step or takes another
// way on.
void UIManager::BindFields(UIManager& self, UIFieldReader& field) {
    UIBaseManager::BindFields(self, field);
    field("_inputCanvas", self._inputCanvas);
    field("_mainMenuCanvas", self._mainMenuCanvas);
    field("_gameplayCanvas", self._gameplayCanvas);
    field("_levelProgressBarCanvas", self._levelProgressBarCanvas);
    field.Optional("_levelFailedCanvas", self._levelFailedCanvas);
    field.Optional("_levelCompletedCanvas", self._levelCompletedCanvas);
    field.Optional("_settingsCanvas", self._settingsCanvas);
    field.Optional("_debugCanvas", self._debugCanvas);
    field.Optional("_bonusLevelSuggestionCanvas", self._bonusLevelSuggestionCanvas);
    field.Optional("_raceEventCanvas", self._raceEventCanvas);
    field.Optional("_shopCanvas", self._shopCanvas);
    field.Optional("_tournamentEventCanvas", self._tournamentEventCanvas);
    field.Optional("_duelCanvas", self._duelCanvas);
    field.Optional("_iapCanvas", self._iapCanvas);
    field.Optional("_adPreviewCanvas", self._adPreviewCanvas);
    field.Optional("_storageNoticePopup", self._storageNoticePopup);
}

void UIManager::Inject(Engine::Container& c) {
    c.Call(*this, &UIManager::Construct);
    _clock = &c.Resolve<Tools::DateTimeExt>();
}

void UIManager::Construct(Core::GameManager& gameManager, Core::DataStorer& dataStorer,
                          Core::RaceEventStorer& raceEventStorer, Core::RaceEventSettings& raceEventSettings,
                          Core::GameplayCamera& gameplayCamera,
                          Core::LevelSequenceService& levelSequenceService,
                          Core::TournamentEventStorer& tournamentEventStorer, Core::ILevelIndex& levelIndex,
                          Core::IAdsManager& ads, Core::TournamentEventSettings& tournamentEventSettings,
                          Core::DuelStorer& duelStorer, Core::DuelSettings& duelSettings) {
    _gameManager = &gameManager;
    _dataStorer = &dataStorer;
    _raceEventStorer = &raceEventStorer;
    _raceEventSettings = &raceEventSettings;
    _gameplayCamera = &gameplayCamera;
    _levelSequenceService = &levelSequenceService;
    _tournamentEventStorer = &tournamentEventStorer;
    _levelIndex = &levelIndex;
    _ads = &ads;
    _tournamentEventSettings = &tournamentEventSettings;
    _duelStorer = &duelStorer;
    _duelSettings = &duelSettings;
    // This works only if BindFields has already run; with the reference still empty the preview
    // canvas would be left as it is.
    if (_adPreviewCanvas) _adPreviewCanvas->GetNode().SetActive(false);
}

// Static, so that the menu can also restart the scene with nothing but a world. Tweens are killed
// before the load because they may still be moving nodes of the scene being replaced, such as the
// camera during a flight.
void UIManager::ReloadGameplayScene(Engine::World& world) {
    world.Tweens().KillAll();
    auto& scenes = world.Scenes();
    scenes.Load(scenes.IndexOf(Core::AppLoader::kGameplayScene));
}

UIBaseCanvas* UIManager::LevelFailedCanvas() const {
    return _levelFailedCanvas.Get();
}
UIBaseCanvas* UIManager::GameplayCanvas() const {
    return _gameplayCanvas.Get();
}
UIBaseCanvas* UIManager::InputCanvas() const {
    return _inputCanvas.Get();
}
UIBaseCanvas* UIManager::LevelCompleted() const {
    return _levelCompletedCanvas.Get();
}
UIBaseCanvas* UIManager::ShopCanvas() const {
    return _shopCanvas.Get();
}
UIBaseCanvas* UIManager::TournamentEventCanvas() const {
    return _tournamentEventCanvas.Get();
}
UIBaseCanvas* UIManager::SettingsCanvas() const {
    return _settingsCanvas.Get();
}
UIBaseCanvas* UIManager::DebugCanvas() const {
    return _debugCanvas.Get();
}
UIBaseCanvas* UIManager::DuelCanvas() const {
    return _duelCanvas.Get();
}
UIBaseCanvas* UIManager::IAPCanvas() const {
    return _iapCanvas.Get();
}

// Show and Hide accept null, which lets the callers treat a canvas the game does not hold like any
// other.
void UIManager::Show(UIBaseCanvas* canvas) {
    if (canvas) canvas->Show();
}
void UIManager::Hide(UIBaseCanvas* canvas) {
    if (canvas) canvas->Hide();
}

// Gives null both when there is no race canvas and when the canvas is of another type, so callers
// need a single check.
UIRaceEventCanvas* UIManager::RaceEventCanvas() const {
    return dynamic_cast<UIRaceEventCanvas*>(_raceEventCanvas.Get());
}

// The canvas is tested first, so the race rules are not asked when there is nothing to show. The
// flag is passed on to the bar: false when a level starts, true during the flight.
void UIManager::ShowRaceProgressBar(bool slideBadges) {
    UIRaceEventCanvas* race = RaceEventCanvas();
    if (race && Core::RaceEventRules::ShowsProgressBar(*_raceEventStorer)) race->ShowProgressBar(slideBadges);
}

void UIManager::HideRaceProgressBar() {
    if (UIRaceEventCanvas* race = RaceEventCanvas()) race->HideProgressBar();
}

// Returns 0 until the services are injected.
int UIManager::CurrentBasicLevel() const {
    return _dataStorer ? _dataStorer->CurrentBasicLevel() : 0;
}

void UIManager::Start() {
    UIBaseManager::Start();
    // StartOfScene uses the game manager without a check, so it must not be launched before
    // Construct has run.
    if (!_gameManager) {
        Engine::Log::Error("UIManager: its services were not injected (Construct); the screens stay hidden");
        return;
    }
    StartRoutine(StartOfScene());
}

Engine::Routine UIManager::StartOfScene() {
    // The level and every injected service of the scene exist from the next frame on.
    co_await Engine::NextFrame{};
    // The subscriptions come before the switch below because its PvP branch may start the game
    // right away, and OnGameStarted has to be heard then.
    _started = _gameManager->OnGameStarted.Connect([this](Core::GameManager*) { OnGameStarted(); });
    _completed = _gameManager->OnGameCompleted.Connect([this](Core::GameManager*) { OnGameCompleted(); });
    _failed = _gameManager->OnGameFailed.Connect([this](Core::GameManager*) { OnGameFailed(); });
    _revived = _gameManager->OnGameRevive.Connect([this](Core::GameManager*) { OnGameRevive(); });
    // Starts from a known state with the main canvases hidden, so each branch has only to show
    // what it needs.
    Reset();
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Tournament:
            StartTournamentScene();
            break;
        case LevelSequenceName::PvP:
            // This branch does not go through ShowMenu, which would otherwise aim the camera, so
            // it is pointed at the level here.
            if (Core::Level* level = _gameManager->CurrentLevel()) _gameplayCamera->LookAt(*level);
            // The duel's countdown starts its level; without the duel screens the level starts at once.
            if (auto* duel = DuelScreens())
                duel->ShowCountdownView();
            else
                _gameManager->StartGame();
            break;
        // A bonus level begins at the menu just like an ordinary one.
        case LevelSequenceName::Default:
        case LevelSequenceName::Bonus:
            ShowMenu();
            CheckToShowSomePopups();
            ShowStorageNotice();
            break;
    }
    // The purchase canvas is shown in each of the modes, after the mode's own screens.
    Show(_iapCanvas.Get());
    _ready = true;
}

// The handlers capture this manager, so they are disconnected when it is disabled and cannot be
// called on it afterwards.
void UIManager::OnDisable() {
    _started.Reset();
    _completed.Reset();
    _failed.Reset();
    _revived.Reset();
}

// The level-failed and level-completed canvases are not touched here; OnGameRevive and
// MoveToNextLevel hide those.
void UIManager::Reset() {
    Hide(_inputCanvas.Get());
    Hide(_mainMenuCanvas.Get());
    Hide(_levelProgressBarCanvas.Get());
    Hide(_gameplayCanvas.Get());
    Hide(_bonusLevelSuggestionCanvas.Get());
    Hide(_tournamentEventCanvas.Get());
}

// Also the fallback when MoveToNextLevel finds no level to fly to. The camera is moved only when
// there is a level to look at.
void UIManager::ShowMenu() {
    Show(_inputCanvas.Get());
    Show(_mainMenuCanvas.Get());
    Show(_levelProgressBarCanvas.Get());
    Hide(_gameplayCanvas.Get());
    Hide(_bonusLevelSuggestionCanvas.Get());
    if (Core::Level* level = _gameManager ? _gameManager->CurrentLevel() : nullptr)
        _gameplayCamera->ObserveView(*level);
}

void UIManager::ShowMenuAndInput() {
    Show(_mainMenuCanvas.Get());
    Show(_inputCanvas.Get());
}

void UIManager::ShowSettings() {
    Show(_settingsCanvas.Get());
}
void UIManager::ShowShop() {
    Show(_shopCanvas.Get());
}
void UIManager::ShowDebugPopup() {
    Show(_debugCanvas.Get());
}

void UIManager::ShowStorageNotice() {
    if (_storageNoticePopup) _storageNoticePopup->ShowIfAny();
}

// Swaps the menu for the playing screens. Duels and tournaments bring their own gameplay view and
// return early, so the common gameplay canvas and the race bar appear for default and bonus levels
// alone.
void UIManager::OnGameStarted() {
    Show(_inputCanvas.Get());
    Hide(_mainMenuCanvas.Get());
    Hide(_levelProgressBarCanvas.Get());
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::PvP:
            if (auto* duel = DuelScreens()) duel->ShowGameplayView();
            return;
        case LevelSequenceName::Tournament:
            ShowTournamentGameplay(true);
            return;
        default:
            Show(_gameplayCanvas.Get());
            ShowRaceProgressBar(false);
    }
}

// Input is closed first in every mode, so the player cannot act on a finished level while its
// result is on the way. What follows depends on the sequence: a completed screen or a timed step,
// a delayed duel result, or the tournament's own handling.
void UIManager::OnGameCompleted() {
    Hide(_inputCanvas.Get());
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Default:
        case LevelSequenceName::Bonus:
            Hide(_gameplayCanvas.Get());
            HideRaceProgressBar();
            // The timer stands in for the completed screen, so the two are never both set going.
            // Its handle is kept in _pending, where a failure or a revive can cancel it.
            if (_levelCompletedCanvas)
                _levelCompletedCanvas->Show();
            else
                _pending = GetWorld().Timers().Register(kContinueWithoutScreenDelay,
                                                        [this] { ContinueWithoutCompletedScreen(); },
                                                        {false, Engine::TimeKind::Game, this, nullptr});
            break;
        case LevelSequenceName::PvP:
            ShowDuelResultLater(true);
            break;
        case LevelSequenceName::Tournament:
            OnTournamentLevelCompleted();
            break;
    }
}

// Does the bookkeeping for a level won where no completed screen exists. A bonus win reloads the
// scene, while any other win advances the level index and flies on without a reload.
void UIManager::ContinueWithoutCompletedScreen() {
    if (Core::GameManager::Sequence == LevelSequenceName::Bonus) {
        // Back to the main line after a bonus level.
        _dataStorer->SetIsShowBonusLevelSuggestion(false);
        // After bonus level 2, for example, the next one on offer will be 3. The suggestion flag
        // was cleared first, so ChooseMenuOffer does not offer a bonus level again straight after
        // the reload.
        _dataStorer->SetCurrentBonusLevel(_dataStorer->CurrentBonusLevel() + 1);
        // Must be set before the reload, since StartOfScene in the new scene branches on it.
        Core::GameManager::Sequence = LevelSequenceName::Default;
        _gameManager->SaveDataToStore();
        ReloadGameplayScene(GetWorld());
        return;
    }
    // The index is advanced and saved before the flight begins, so the progress does not depend on
    // the flight reaching its end.
    _levelIndex->SetValue(_levelIndex->GetValue() + 1);
    _gameManager->SaveDataToStore();
    MoveToNextLevel();
}

// A lost duel leaves early, because its screens live on the duel canvas. The other modes hide
// their gameplay screens now and bring up the failed screen after a delay, which leaves time for a
// revive to cancel it.
void UIManager::OnGameFailed() {
    Hide(_inputCanvas.Get());
    if (Core::GameManager::Sequence == LevelSequenceName::PvP) {
        if (auto* duel = DuelScreens()) duel->HideGameplayView();
        ShowDuelResultLater(false);
        return;
    }
    Hide(_gameplayCanvas.Get());
    if (Core::GameManager::Sequence == LevelSequenceName::Tournament) ShowTournamentGameplay(false);
    HideRaceProgressBar();
    Engine::World& world = GetWorld();
    // Drops a step still waiting from an earlier event, so that two delayed screens cannot both
    // arrive.
    _pending.Cancel();
    _pending = world.Timers().Register(
        kFailedScreenDelay,
        [this, &world] {
            if (_levelFailedCanvas)
                _levelFailedCanvas->Show();
            else
                ReloadGameplayScene(world);  // no failed screen: the level starts again
        },
        {false, Engine::TimeKind::Game, this, nullptr});
}

// Used for both outcomes of a duel, with the result copied into the callback. Without duel screens
// it returns before touching _pending, so no timer is set.
void UIManager::ShowDuelResultLater(bool won) {
    if (!DuelScreens()) return;
    _pending.Cancel();
    _pending = GetWorld().Timers().Register(kDuelResultDelay,
                                            [this, won] {
                                                // The canvas is looked up again when the timer fires
                                                // instead of being captured, since it may have gone
                                                // during the wait.
                                                UIDuelCanvas* duel = DuelScreens();
                                                if (!duel) return;
                                                duel->HideGameplayView();
                                                if (won)
                                                    duel->ShowLevelCompletedPopup();
                                                else
                                                    duel->ShowLevelFailedPopup();
                                            },
                                            {false, Engine::TimeKind::Game, this, nullptr});
}

UIDuelCanvas* UIManager::DuelScreens() const {
    return dynamic_cast<UIDuelCanvas*>(_duelCanvas.Get());
}

// Brings back the screens that OnGameFailed took away. Hiding the failed canvas covers the case
// where its delay had already run out, and cancelling the timer the case where it had not.
void UIManager::OnGameRevive() {
    _pending.Cancel();  // a revive before the failed screen came keeps the level
    Hide(_levelFailedCanvas.Get());
    Show(_inputCanvas.Get());
    if (Core::GameManager::Sequence == LevelSequenceName::Tournament)
        ShowTournamentGameplay(true);
    else
        Show(_gameplayCanvas.Get());
}

// Flies the camera from the finished level to the next within the same scene. The completed screen
// is hidden in any case, but other sequences stop there, as the flight belongs to the default
// line.
void UIManager::MoveToNextLevel() {
    Hide(_levelCompletedCanvas.Get());
    if (Core::GameManager::Sequence != LevelSequenceName::Default) return;
    Core::Level* current = _gameManager->CurrentLevel();
    Core::Level* next = _gameManager->NextLevel();
    // Both levels are needed, because the path is worked out from the camera position of each.
    if (!current || !next) {
        Engine::Log::Error("UIManager::MoveToNextLevel: there is no next level to fly to; the menu is shown");
        ShowMenu();
        return;
    }
    glm::vec3 p1 = _gameplayCamera->GetCameraPosition(*current);
    glm::vec3 p2 = _gameplayCamera->GetCameraPosition(*next);
    if (_levelProgressBarCanvas) _levelProgressBarCanvas->ShowWithAnimatedElementChange();
    ShowRaceProgressBar(true);
    Engine::Node& camera = _gameplayCamera->GetNode();
    auto& tweens = GetWorld().Tweens();
    // With p1 = (0, 10, -20) and p2 = (0, 60, -20), the camera first rises to (0, 35, -20) and
    // then moves to (0, 60, -60). InSine gathers speed and OutSine loses it, so the camera is
    // moving fast where the legs meet and does not stop midway.
    _flight = tweens.Sequence();
    _flight.Append(tweens.Move(camera, p1 + kFlightRise, kFlightHalf).SetEase(Engine::Ease::InSine))
        .Append(tweens.Move(camera, p2 + kOverviewOffset, kFlightHalf).SetEase(Engine::Ease::OutSine));
    _flight.SetTarget(this);
    _flight.OnComplete([this] {
        // Activation comes first, so that CurrentLevel below gives the level just reached. The
        // camera then settles on it, and the popup check brings back the menu that was hidden when
        // the last level started.
        _gameManager->ActivateNextLevel();
        if (Core::Level* level = _gameManager->CurrentLevel()) _gameplayCamera->ObserveView(*level);
        HideRaceProgressBar();
        CheckToShowSomePopups();
    });
}

// Picks at most one offer, and the order of the tests is the priority: race, bonus level,
// tournament, no-ads, duel. An offer passed over now is tested afresh at the next check. Each test
// looks at its canvas first, so an offer without a screen is not chosen and does not block those
// after it.
MenuOffer UIManager::ChooseMenuOffer() {
    const int level = CurrentBasicLevel();
    if (_raceEventCanvas) {
        switch (Core::RaceEventRules::CheckOnMainMenu(*_raceEventStorer, level)) {
            case Core::RaceEventPopup::Welcome:
                return MenuOffer::RaceWelcome;
            case Core::RaceEventPopup::Result:
                return MenuOffer::RaceResult;
            // No race popup is due, so the break leaves the switch and the later offers get their
            // turn.
            case Core::RaceEventPopup::None:
                break;
        }
    }
    if (_bonusLevelSuggestionCanvas && _dataStorer->IsShowBonusLevelSuggestion())
        return MenuOffer::BonusLevel;
    if (_tournamentEventCanvas && Core::TournamentEventRules::IsWelcomeDue(*_tournamentEventStorer, level))
        return MenuOffer::TournamentWelcome;
    // Due on levels 6, 11, 16 and so on; level 8 fails, as (8 - 6) % 5 is 2. The lower bound
    // matters: on level 1 the remainder of -5 by 5 is 0 as well, and the offer would come too
    // early.
    if (_iapCanvas && level >= 6 && (level - 6) % 5 == 0 && !_ads->IsNoAds()) return MenuOffer::NoAds;
    if (_duelCanvas && Core::DuelRules::OfferWelcome(*_duelStorer, level)) return MenuOffer::DuelWelcome;
    return MenuOffer::None;
}

// Runs after the menu is set up at scene start and again after each completed flight, and turns
// the chosen offer into a popup.
void UIManager::CheckToShowSomePopups() {
    MenuOffer offer = ChooseMenuOffer();
    if (offer == MenuOffer::BonusLevel) {
        // The offer alone: the menu comes back once it is answered.
        Show(_bonusLevelSuggestionCanvas.Get());
        return;
    }
    // Needed even when there is no offer, since after a flight the menu and input canvases are
    // still hidden from the level before.
    ShowMenuAndInput();
    // The offers' own popups live on their canvases (race, tournament, purchases, duel), which show
    // the right one when shown.
    switch (offer) {
        case MenuOffer::RaceWelcome:
            if (UIRaceEventCanvas* race = RaceEventCanvas()) race->ShowRaceEventWelcomePopup();
            break;
        case MenuOffer::RaceResult:
            if (UIRaceEventCanvas* race = RaceEventCanvas()) race->ShowRaceEventCompletedPopup();
            break;
        case MenuOffer::TournamentWelcome:
            Show(_tournamentEventCanvas.Get());
            break;
        case MenuOffer::NoAds:
            // The automatic offer has its own call, apart from the one the menu's no-ads button
            // uses. A purchase canvas of another type is just shown, as is a duel canvas below.
            if (auto* iap = dynamic_cast<UIIAPCanvas*>(_iapCanvas.Get()))
                iap->ShowNoAdsPopupAutoOffer();
            else
                Show(_iapCanvas.Get());
            break;
        case MenuOffer::DuelWelcome:
            if (auto* duel = DuelScreens())
                duel->ShowWelcomePopup();
            else
                Show(_duelCanvas.Get());
            break;
        default:
            break;
    }
}

}  // namespace Halvex::FrameworkUI::HyperCasual
