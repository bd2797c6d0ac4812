/*
 * Hosts the game in a browser page: it sets up the drawing context, storage, sound and input
 * around a GameApplication, then advances and draws it once per Frame call. Each frame fits the
 * canvas, steps the World, draws the result and gives PageStorage its chance to write. The
 * canvas's CSS size and buffer size, kept by FitCanvas, are shared by the drawing and by ToCss.
 * State and PressPoint report the game to the outside as JSON, with positions in CSS pixels from
 * the canvas's top-left corner.
 */
#include "WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "OpenAlBackend.h"
#include "PageInput.h"
#include "PageStorage.h"
#include "engine/app/Application.h"
#include "engine/app/Haptics.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FileKeyValueStore.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameDump.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScreenProbe.h"
#include "game/flow/app/UIScope.h"
#include "game/publisher/PublisherServices.h"
#include "game/ui/screens/UIManager.h"
#include "render/HudModel.h"
#include "render/Renderer.h"

namespace Liftwell::Web {

namespace {

// The page shows the canvas and drops its loading bar; it also notes the first frame's time.
// JavaScript, kept as written:
// clang-format off
EM_JS(void, liftwell_page_first_frame, (), {
    if (typeof liftwellFirstFrame === "function") liftwellFirstFrame();
});

EM_JS(void, liftwell_page_vibrate, (int ms), {
    if (navigator.vibrate) navigator.vibrate(ms);
});

EM_JS(void, liftwell_page_open_url, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });
// clang-format on

// The fonts the bundle carries, subset to the game's glyphs when it was built.
Liftwell::Render::RenderSettings PageRenderSettings() {
    Liftwell::Render::RenderSettings settings;
    settings.Fonts.Text = {"/fonts/Quicksand-Bold.ttf", "fonts-quicksand"};
    settings.Fonts.TextRegular = {"/fonts/Quicksand-Medium.ttf", "fonts-quicksand"};
    settings.Fonts.Fallback = {"/fonts/DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
    settings.Fonts.Icons = {"/fonts/fontawesome-webfont.ttf", "fonts-font-awesome"};
    return settings;
}

}  // namespace

// The order matters: FitCanvas supplies the screen size passed to the application, the WebGL
// context is current before the renderer is built, and the flush listener is in place before the
// application can store anything.
WebGame::WebGame() {
    FitCanvas();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    _context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten returns zero or a negative code on failure. Throwing here means the destructor
    // does not run, and nothing has been registered yet that it would have to undo.
    if (_context <= 0)
        throw std::runtime_error("this browser gives the page no WebGL 2 context, which the game draws with");
    emscripten_webgl_make_context_current(_context);

    // Every store the game flushes (records, options, the publisher's) is written back to IndexedDB.
    Engine::FileKeyValueStore::SetFlushListener([](const std::filesystem::path&) { PageStorage::Request(); });

    Halvex::Core::GameApplication::Options options;
    options.ContentDir = kContentDir;
    options.DataDir = PageStorage::kFolder;
    // The records stay in the desktop's JSON but unsealed: a key would have to live in this same
    // origin's storage, beside the records, so sealing them would protect nothing.
    options.PlainRecords = true;
    options.ScreenWidth = _drawable.x;
    options.ScreenHeight = _drawable.y;
    // The milliseconds so far, cut to a whole number, so the seed varies with how long the page
    // took to get here.
    options.Seed = static_cast<uint64_t>(emscripten_get_now());
    _app = std::make_unique<Halvex::Core::GameApplication>(options);

    Engine::World& world = _app->GetWorld();
    world.SetAudio(Liftwell::Desktop::OpenAlBackend::Open());
    world.GetHaptics().SetDevice([](Engine::HapticType type) {
        // navigator.vibrate is a short buzz where a phone's browser allows it.
        const int ms = type == Engine::HapticType::Success ? 40 : 15;
        liftwell_page_vibrate(ms);
    });
    world.GetApplication().SetUrlOpener([](const std::string& url) { liftwell_page_open_url(url.c_str()); });

    _renderer = std::make_unique<Liftwell::Render::Renderer>(_app->Content().Looks, PageRenderSettings());
    _input = std::make_unique<PageInput>(world, kCanvas);
    _app->Start();
    // Taken after Start, so the first frame's time step does not include the loading.
    _last = emscripten_get_now();
}

// The input goes first because it refers to the application's World, and the renderer goes while
// its WebGL context still exists. The flush listener is static and would otherwise outlive this
// object.
WebGame::~WebGame() {
    Engine::FileKeyValueStore::SetFlushListener({});
    _input.reset();
    _renderer.reset();
    _app.reset();
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebGame::FitCanvas() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    // The ratio is held between 1 and kMaxPixelRatio, the upper limit bounding how many pixels are
    // drawn. At ratio 1.5, a 401x300 canvas gets a buffer of 602x450, as 601.5 rounds up.
    const double ratio = std::min(std::max(emscripten_get_device_pixel_ratio(), 1.0), kMaxPixelRatio);
    _css = glm::vec2(static_cast<float>(width), static_cast<float>(height));
    const glm::ivec2 drawable(std::max(1, static_cast<int>(std::lround(width * ratio))),
                              std::max(1, static_cast<int>(std::lround(height * ratio))));
    // Setting a canvas's size clears it even when the size is the same, so this is done only on a
    // change.
    if (drawable != _drawable) {
        emscripten_set_canvas_element_size(kCanvas, drawable.x, drawable.y);
        _drawable = drawable;
    }
}

void WebGame::Frame() {
    const double now = emscripten_get_now();
    // A 16 ms gap gives 0.016. After a long pause the step is cut to kMaxFrameSeconds, so the game
    // does not leap ahead, and a clock that went backwards gives 0.
    const float dt = std::clamp(static_cast<float>((now - _last) / 1000.0), 0.0f, kMaxFrameSeconds);
    _last = now;
    FitCanvas();
    Engine::World& world = _app->GetWorld();
    // Done before Step, so the game's code runs the frame with the size it will be drawn at.
    if (world.GetScreen().Width() != _drawable.x || world.GetScreen().Height() != _drawable.y)
        world.GetScreen().SetSize(_drawable.x, _drawable.y);
    world.Step(dt);

    Liftwell::Render::HudModel hud;
    // Rounded up, so 4.2 seconds left shows as 5 and the count reaches 0 only when the time is
    // over.
    if (auto shown = _app->Publisher().Ads().Current())
        hud.Ad = Liftwell::Render::AdPanel{shown->Placement, static_cast<int>(std::ceil(shown->SecondsLeft))};
    Halvex::Core::GameplayCamera* camera = _app->Camera();
    if (camera && camera->GetCamera())
        _renderer->DrawFrame(world, *camera->GetCamera(), _drawable, &hud);
    else
        _renderer->DrawWithoutScene(world, _drawable, hud);
    if (!_firstFrameShown) {
        _firstFrameShown = true;
        liftwell_page_first_frame();
    }
    // Comes after Step, so a flush made during this frame can start its write-back at once.
    PageStorage::Pump(now / 1000.0);
}

void WebGame::Focus(bool focused) {
    // Must come before Pump: the flushes it causes are what set the request that Pump acts on.
    _app->GetWorld().SendApplicationFocus(focused);
    // Losing focus saves every record; write them out now, while the page still runs.
    if (!focused) PageStorage::Pump(emscripten_get_now() / 1000.0);
}

// The inverse of PageInput::CanvasToScreen. With an 800x600 buffer shown at 400x300, (200, 500)
// becomes (200 * 0.5, (600 - 500) * 0.5) = (100, 50).
glm::vec2 WebGame::ToCss(glm::vec2 screen) const {
    const glm::vec2 scale(_drawable.x > 0 ? _css.x / static_cast<float>(_drawable.x) : 1.0f,
                          _drawable.y > 0 ? _css.y / static_cast<float>(_drawable.y) : 1.0f);
    return {screen.x * scale.x, (static_cast<float>(_drawable.y) - screen.y) * scale.y};
}

std::string WebGame::State() {
    nlohmann::ordered_json state;
    Halvex::Core::GameManager* game = _app->Game();
    Engine::Node* scene = _app->GetWorld().FindRoot(Halvex::Core::AppLoader::kGameplayScene);
    auto* flow =
        scene ? scene->GetComponentInChildren<Halvex::FrameworkUI::HyperCasual::UIManager>(true) : nullptr;
    // The tests run left to right, so flow is used only once it is known to exist. A screen still
    // flying counts as not ready.
    state["ready"] =
        game && game->CurrentLevel() && _app->Camera() && flow && flow->IsReady() && !flow->IsFlying();
    // Stays true while a failed write-back waits for its retry, because Synced asks for it again.
    state["saving"] = PageStorage::Pending();
    state["dump"] = Halvex::Core::GameDump::Line(*_app);
    nlohmann::ordered_json floors = nlohmann::ordered_json::array();
    Halvex::Core::Level* level = game ? game->CurrentLevel() : nullptr;
    Halvex::Core::GameplayCamera* camera = _app->Camera();
    if (level && camera && camera->GetCamera()) {
        for (Halvex::Core::Floor* floor : level->Floors) {
            // A floor without a usable first part gets a null entry instead of being left out, so
            // an index in this array is the same floor's index in the level. With no level or
            // camera the array stays empty.
            if (!floor || floor->Parts().empty() || !floor->Parts().front()) {
                floors.push_back(nullptr);
                continue;
            }
            const glm::vec3 p =
                camera->GetCamera()->WorldToScreenPoint(floor->Parts().front()->GetBounds().Center);
            // The depth test is needed because a point behind the camera can still project inside
            // the screen's rectangle. Points exactly on the edge count as visible.
            const bool visible = p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(_drawable.x) &&
                                 p.y <= static_cast<float>(_drawable.y);
            if (!visible) {
                floors.push_back(nullptr);
                continue;
            }
            const glm::vec2 css = ToCss(glm::vec2(p));
            floors.push_back({css.x, css.y});
        }
    }
    state["floors"] = std::move(floors);
    return state.dump();
}

// Returns either x and y, or an error holding the probe's reason, so a caller should look for the
// error key first.
std::string WebGame::PressPoint(const std::string& view, const std::string& field) {
    Halvex::Core::UIScope* screens = _app->Screens();
    std::string why;
    auto point = Halvex::Core::ScreenProbe(screens ? &screens->Loaded() : nullptr)
                     .PressPoint(_app->GetWorld(), view, field, why);
    if (!point) return nlohmann::json{{"error", why}}.dump();
    const glm::vec2 css = ToCss(*point);
    return nlohmann::json{{"x", css.x}, {"y", css.y}}.dump();
}

}  // namespace Liftwell::Web
