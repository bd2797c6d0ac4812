/*
 * Builds a single level in its own LevelStage and exposes that stage's World, camera and looks as
 * a game session. The constructor loads the content, sets the screen size, chooses the level
 * record and builds from it, in that order. Play begins through the first touch or BeginPlay,
 * whichever comes first.
 */
#include "StageSession.h"

#include "engine/app/Screen.h"
#include "engine/core/World.h"
#include "game/core/board/InputManager.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/GameSettings.h"

namespace Liftwell::Desktop {

using namespace Halvex;

StageSession::StageSession(const Settings& s) : _index(s.LevelIndex) {
    std::filesystem::path contentDir =
        s.ContentDir.empty() ? Core::ContentLoader::DefaultContentDir() : s.ContentDir;
    _stage = std::make_unique<Core::LevelStage>(Core::AppContent::Load(contentDir), s.Seed);
    _stage->GetWorld().GetScreen().SetSize(s.ScreenWidth, s.ScreenHeight);
    // A record passed in wins over a level file, and a file over the catalogue index.
    if (s.Level) {
        _settings = s.Level;
    } else if (!s.LevelFile.empty()) {
        _settings = Core::ContentLoader(contentDir).LoadLevel(std::filesystem::absolute(s.LevelFile));
        // Ids count from 1 and indices from 0: Id 7 gives index 6, and an Id of 0 or less gives 0.
        _index = _settings->Id > 0 ? _settings->Id - 1 : 0;
    } else {
        _settings = _stage->Content().Game->DefaultLevelDatabase->GetLevelPtrByIndex(s.LevelIndex);
    }
    _level = &_stage->Build(*_settings);
    // As in the game, the first touch starts the level.
    _firstTouch = Core::InputManager::OnPointerDown.Connect([this](const Core::InputEventArgs&) {
        if (_level && !_level->IsStarted()) _level->StartGame();
    });
}

StageSession::~StageSession() = default;

Engine::World& StageSession::World() {
    return _stage->GetWorld();
}

Engine::Camera* StageSession::Camera() {
    return _stage->Camera().GetCamera();
}

std::shared_ptr<const Core::CharacterLookLibrary> StageSession::Looks() const {
    return _stage->Content().Looks;
}

void StageSession::BeginPlay() {
    // The same test guards the touch handler, so using both does not start the level twice.
    if (_level && !_level->IsStarted()) _level->StartGame();
}

}  // namespace Liftwell::Desktop
