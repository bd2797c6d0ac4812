/*
 * Fills a table of libcurl function pointers through dlopen and dlsym. Load runs LoadOnce on its
 * first call and keeps the outcome in a static; a non-empty Failure is what marks that outcome as
 * failed for later calls.
 */
#include "engine/net/detail/CurlLibrary.h"

#include <dlfcn.h>

#include <fmt/format.h>

namespace Engine::detail {

namespace {

struct Loaded {
    CurlLibrary Library;
    std::string Failure;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& out, std::string& failure) {
    out = reinterpret_cast<Function>(dlsym(handle, name));
    // The first missing name is kept, as look-ups go on after a failure.
    if (!out && failure.empty())
        failure = fmt::format("libcurl has no {} (version 7.87 or later is needed)", name);
    return out != nullptr;
}

Loaded LoadOnce() {
    Loaded loaded;
    std::string& failure = loaded.Failure;
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message once read, so the result is kept rather than asked for twice.
        const char* why = dlerror();
        failure = fmt::format("libcurl could not be loaded: {} (install the Debian package libcurl4)",
                              why ? why : "unknown error");
        return loaded;
    }
    CurlLibrary& l = loaded.Library;
    decltype(&curl_global_init) globalInit = nullptr;
    bool ok = Resolve(handle, "curl_global_init", globalInit, failure);
// Resolve stands left of && so it runs even when ok is already false, and one miss keeps ok false.
#define LIFTWELL_CURL_RESOLVE(member, name) ok = Resolve(handle, #name, l.member, failure) && ok;
    LIFTWELL_CURL_FUNCTIONS(LIFTWELL_CURL_RESOLVE)
#undef LIFTWELL_CURL_RESOLVE
    if (ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        failure = "libcurl could not be set up (curl_global_init failed)";
        ok = false;
    }
    // A library that cannot be used stays loaded: the failure is remembered, not retried.
    if (!ok) loaded.Library = {};
    return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& failure) {
    // Concurrent first callers wait here until LoadOnce returns, so none sees a half-filled table.
    static const Loaded loaded = LoadOnce();
    if (!loaded.Failure.empty()) {
        // Written only on failure; on success the caller's string keeps its old text.
        failure = loaded.Failure;
        return nullptr;
    }
    return &loaded.Library;
}

}  // namespace Engine::detail
