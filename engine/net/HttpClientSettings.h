#pragma once
// HttpClientSettings: the limits every request of one HttpClient keeps. Certificate and host
// checks are not among them: they are always on. A plain value.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

struct HttpClientSettings {
    // From the start of the request until the secure connection stands.
    std::chrono::milliseconds ConnectTimeout{5000};
    // The whole exchange, redirects and body included.
    std::chrono::milliseconds Timeout{10000};
    // A larger body ends the request with HttpError::TooLarge.
    size_t MaxBodyBytes = 64 * 1024;
    // Each one must lead to an https address.
    int MaxRedirects = 3;
    // Certificate authorities to trust instead of the system's (a PEM file); empty: the system's.
    std::filesystem::path CaFile;
    // Sent as the User-Agent header.
    std::string UserAgent = "Liftwell";
};

}  // namespace Engine
