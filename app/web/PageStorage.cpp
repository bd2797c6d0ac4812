/*
 * Runs the folder's one read and its repeated write-backs as a small state machine in a single
 * static State. Request only sets Wanted; Pump turns that into Running and starts the JavaScript
 * sync, whose completion comes back through the C functions at the end to Synced. A failure sets
 * Wanted again with a time to wait for, so the same Pump also does the retries.
 */
#include "PageStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace Liftwell::Web {

namespace {

struct State {
    std::function<void(std::string)> Ready;
    bool Wanted = false;
    bool Running = false;
    bool Warned = false;  // the current run of failures has been reported
    double RetryAt = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

// JavaScript, kept as written:
// clang-format off
EM_JS(void, liftwell_storage_mount, (const char* folder), {
    // A JavaScript text as a C string that the C++ side frees.
    const text = (s) => { const n = lengthBytesUTF8(s) + 1; const p = _malloc(n); stringToUTF8(s, p, n); return p; };
    const path = UTF8ToString(folder);
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        // This reports back before the mount call returns, which is why Load stores the callback
        // first.
        _liftwell_storage_loaded(text("the folder could not be mounted: " + e));
        return;
    }
    FS.syncfs(true, (error) => {
        _liftwell_storage_loaded(error ? text(String(error.message || error)) : 0);
    });
});
// clang-format on

// JavaScript, kept as written:
// clang-format off
EM_JS(void, liftwell_storage_sync, (), {
    const text = (s) => { const n = lengthBytesUTF8(s) + 1; const p = _malloc(n); stringToUTF8(s, p, n); return p; };
    FS.syncfs(false, (error) => {
        _liftwell_storage_synced(error ? text(String(error.message || error)) : 0);
    });
});
// clang-format on

void PageStorage::Load(std::function<void(std::string)> ready) {
    S().Ready = std::move(ready);
    liftwell_storage_mount(kFolder);
}

void PageStorage::Request() {
    S().Wanted = true;
}

bool PageStorage::Pending() {
    return S().Wanted || S().Running;
}

void PageStorage::Pump(double now) {
    State& s = S();
    if (!s.Wanted || s.Running || now < s.RetryAt) return;
    // Cleared before the sync starts, so that a Request made while it runs sets it again and leads
    // to another write-back afterwards.
    s.Wanted = false;
    s.Running = true;
    liftwell_storage_sync();
}

void PageStorage::Loaded(const std::string& problem) {
    if (!problem.empty())
        Engine::Log::Warningf(
            "storage: the saved data could not be read from the browser ({}); the game starts "
            "afresh",
            problem);
    if (auto ready = std::move(S().Ready)) ready(problem);
}

void PageStorage::Synced(const std::string& problem, double now) {
    State& s = S();
    s.Running = false;
    if (problem.empty()) {
        if (s.Warned) Engine::Log::Info("storage: the browser's storage takes the saved data again");
        s.Warned = false;
        return;
    }
    if (!s.Warned)
        Engine::Log::Warningf(
            "storage: the browser's storage refused the saved data ({}); trying again every "
            "{} s, nothing is lost meanwhile",
            problem, kRetrySeconds);
    s.Warned = true;
    s.Wanted = true;
    // A failure at 10.0 s gives 12.0 with the 2 s delay: Pump returns at 11.9 and starts at 12.0.
    // New requests wait for that time as well.
    s.RetryAt = now + kRetrySeconds;
}

}  // namespace Liftwell::Web

extern "C" {

// Takes ownership of the text allocated in JavaScript, so it is copied and then freed; null means
// success and becomes an empty string.
EMSCRIPTEN_KEEPALIVE void liftwell_storage_loaded(char* problem) {
    std::string text = problem ? problem : "";
    std::free(problem);
    Liftwell::Web::PageStorage::Loaded(text);
}

EMSCRIPTEN_KEEPALIVE void liftwell_storage_synced(char* problem) {
    std::string text = problem ? problem : "";
    std::free(problem);
    // Milliseconds become seconds here, the unit of RetryAt and of the times given to Pump.
    Liftwell::Web::PageStorage::Synced(text, emscripten_get_now() / 1000.0);
}
}
