/*
 * Chooses the session type for the parsed options and builds the per-frame HUD from whichever
 * session runs, through its virtual methods.
 */
#include "GameSession.h"

#include "AppSession.h"
#include "DesktopOptions.h"
#include "StageSession.h"
#include "game/core/board/Level.h"

namespace Liftwell::Desktop {

Liftwell::Render::HudModel GameSession::Hud() {
    Liftwell::Render::HudModel hud;
    Halvex::Core::Level* level = CurrentLevel();
    // A session with its own screens keeps the empty model, so title and moves are not drawn
    // twice; the advertisement is added in both cases.
    if (level && !HasScreens()) hud = Liftwell::Render::HudModel::For(*level, LevelIndex());
    hud.Ad = Ad();
    return hud;
}

std::unique_ptr<GameSession> MakeGameSession(const DesktopOptions& o, glm::ivec2 screen, bool screenshot) {
    // A level file takes precedence, and DataDir, Lang and the screenshot flag are then left
    // unused.
    if (!o.LevelFile.empty()) {
        StageSession::Settings s;
        s.ContentDir = o.ContentDir;
        s.LevelFile = o.LevelFile;
        s.ScreenWidth = screen.x;
        s.ScreenHeight = screen.y;
        return std::make_unique<StageSession>(s);
    }
    AppSession::Settings s;
    s.ContentDir = o.ContentDir;
    s.DataDir = o.DataDir;
    s.InMemory = screenshot;
    if (o.Level) s.StartIndex = *o.Level;
    s.Language = o.Lang;
    s.ScreenWidth = screen.x;
    s.ScreenHeight = screen.y;
    return std::make_unique<AppSession>(s);
}

}  // namespace Liftwell::Desktop
