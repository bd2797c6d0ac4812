#pragma once
// Renderer: draws one frame of an engine World under a camera into the bound framebuffer: the
// backdrop, the building, the characters, lock badges, particles and world symbols, the world-space
// widget canvases, the screen canvases in sorting order, then the HUD. It only reads the scene
// (collecting the canvases lays out the widgets that changed, which is why it takes the World). Needs a
// current OpenGL ES 3.0 context for its whole life; the front end (or test) that made the context owns the
// Renderer and destroys it before the context.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UIDrawList.h"
#include "game/flow/content/CharacterLook.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/HudModel.h"
#include "render/HudPainter.h"
#include "render/RenderSettings.h"
#include "render/SceneCollector.h"
#include "render/UIFontMetrics.h"
#include "render/UIPainter.h"
#include "render/detail/GameNamespaces.h"

namespace Engine {
class Camera;
class World;
}  // namespace Engine

namespace Liftwell::Render {

class Renderer {
public:
    // Loads the fonts (throws naming a missing one and its package) and builds the GL resources.
    Renderer(std::shared_ptr<const Core::CharacterLookLibrary> looks, RenderSettings settings = {});
    // The same with the atlas MakeAtlas made from these settings, which needs no GL context and so
    // can be made on another thread while the window opens.
    Renderer(std::shared_ptr<const Core::CharacterLookLibrary> looks, RenderSettings settings,
             GlyphAtlas atlas);
    // The settings' fonts loaded (throws naming a missing one and its package), with the HUD's
    // letters and digits in place.
    static GlyphAtlas MakeAtlas(const RenderSettings& settings);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The looks the figures are drawn in from the next frame on, for a renderer made before the
    // game's content was read (null: every figure in the grey "?" look).
    void UseLooks(std::shared_ptr<const Core::CharacterLookLibrary> looks) {
        _collector.UseLooks(std::move(looks));
    }

    // One frame of `size` pixels. The camera's aspect comes from the World's screen, which the front
    // end keeps equal to `size`.
    void DrawFrame(Engine::World& world, const Engine::Camera& camera, glm::ivec2 size,
                   const HudModel* hud = nullptr);

    // A frame without a scene camera (while the game loads): the sky, the World's screen canvases
    // (the loader's) and the HUD.
    void DrawWithoutScene(Engine::World& world, glm::ivec2 size, const HudModel& hud);

    // What the last frame showed (tests, statistics).
    const DrawList& LastFrame() const { return _frame; }
    GlyphAtlas& Atlas() { return _atlas; }
    // The widgets' font measures over the fonts drawn here, for text layout (lives as long as the
    // Renderer).
    const Engine::UI::IFontMetrics& FontMetrics() const { return _metrics; }
    // The canvases the last frame drew, and the draw calls they took.
    const Engine::UI::UIDrawList& LastCanvases() const { return _canvases; }
    int LastCanvasDrawCalls() const { return _canvasPainter->DrawCalls(); }

private:
    struct Gpu;
    void BeginFrame(glm::ivec2 size);
    void DrawBackdrop(const Core::ShopBackgroundLook& look, glm::ivec2 size);
    void DrawOverlay(glm::ivec2 size);
    RenderSettings _settings;
    GlyphAtlas _atlas;
    SceneCollector _collector;
    HudPainter _hud;
    UIFontMetrics _metrics{_atlas};
    Engine::UI::UIDrawList _canvases;
    DrawList _frame;
    std::vector<QuadInstance> _symbols;
    std::vector<QuadInstance> _overlay;
    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<UIPainter> _canvasPainter;
};

}  // namespace Liftwell::Render
