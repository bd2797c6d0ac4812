#pragma once
// StageSession: one level on its own, built by LevelStage from a record, a level file or from the
// main line's catalogue, with the game's real composition but no menus, records or advertisements.
// Screenshots of single levels, the render tests and level authors use it. Owns the LevelStage.

#include <filesystem>
#include <memory>

#include "GameSession.h"
#include "engine/core/Event.h"

namespace Halvex::Core {
class LevelStage;
class LevelSettings;
}  // namespace Halvex::Core

namespace Liftwell::Desktop {

class StageSession : public GameSession {
public:
    struct Settings {
        std::filesystem::path ContentDir;                    // empty: the source tree's content/
        std::shared_ptr<Halvex::Core::LevelSettings> Level;  // a record made in code (benchmarks), else:
        std::filesystem::path LevelFile;                     // empty: the main line's level at LevelIndex
        int LevelIndex = 0;
        int ScreenWidth = 1080;
        int ScreenHeight = 1920;
        uint64_t Seed = 1;
    };

    // Loads the content and the level (ContentError names the file and the fault) and builds it.
    explicit StageSession(const Settings& settings);
    ~StageSession() override;

    Engine::World& World() override;
    Engine::Camera* Camera() override;
    Halvex::Core::Level* CurrentLevel() override { return _level; }
    int LevelIndex() override { return _index; }
    std::shared_ptr<const Halvex::Core::CharacterLookLibrary> Looks() const override;
    std::optional<Liftwell::Render::AdPanel> Ad() override { return std::nullopt; }
    void BeginPlay() override;
    void Quit() override {}

private:
    std::unique_ptr<Halvex::Core::LevelStage> _stage;
    std::shared_ptr<Halvex::Core::LevelSettings> _settings;
    Halvex::Core::Level* _level = nullptr;
    int _index = 0;
    Engine::Subscription _firstTouch;
};

}  // namespace Liftwell::Desktop
