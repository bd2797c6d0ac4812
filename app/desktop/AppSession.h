#pragma once
// AppSession: the whole game through GameApplication: loader, records, publisher simulation and the
// gameplay scene. Owns the GameApplication.

#include <filesystem>
#include <memory>
#include <optional>

#include "GameSession.h"
#include "game/flow/services/lang/Language.h"

namespace Halvex::Core {
class GameApplication;
}

namespace Liftwell::Desktop {

class AppSession : public GameSession {
public:
    struct Settings {
        std::filesystem::path ContentDir;
        std::filesystem::path DataDir;
        bool InMemory = false;                           // screenshots leave the player's records alone
        std::optional<int> StartIndex;                   // zero-based position in the main line
        std::optional<Halvex::Lang::Language> Language;  // switched to after the start
        int ScreenWidth = 1080;
        int ScreenHeight = 1920;
    };

    // Loads the content and opens the data folder (both throw with the fault and the fix), then
    // starts the loader scene.
    explicit AppSession(const Settings& settings);
    ~AppSession() override;

    Engine::World& World() override;
    Engine::Camera* Camera() override;
    Halvex::Core::Level* CurrentLevel() override;
    int LevelIndex() override;
    std::shared_ptr<const Halvex::Core::CharacterLookLibrary> Looks() const override;
    std::optional<Liftwell::Render::AdPanel> Ad() override;
    void BeginPlay() override;
    void Quit() override;
    bool HasScreens() const override { return true; }
    bool OpenScreen(const std::string& name) override;
    // The duel's screens by name (OpenScreen's "duel-..." names).
    bool OpenDuelScreen(const std::string& name);
    Engine::Container* ScreenScope() override;
    bool IsReady() override;
    bool IsLevelEndShown(bool completed) override;
    // Once the records are loaded (the session is ready): the basic, tower and chest flags cleared
    // and the duel's set, so neither the levels nor the first duel start a lesson.
    void FinishTutorials() override;
    bool PressHint() override;
    bool IsHintShown() override;
    void WaitForHints() override;

private:
    std::unique_ptr<Halvex::Core::GameApplication> _app;
};

}  // namespace Liftwell::Desktop
