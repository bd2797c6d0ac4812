#pragma once
// WebGame: the whole game in the page: the GameApplication over the IndexedDB data folder, the
// renderer on the canvas's WebGL 2 context, the page's input, OpenAL sound and focus from the page's
// visibility. The browser calls Frame() once per animation frame. For the page's scripts (and the
// browser test) it answers a small read-only State(): the dump line the headless runner prints,
// whether the game takes touches, and where the current level's floors and a named button are on
// the canvas. One per page, made once the data folder has been read; lives until the page goes.

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Halvex::Core {
class GameApplication;
}
namespace Liftwell::Render {
class Renderer;
}

namespace Liftwell::Web {

class PageInput;

class WebGame {
public:
    static constexpr const char* kCanvas = "#canvas";
    static constexpr const char* kContentDir = "/content";
    static constexpr float kMaxFrameSeconds = 0.1f;
    // The drawing buffer follows the page's pixel ratio up to this (sharp text, bounded fill cost).
    static constexpr double kMaxPixelRatio = 2.0;

    // Throws when the content or the graphics cannot be had.
    WebGame();
    ~WebGame();

    void Frame();
    // The page was hidden or shown again.
    void Focus(bool focused);

    // One JSON object: "ready", "dump" (the headless runner's dump line), "floors" (the current
    // level's floors, bottom-up, as [x, y] CSS pixels from the canvas's top-left; null off screen).
    std::string State();
    // Where the button the view class `view` holds in `field` takes a press, as {"x","y"} in CSS
    // pixels, or {"error": why}.
    std::string PressPoint(const std::string& view, const std::string& field);

private:
    glm::vec2 ToCss(glm::vec2 screen) const;
    void FitCanvas();

    std::unique_ptr<Halvex::Core::GameApplication> _app;
    std::unique_ptr<Liftwell::Render::Renderer> _renderer;
    std::unique_ptr<PageInput> _input;
    int _context = 0;  // the WebGL context's handle
    glm::ivec2 _drawable{0, 0};
    glm::vec2 _css{0, 0};
    double _last = 0;  // ms, the previous frame's time
    bool _firstFrameShown = false;
};

}  // namespace Liftwell::Web
