#pragma once
// CurlLibrary: libcurl's functions, from the library loaded when the first HTTP client's thread
// starts rather than with the program, so the many libraries it brings (TLS, compression, name
// look-up) cost a start-up nothing, and a run that never asks the network never loads them. Loaded
// and set up (curl_global_init) once per process, safely from any thread; never unloaded.

#include <curl/curl.h>

#include <string>

namespace Engine::detail {

// The functions the HTTP client calls, as (member, libcurl's name): listed once for the members
// and for their look-up.
#define LIFTWELL_CURL_FUNCTIONS(X)                 \
    X(EasyInit, curl_easy_init)                    \
    X(EasySetopt, curl_easy_setopt)                \
    X(EasyGetinfo, curl_easy_getinfo)              \
    X(EasyStrerror, curl_easy_strerror)            \
    X(EasyCleanup, curl_easy_cleanup)              \
    X(MultiInit, curl_multi_init)                  \
    X(MultiAddHandle, curl_multi_add_handle)       \
    X(MultiRemoveHandle, curl_multi_remove_handle) \
    X(MultiPerform, curl_multi_perform)            \
    X(MultiInfoRead, curl_multi_info_read)         \
    X(MultiPoll, curl_multi_poll)                  \
    X(MultiWakeup, curl_multi_wakeup)              \
    X(MultiCleanup, curl_multi_cleanup)

struct CurlLibrary {
#define LIFTWELL_CURL_MEMBER(member, name) decltype(&name) member = nullptr;
    LIFTWELL_CURL_FUNCTIONS(LIFTWELL_CURL_MEMBER)
#undef LIFTWELL_CURL_MEMBER

    // The library, or null with why in `failure` (not installed, too old, or failing to set up).
    static const CurlLibrary* Load(std::string& failure);
};

}  // namespace Engine::detail
