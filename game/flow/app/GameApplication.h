#pragma once
// GameApplication: the whole game composed in one World: the content, the player's stores in the
// data folder (or in memory), the publisher simulation, the loader scene and the gameplay scene
// with its scopes (application, game, screens, levels). Front ends (the desktop window, the
// headless game runner) create one, step its World with their frame time, feed it input and draw
// it. Owns the World and everything in it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/services/geoip/GeoIPSettings.h"
#include "game/flow/services/lang/Language.h"

namespace Engine {
class World;
class IKeyValueStore;
}  // namespace Engine
namespace Halvex::Publisher {
class PublisherServices;
}
namespace Halvex::Tools {
class IClock;
}
namespace Halvex::FrameworkUI {
class UIComponentRegistry;
}

namespace Halvex::Core {

struct AppContent;
class AppLifetimeScope;
class GameManager;
class GameplayCamera;
class Background;
class UIScope;

class GameApplication {
public:
    struct Options {
        std::filesystem::path ContentDir;  // empty: the source tree's content/
        std::filesystem::path DataDir;     // empty: $XDG_DATA_HOME/liftwell or ~/.local/share/liftwell
        bool InMemory = false;             // stores in memory only (tests, screenshots)
        // Keep the records in the plain store's format instead of the sealed one (the browser,
        // where the key would sit in the same origin's storage as the records).
        bool PlainRecords = false;
        std::optional<int> StartLevel;  // start the Default sequence at this index (for reviewers)
        uint64_t Seed = 1;
        int ScreenWidth = 1080;
        int ScreenHeight = 1920;
        // The screen assets the gameplay scene builds (the manager's asset holds every canvas).
        std::vector<std::string> Screens{"UIScreens"};
        // The loader scene's screen asset.
        std::string LoaderScreen = "UILoaderCanvas";
        // The wall clock (null: the system clock on disk, a clock standing at the start in memory);
        // the headless game runner passes one it moves.
        std::shared_ptr<Tools::IClock> Clock;
        // Publisher switches ("RewardedReady=false") applied over the data folder's publisher.json;
        // a bad one throws std::invalid_argument saying what is accepted.
        std::vector<std::string> PublisherOverrides;
        // Where Screens are read from instead of the game's content (its screens/ folder and theme),
        // and component kinds of the caller's own added to the game's (tests' fixture views).
        std::filesystem::path ScreensContentDir;
        std::function<void(FrameworkUI::UIComponentRegistry&)> ScreenKinds;
        // Switched to with SetLang once the game has started in English.
        std::optional<Lang::Language> Language;
        // The country lookup's server and limits instead of the content's (an empty Server asks
        // nobody). Without it a run on disk asks the content's server and a run in memory nobody.
        std::optional<GeoIP::GeoIPSettings> CountryLookup;
    };

    // Loads the content (throws ContentError) and opens the data folder (throws std::runtime_error
    // naming the folder and the fix). Nothing runs until Start().
    explicit GameApplication(Options options);
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Loads the loader scene; it composes the application and loads the gameplay scene.
    void Start();
    // Saves every record (the desktop window closing).
    void Quit();

    Engine::World& GetWorld();
    const AppContent& Content() const;
    Publisher::PublisherServices& Publisher();
    // The store of the player's records ("dataStorer", … and "NoAds").
    Engine::IKeyValueStore& Records();
    // Why the data folder could not be written when the game started (read-only, full disk), for
    // the menu to tell the player; empty when it could. The game plays on and every save tries
    // again, so progress is kept once the folder can be written.
    const std::optional<std::string>& StorageProblem() const;
    // The gameplay scene's pieces, once it is loaded (null before).
    GameManager* Game() const;
    GameplayCamera* Camera() const;
    Background* Backdrop() const;
    // The screen scope, with the screens it built (null before the gameplay scene is loaded).
    UIScope* Screens() const;
    // The loader's progress bar, 0 … 1, while the loader scene is shown.
    float LoadingProgress() const;
    bool IsLoading() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Halvex::Core
