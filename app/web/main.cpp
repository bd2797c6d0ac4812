// liftwell in the browser: reads the saved data from IndexedDB, then starts the game on the page's
// canvas and runs it once per animation frame. A fault that stops the game is shown on the page.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <exception>
#include <memory>
#include <string>

#include "PageStorage.h"
#include "WebGame.h"
#include "engine/core/Log.h"

namespace {

using Liftwell::Web::PageStorage;
using Liftwell::Web::WebGame;

std::unique_ptr<WebGame> g_game;

// JavaScript, kept as written:
// clang-format off
EM_JS(void, liftwell_page_fault, (const char* message), {
    if (typeof liftwellFault === "function") liftwellFault(UTF8ToString(message));
});
// clang-format on

void Stop(const std::exception& e) {
    Engine::Log::Errorf("liftwell: {}", e.what());
    emscripten_cancel_main_loop();
    liftwell_page_fault(e.what());
}

void Frame() {
    try {
        g_game->Frame();
    } catch (const std::exception& e) {
        Stop(e);
    }
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (!g_game) return EM_FALSE;
    try {
        g_game->Focus(!e->hidden);
    } catch (const std::exception& e) {
        Stop(e);
    }
    return EM_FALSE;
}

void Start(const std::string&) {
    try {
        g_game = std::make_unique<WebGame>();
    } catch (const std::exception& e) {
        Stop(e);
        return;
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_main_loop(Frame, 0, EM_FALSE);
}

}  // namespace

extern "C" {

// The page's read-only view of the game (WebGame::State); "null" before the game has started.
EMSCRIPTEN_KEEPALIVE const char* liftwell_state() {
    static std::string text;
    text = g_game ? g_game->State() : "null";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* liftwell_press_point(const char* view, const char* field) {
    static std::string text;
    text = g_game ? g_game->PressPoint(view ? view : "", field ? field : "") : "{\"error\":\"not started\"}";
    return text.c_str();
}
}

int main() {
    PageStorage::Load(Start);
    return 0;
}
