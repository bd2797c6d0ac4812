/*
 * Composes one run of the game and takes it apart again. The constructor loads the content,
 * chooses the stores, creates the World and the publisher, and registers a builder for each of the
 * two scenes; no scene is built until Start loads the first. The loader scene's component leaves
 * the application scope in a static handle, and the gameplay builder needs that handle to set up
 * the game and screen scopes beneath it. The accessors read the shared State, whose scene handles
 * are filled by those builders.
 */
#include "game/flow/app/GameApplication.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/AppEnvironment.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameLifetimeScope.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/UIScope.h"
#include "game/flow/content/Background.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/flow/storage/StoredRecords.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UILoaderView.h"
#include "game/ui/screens/UIScreenKinds.h"

namespace Halvex::Core {

namespace {
constexpr const char* kLoaderScene = "LoaderScene";
}  // namespace

// Members are destroyed in reverse order of declaration, so the World goes before the environment
// and the content that its scenes refer to. Keep that order when adding members.
struct GameApplication::State {
    Options Opts;
    AppContent Content;
    AppEnvironment Environment;
    std::unique_ptr<Engine::World> World;
    std::unique_ptr<Publisher::PublisherServices> Publisher;
    // Keeps the start level to the first build of the gameplay scene; a reload must not throw the
    // player back to it.
    bool StartLevelApplied = false;
    Engine::Ref<GameManager> Game;
    Engine::Ref<GameplayCamera> Camera;
    Engine::Ref<Background> Backdrop;
    Engine::Ref<UIScope> Screens;
    Engine::Ref<AppLoader> Loader;

    void BuildLoaderScene();
    void BuildGameplayScene();
};

// Failures that leave nothing to play with (bad content, a data folder that can't be opened, bad
// publisher settings) leave as exceptions. The destructor does not run then; the State built so
// far is released by its unique_ptr.
GameApplication::GameApplication(Options options) : _state(std::make_unique<State>()) {
    State& s = *_state;
    s.Opts = std::move(options);
    s.Content =
        AppContent::Load(s.Opts.ContentDir.empty() ? ContentLoader::DefaultContentDir() : s.Opts.ContentDir);
    std::filesystem::path dataDir;
    if (s.Opts.InMemory) {
        // Without a clock from the caller, time stands still at the moment of construction, since
        // the in-memory environment wraps this value in a manual clock.
        s.Environment = s.Opts.Clock ? AppEnvironment::InMemory(s.Opts.Clock)
                                     : AppEnvironment::InMemory(std::chrono::system_clock::now());
    } else {
        std::string error;
        auto folder =
            Engine::DataFolder::Open(s.Opts.DataDir, Engine::DataFolder::Environment::FromProcess(), error);
        // A folder that can't be opened ends the start, while one that opens but can't be written
        // only leads to the warning below and a note for the menu.
        if (!folder) throw std::runtime_error(error);
        dataDir = folder->Path();
        std::string problem;
        const bool writable = Engine::DataFolder::ProbeWritable(dataDir, problem);
        if (!writable) {
            Engine::Log::Warningf(
                "GameApplication: the data folder cannot be written ({}); the game plays on, but progress is "
                "only kept once it can be: every save tries again. Free some space, make it writable or pass "
                "another --data-dir",
                problem);
        }
        s.Environment =
            AppEnvironment::OnDisk(dataDir, s.Opts.Clock,
                                   s.Opts.PlainRecords ? AppEnvironment::RecordsSealing::Plain
                                                       : AppEnvironment::RecordsSealing::Encrypted);
        // Must follow the assignment of the environment above, which would otherwise overwrite the
        // note with an empty one.
        if (!writable) s.Environment.StorageProblem = problem;
    }
    // Applied after both branches so that the caller's settings also win over the ones the
    // in-memory environment sets for itself.
    if (s.Opts.CountryLookup) s.Environment.CountryLookup = *s.Opts.CountryLookup;
    s.World = std::make_unique<Engine::World>(s.Opts.Seed);
    s.World->GetScreen().SetSize(s.Opts.ScreenWidth, s.Opts.ScreenHeight);

    Publisher::PublisherSettings publisherSettings;
    // In memory dataDir is still empty, so no settings file is read and the overrides below apply
    // to the built-in defaults.
    if (!dataDir.empty()) {
        std::string error;
        auto loaded =
            Publisher::PublisherSettings::Load(dataDir / Publisher::PublisherSettings::kFileName, error);
        if (!loaded) throw std::runtime_error(error);
        publisherSettings = *loaded;
    }
    // Flags come after the file, so they win over it. The first one that is refused ends the
    // construction.
    for (const std::string& flag : s.Opts.PublisherOverrides) {
        std::string error;
        if (!publisherSettings.ApplyFlag(flag, error)) throw std::invalid_argument(error);
    }
    s.Publisher = std::make_unique<Publisher::PublisherServices>(*s.World, publisherSettings, dataDir,
                                                                 IAPManager::NoAdsId);

    // A new run: no application scope yet.
    AppLoader::_appScopeInstance.Reset();
    // The sequence is class-wide and would otherwise carry over from an earlier GameApplication in
    // the same process, as would the scope handle reset above.
    GameManager::Sequence = LevelSequenceName::Default;
    // The builders capture the State, which keeps its heap address and owns the World they are
    // registered in.
    State* state = _state.get();
    s.World->Scenes().Register(kLoaderScene, [state](Engine::World&) { state->BuildLoaderScene(); });
    s.World->Scenes().Register(AppLoader::kGameplayScene,
                               [state](Engine::World&) { state->BuildGameplayScene(); });
}

GameApplication::~GameApplication() {
    State& s = *_state;
    // The scene refers to the publisher, the stores and the content: tear it down first.
    s.World->Clear();
    // The handle is static and outlives this object, so it is emptied here instead of being left
    // for the next run.
    AppLoader::_appScopeInstance.Reset();
    // The publisher was constructed over the World, so it is released while the World still
    // exists.
    s.Publisher.reset();
}

void GameApplication::State::BuildLoaderScene() {
    Engine::Node& root = World->CreateNode(kLoaderScene);
    auto& loader = root.AddComponent<AppLoader>();
    loader.Setup(Content, Environment, *Publisher);
    // With an empty name the loader runs without a picture: no progress view is set and the fill
    // is kept as a number only.
    if (!Opts.LoaderScreen.empty()) {
        const FrameworkUI::UIComponentRegistry kinds = FrameworkUI::HyperCasual::UIScreenKinds::Game();
        FrameworkUI::UIScreenLoader screens(*Content.Screens, kinds);
        Engine::Node& screen = screens.Load(Opts.LoaderScreen, root);
        if (auto* view = screen.GetComponentInChildren<FrameworkUI::HyperCasual::UILoaderView>(true))
            loader.SetProgressView(view->LoadingProgressView());
    }
    Loader = Engine::Ref<AppLoader>(&loader);
}

void GameApplication::State::BuildGameplayScene() {
    if (!AppLoader::_appScopeInstance)
        throw std::logic_error(
            "GameplayScene: the application scope does not exist; start from the loader scene");
    Engine::Container& app = AppLoader::_appScopeInstance->Scope();
    if (Opts.StartLevel && !StartLevelApplied) {
        // Set before the game scope is built below, so whatever reads the current level during
        // that build finds the requested one.
        app.Resolve<DataStorer>().SetCurrentBasicLevel(*Opts.StartLevel);
        StartLevelApplied = true;
    }
    // The exchange empties the option as it is read, so the language is switched once and a reload
    // of the scene keeps whatever was chosen since.
    if (Opts.Language) app.Resolve<Lang::Localizer>().SetLang(*std::exchange(Opts.Language, std::nullopt));

    Engine::Node& root = World->CreateNode(AppLoader::kGameplayScene);
    // The tree stays inactive while it is only half wired. It is switched on at the end, once both
    // scopes are built and every child has been injected.
    root.SetActive(false);
    auto& scope = root.AddComponent<GameLifetimeScope>();
    Engine::Node& cameraNode = root.AddChild("Main Camera");
    cameraNode.AddComponent<Engine::Camera>();
    auto& camera = cameraNode.AddComponent<GameplayCamera>();
    auto& background = root.AddChild("Background").AddComponent<Background>();
    auto& manager = root.AddChild("GameManager").AddComponent<GameManager>();
    // Pointers reach the scene through its event system; the input surface is a full-screen,
    // invisible element on the lowest canvas of the screens, so any screen element drawn above it
    // takes a touch first.
    root.AddChild("EventSystem").AddComponent<Engine::UI::EventSystem>();
    Engine::Node& ui = root.AddChild("UI");
    auto& uiScope = ui.AddComponent<UIScope>();
    // The caller's kinds have to be in the registry before the screen scope is built further down.
    if (Opts.ScreenKinds) Opts.ScreenKinds(uiScope.Kinds());
    if (Opts.ScreensContentDir.empty())
        uiScope.SetScreens(Content.Screens, Opts.Screens);
    else
        uiScope.SetScreens(Opts.ScreensContentDir, Opts.Screens);

    // The scene objects are handed over before Build. The containers then form a chain of
    // application, game and screens, each built with the one before it as its parent.
    scope.SetSceneObjects(camera, background, manager);
    Engine::Container& game = scope.Build(&app);
    Engine::Container& screens = uiScope.Build(&game);
    // Each child is injected from the game container except the UI, which gets the screens'
    // container so that its components can also resolve what that scope registers.
    for (auto& child : root.Children())
        if (child.get() != &ui) game.InjectTree(*child);
    screens.InjectTree(ui);
    root.SetActive(true);

    // Filled last, so on the first load a non-null Game() means that the scene was built and
    // injected completely.
    Game = Engine::Ref<GameManager>(&manager);
    Camera = Engine::Ref<GameplayCamera>(&camera);
    Backdrop = Engine::Ref<Background>(&background);
    Screens = Engine::Ref<UIScope>(&uiScope);
}

void GameApplication::Start() {
    _state->World->Scenes().Load(kLoaderScene);
}

// Three cases: with a game manager the quitting event is raised and its listeners do the saving;
// with only the application scope the records are saved directly; before that scope exists there
// is nothing to save. The quit request follows in each case.
void GameApplication::Quit() {
    State& s = *_state;
    if (s.Game) {
        s.World->GetApplication().OnQuitting.Raise();
    } else if (AppLoader::_appScopeInstance) {
        AppLoader::_appScopeInstance->Scope().Resolve<StoredRecords>().SaveAll();
    }
    s.World->GetApplication().RequestQuit();
}

Engine::World& GameApplication::GetWorld() {
    return *_state->World;
}
const AppContent& GameApplication::Content() const {
    return _state->Content;
}
Publisher::PublisherServices& GameApplication::Publisher() {
    return *_state->Publisher;
}
Engine::IKeyValueStore& GameApplication::Records() {
    return *_state->Environment.Records;
}
const std::optional<std::string>& GameApplication::StorageProblem() const {
    return _state->Environment.StorageProblem;
}
// This and the next accessors return non-owning pointers into the current scene; fetch them again
// after a scene load instead of keeping them.
GameManager* GameApplication::Game() const {
    return _state->Game.Get();
}
GameplayCamera* GameApplication::Camera() const {
    return _state->Camera.Get();
}
Background* GameApplication::Backdrop() const {
    return _state->Backdrop.Get();
}
UIScope* GameApplication::Screens() const {
    return _state->Screens.Get();
}
float GameApplication::LoadingProgress() const {
    // An empty handle reads as full, which is also the value before the loader scene has been
    // built; IsLoading tells whether a loader is there.
    return _state->Loader ? _state->Loader->FillAmount() : 1.0f;
}
bool GameApplication::IsLoading() const {
    return static_cast<bool>(_state->Loader);
}

}  // namespace Halvex::Core
