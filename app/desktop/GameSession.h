#pragma once
// GameSession: what the desktop front end runs and draws: the whole game (AppSession) or one level
// file on its own (StageSession). It owns the World it hands out; the front end owns the session.

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "render/HudModel.h"

namespace Engine {
class Camera;
class Container;
class World;
}  // namespace Engine

namespace Halvex::Core {
class CharacterLookLibrary;
class Level;
}  // namespace Halvex::Core

namespace Liftwell::Desktop {

class GameSession {
public:
    virtual ~GameSession() = default;

    virtual Engine::World& World() = 0;
    // The camera to draw with; null while the game is still loading.
    virtual Engine::Camera* Camera() = 0;
    // The level being played; null while the game is still loading.
    virtual Halvex::Core::Level* CurrentLevel() = 0;
    // Its zero-based position in the active sequence.
    virtual int LevelIndex() = 0;
    virtual std::shared_ptr<const Halvex::Core::CharacterLookLibrary> Looks() const = 0;
    // The advertisement on screen, if any.
    virtual std::optional<Liftwell::Render::AdPanel> Ad() = 0;
    // Starts the current level the way the player's first touch does; the level may report started
    // only after the next frame.
    virtual void BeginPlay() = 0;
    // Saves what the player has (the window closing).
    virtual void Quit() = 0;
    // The game's screens show the level's title and moves themselves (the HUD then shows only an
    // advertisement that plays).
    virtual bool HasScreens() const { return false; }
    // Opens a screen over the menu as its button does ("shop", "shop-backgrounds", "settings",
    // "noads"); false when the session has no such screen.
    virtual bool OpenScreen(const std::string&) { return false; }
    // The screen scope of the gameplay scene, to inject a screen built over it (null: none).
    virtual Engine::Container* ScreenScope() { return nullptr; }
    // The session has reached the point where a player can touch it (the menu, for the whole game).
    virtual bool IsReady() { return CurrentLevel() != nullptr && Camera() != nullptr; }
    // Presses the gameplay display's hint button; false when the session has none.
    virtual bool PressHint() { return false; }
    // The hint's answer is on screen (the floor to tap, or the dead end).
    virtual bool IsHintShown() { return false; }
    // Blocks until the hint's search in the background has answered, so that the answer arrives on
    // the next frame however fast the machine is.
    virtual void WaitForHints() {}
    // The level-completed screen (or, with false, the level-failed one) is shown.
    virtual bool IsLevelEndShown(bool /*completed*/) { return false; }
    // Marks every tutorial done in the player's records, as if each had been played through; a
    // session without records has none to mark.
    virtual void FinishTutorials() {}

    // The HUD for this frame; empty while nothing is loaded.
    Liftwell::Render::HudModel Hud();
};

struct DesktopOptions;

// The session the command line asks for: one level file on its own (--level-file), else the whole
// game at --level. A screenshot keeps the player's records in memory only. `screen` is the size in
// pixels the World starts with.
std::unique_ptr<GameSession> MakeGameSession(const DesktopOptions& options, glm::ivec2 screen,
                                             bool screenshot);

}  // namespace Liftwell::Desktop
