/*
 * Adapts the running game to what a desktop front end asks of a session: its world, camera,
 * current level and screens, and the moments a screenshot needs. Queries go through the owned
 * GameApplication and find scene components anew on each call, so they answer null, false or 0
 * while the gameplay scene is not there. Commands press the same handlers as the player's buttons
 * or change the records directly, and some of them only queue work, so the world has to run on
 * before their effect shows. The usual order is to construct, step the world until IsReady, then
 * open a screen or begin play.
 */
#include "AppSession.h"

#include <cmath>
#include <stdexcept>

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/time/TimerService.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelRules.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameLifetimeScope.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/UIScope.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/hint/HintWorker.h"
#include "game/flow/storage/DataStorer.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/screens/UIDuelCanvas.h"
#include "game/ui/screens/UIGameplayView.h"
#include "game/ui/screens/UIIAPCanvas.h"
#include "game/ui/screens/UILevelCompletedCanvas.h"
#include "game/ui/screens/UILevelFailedCanvas.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIRaceEventCanvas.h"
#include "game/ui/screens/UIShopView.h"
#include "game/ui/screens/UITournamentEventCanvas.h"

namespace Liftwell::Desktop {

using namespace Halvex;

// GameApplication takes its options at construction, so every setting is copied before it is made.
// Once this returns, _app is set for the life of the session, and the other methods use it without
// a null check.
AppSession::AppSession(const Settings& s) {
    Core::GameApplication::Options options;
    options.ContentDir = s.ContentDir;
    options.DataDir = s.DataDir;
    options.InMemory = s.InMemory;
    options.StartLevel = s.StartIndex;
    options.Language = s.Language;
    options.ScreenWidth = s.ScreenWidth;
    options.ScreenHeight = s.ScreenHeight;
    _app = std::make_unique<Core::GameApplication>(options);
    _app->Start();
}

// Defined here because the header only forward-declares GameApplication, and unique_ptr needs the
// complete type to delete it.
AppSession::~AppSession() = default;

Engine::World& AppSession::World() {
    return _app->GetWorld();
}

// Null until the screens exist and their scope is built, so callers must test the result each
// time.
Engine::Container* AppSession::ScreenScope() {
    Halvex::Core::UIScope* screens = _app->Screens();
    return screens && screens->IsBuilt() ? &screens->Scope() : nullptr;
}

Engine::Camera* AppSession::Camera() {
    Core::GameplayCamera* camera = _app->Camera();
    return camera ? camera->GetCamera() : nullptr;
}

Core::Level* AppSession::CurrentLevel() {
    return _app->Game() ? _app->Game()->CurrentLevel() : nullptr;
}

// Answers 0 both for the first level and while the scene or its scope is not built yet, so 0 alone
// does not prove that a level is loaded; IsReady tells the two apart.
int AppSession::LevelIndex() {
    Engine::Node* scene = _app->GetWorld().FindRoot(Core::AppLoader::kGameplayScene);
    auto* scope = scene ? scene->GetComponent<Core::GameLifetimeScope>() : nullptr;
    if (!scope || !scope->IsBuilt()) return 0;
    return scope->Scope().Resolve<Core::ILevelIndex>().GetValue();
}

std::shared_ptr<const Core::CharacterLookLibrary> AppSession::Looks() const {
    return _app->Content().Looks;
}

std::optional<Liftwell::Render::AdPanel> AppSession::Ad() {
    auto shown = _app->Publisher().Ads().Current();
    if (!shown) return std::nullopt;
    // Rounds up so the panel counts whole seconds down to the end: 4.2 s left shows 5, and 0.3 s
    // left still shows 1.
    return Liftwell::Render::AdPanel{shown->Placement, static_cast<int>(std::ceil(shown->SecondsLeft))};
}

namespace {
// Searches from the gameplay scene's root on every call, so nothing found before a scene reload is
// reused. Null means that either the scene or the component is absent.
template <class T>
T* FindInGameplayScene(Core::GameApplication& app) {
    Engine::Node* scene = app.GetWorld().FindRoot(Core::AppLoader::kGameplayScene);
    return scene ? scene->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

// A level, a camera and a ready UIManager are all required. OpenScreen also waits on this after
// reloading the scene, and relies on it to know that CurrentLevel is not null.
bool AppSession::IsReady() {
    auto* flow = FindInGameplayScene<Halvex::FrameworkUI::HyperCasual::UIManager>(*_app);
    return CurrentLevel() && Camera() && flow && flow->IsReady();
}

bool AppSession::IsLevelEndShown(bool completed) {
    namespace HC = Halvex::FrameworkUI::HyperCasual;
    Halvex::FrameworkUI::UIBaseCanvas* canvas = nullptr;
    if (completed)
        canvas = FindInGameplayScene<HC::UILevelCompletedCanvas>(*_app);
    else
        canvas = FindInGameplayScene<HC::UILevelFailedCanvas>(*_app);
    // A canvas that is missing and one that is fully hidden give the same answer: the level's end
    // is not shown.
    return canvas && !canvas->IsEveryoneHidden();
}

void AppSession::FinishTutorials() {
    // Throws where WaitForHints returns quietly in the same state, because a caller that went on
    // would meet the lessons it asked to skip.
    if (!Core::AppLoader::_appScopeInstance || !Core::AppLoader::_appScopeInstance->IsBuilt())
        throw std::runtime_error("the game has no records yet, so its tutorials cannot be marked done");
    Engine::Container& app = Core::AppLoader::_appScopeInstance->Scope();
    auto& data = app.Resolve<Core::DataStorer>();
    data.SetIsShowBasicTutorial(false);
    data.SetIsShowTowerTutorial(false);
    data.SetIsShowChestTutorial(false);
    // This flag has the opposite sense to the three above: they say whether a lesson is still to
    // be shown, this one that it has been shown.
    app.Resolve<Core::DuelStorer>().SetIsShowedTutorial(true);
}

void AppSession::BeginPlay() {
    // The menu's play button, as the player presses it: the level starts and the camera zooms in.
    auto* menu = FindInGameplayScene<Halvex::FrameworkUI::HyperCasual::UIMainMenuView>(*_app);
    if (!menu) throw std::runtime_error("the game shows no main menu, so its level cannot be started");
    // The press is posted to the world instead of made here, so callers must not count on a
    // started level when BeginPlay returns. The Ref is tested when the lambda runs, since the menu
    // may be gone by then.
    _app->GetWorld().Post([ref = Engine::Ref<Halvex::FrameworkUI::HyperCasual::UIMainMenuView>(menu)] {
        if (ref) ref->ClickPlayGameButtonHandler();
    });
}

// True only means that the button was pressed. The answer comes later, and IsHintShown reports it.
bool AppSession::PressHint() {
    auto* view = FindInGameplayScene<Halvex::FrameworkUI::HyperCasual::UIGameplayView>(*_app);
    if (!view) return false;
    view->ClickHintButtonHandler();
    return true;
}

bool AppSession::IsHintShown() {
    auto* view = FindInGameplayScene<Halvex::FrameworkUI::HyperCasual::UIGameplayView>(*_app);
    // A dead end counts as an answer just as a floor does; without it, a caller waiting for the
    // hint on a level that can't be won would never see true.
    return view && !view->IsHintSearching() && (view->ShownHintFloor() || view->IsDeadEnd());
}

void AppSession::WaitForHints() {
    if (!Core::AppLoader::_appScopeInstance || !Core::AppLoader::_appScopeInstance->IsBuilt()) return;
    if (auto* hints = Core::AppLoader::_appScopeInstance->Scope().TryResolve<Core::HintWorker>())
        hints->WaitUntilIdle();
}

// Returns false for an unknown name or when the screen's canvas or event is not available. Several
// branches change the player's records on the way, so they suit a session whose records may be
// altered.
bool AppSession::OpenScreen(const std::string& name) {
    namespace HC = Halvex::FrameworkUI::HyperCasual;
    auto* flow = FindInGameplayScene<HC::UIManager>(*_app);
    if (!flow) return false;
    if (name == "shop" || name == "shop-backgrounds") {
        if (!flow->ShopCanvas()) return false;
        flow->ShowShop();
        if (name == "shop-backgrounds")
            if (auto* shop = FindInGameplayScene<HC::UIShopView>(*_app)) shop->OnBackgroundsButtonClick();
        return true;
    }
    if (name == "settings") {
        if (!flow->SettingsCanvas()) return false;
        flow->ShowSettings();
        return true;
    }
    if (name == "race-welcome" || name == "race-track" || name == "race-result") {
        // The race the menu starts at its first level (--level 6, "LEVEL 07"): its welcome as the
        // menu shows it; the track over the next level after the player joined and won half of it;
        // or the result of a race the player won.
        auto* race = FindInGameplayScene<HC::UIRaceEventCanvas>(*_app);
        if (!race || !Halvex::Core::AppLoader::_appScopeInstance) return false;
        auto& record =
            Halvex::Core::AppLoader::_appScopeInstance->Scope().Resolve<Halvex::Core::RaceEventStorer>();
        // The race must already have been started by the menu; this branch doesn't start one
        // itself.
        if (!record.IsActive()) return false;
        // The menu has already put the welcome up, so there is nothing left to open.
        if (name == "race-welcome") return true;
        race->HideRaceEventWelcomePopup();
        record.Join();
        // The record counts levels from 1 and LevelFinish takes indices from 0. If StartLevel()
        // were 7, first would be 6 and race-track would finish indices 6 to 19, fourteen levels,
        // while race-result goes on to the race's last level.
        const int first = record.StartLevel() - 1;
        const int last = name == "race-track" ? first + 13 : record.EndLevel() - 1;
        for (int index = first; index <= last; ++index) record.LevelFinish(index);
        if (name == "race-result")
            race->ShowRaceEventCompletedPopup();
        else
            BeginPlay();
        return true;
    }
    if (name.starts_with("duel-")) return OpenDuelScreen(name);
    if (name == "noads") {
        // The cast gives null for a missing canvas as well as for one of another type, so one test
        // covers both.
        auto* iap = dynamic_cast<HC::UIIAPCanvas*>(flow->IAPCanvas());
        if (!iap) return false;
        iap->ShowNoAdsPopupUsedButton();
        return true;
    }
    if (name.rfind("tournament-", 0) == 0) {
        auto* tournament = dynamic_cast<HC::UITournamentEventCanvas*>(flow->TournamentEventCanvas());
        if (!tournament) return false;
        auto& record = Halvex::Core::AppLoader::_appScopeInstance->Scope()
                           .Resolve<Halvex::Core::TournamentEventStorer>();
        if (name == "tournament-welcome") {
            tournament->Show();
            return true;
        }
        if (name == "tournament-play") {
            // Entered as the welcome popup's join does; the first stage flies in from the pedestal.
            if (!record.IsStarted()) record.StartEvent();
            // Sequence is a static of GameManager, not an argument of the reload, so it has to be
            // set first. It keeps its value after this call.
            Halvex::Core::GameManager::Sequence = Halvex::Core::LevelSequenceName::Tournament;
            HC::UIManager::ReloadGameplayScene(_app->GetWorld());
            return true;
        }
        if (name == "tournament-completed") {
            // Nine stages done in 4:10, then the last one won: the camera flies to the pedestal, the
            // finish is second place and the completed popup opens the silver chest.
            auto& settings = Halvex::Core::AppLoader::_appScopeInstance->Scope()
                                 .Resolve<Halvex::Core::TournamentEventSettings>();
            // Counted before the record is touched, so an absent or empty database returns false
            // with the event unchanged. With ten stages, the last finished one is set to 9 below,
            // and 250 s is the 4:10 named above.
            const int stages = settings.Database ? settings.Database->Count() : 0;
            if (stages == 0) return false;
            record.StartEvent();
            record.Join();
            record.SetLastFinishedLevel(stages - 1);
            record.SetCurrentTime(250);
            Halvex::Core::GameManager::Sequence = Halvex::Core::LevelSequenceName::Tournament;
            Engine::World& world = _app->GetWorld();
            HC::UIManager::ReloadGameplayScene(world);
            // The wait below examines whatever gameplay scene is loaded, so a frame runs after the
            // reload first; otherwise the answer could come from the scene being replaced.
            world.StepFrames(1);
            // IsReady stands first because it guarantees the level that the second test
            // dereferences. If the wait runs out, the result is false but the record changes above
            // remain.
            if (!world.StepUntil([this] { return IsReady() && CurrentLevel()->IsStarted(); }, 10))
                return false;
            CurrentLevel()->InvokeOnLevelCompletedEvent();
            return true;
        }
    }
    return false;
}

bool AppSession::OpenDuelScreen(const std::string& name) {
    namespace HC = Halvex::FrameworkUI::HyperCasual;
    auto* flow = FindInGameplayScene<HC::UIManager>(*_app);
    HC::UIDuelCanvas* duel = flow ? flow->DuelScreens() : nullptr;
    if (!duel || !Core::AppLoader::_appScopeInstance) return false;
    // The league table as the first visit builds it, and the match the search picks.
    Engine::Container& app = Core::AppLoader::_appScopeInstance->Scope();
    auto& record = app.Resolve<Core::DuelStorer>();
    auto* geoip = app.TryResolve<GeoIP::GeoIPService>();
    if (name == "duel-welcome") {
        duel->ShowWelcomePopup();
        return true;
    }
    // The welcome popup returns before this, so it leaves the league untouched. The table, the
    // search and the match all come after it; without a GeoIPService the country passed is empty.
    record.Initialize(geoip ? geoip->GetUserCountry() : std::string());
    if (name == "duel-table") {
        duel->ShowParticipantsList();
        return true;
    }
    if (name == "duel-search") {
        duel->ShowMatchmaking();
        return true;
    }
    // The rest are moments of a duel scene: it is loaded as the search loads it, its countdown opens
    // at once and starts the match 3.5 s later.
    Engine::World& world = _app->GetWorld();
    // Draws on the world's random source. When no match is made, this returns before the sequence
    // or the scene is changed.
    if (!Core::DuelRules::Matchmake(record, world.GetRandom())) return false;
    Core::GameManager::Sequence = Core::LevelSequenceName::PvP;
    // Posted, so this method can return true before the duel scene exists; the caller has to step
    // the world to reach it.
    world.Post([&world] { HC::UIManager::ReloadGameplayScene(world); });
    if (name == "duel-won" || name == "duel-lost") {
        // A while into the match, the result screen as its end would open it, over the match so far.
        const bool won = name == "duel-won";
        // The manager is looked up again when the timer fires, because flow and duel above belong
        // to the scene that the reload replaces. The callback uses this, so the session must still
        // be alive then.
        world.Timers().Register(8, [this, won] {
            auto* manager = FindInGameplayScene<HC::UIManager>(*_app);
            if (HC::UIDuelCanvas* screens = manager ? manager->DuelScreens() : nullptr) {
                screens->HideGameplayView();
                if (won)
                    screens->ShowLevelCompletedPopup();
                else
                    screens->ShowLevelFailedPopup();
            }
        });
    }
    // duel-countdown and duel-match arrive here with no timer set: both load the same match, and
    // they differ only in how long the caller lets it run.
    return true;
}

void AppSession::Quit() {
    _app->Quit();
}

}  // namespace Liftwell::Desktop
