#pragma once
// CurlLibrary: libcurl's functions, from the library loaded when the first HTTP client's thread
// starts rather than with the program, so the many libraries it brings (TLS, compression, name
// look-up) cost a start-up nothing, and a run that never asks the network never loads them. Loaded
// and set up (curl_global_init) once per process, safely from any thread; never unloaded.

#include <curl/curl.h>

#include <string>

namespace Engine::detail {

struct CurlLibrary {
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeup = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;

    // The library, or null with why in `failure` (not installed, too old, or failing to set up).
    static const CurlLibrary* Load(std::string& failure);
};

}  // namespace Engine::detail
