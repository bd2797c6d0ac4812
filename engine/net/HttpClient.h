#pragma once
// HttpClient: GET requests to https addresses, run off the frame loop; each result is handed to its
// callback on the main thread, at the start of a frame (the World's MainThread queue). Certificates
// and host names are always verified, redirects are followed only to https addresses, and the
// settings' time-outs and body cap apply to every request.
//
// The owner holds it by unique_ptr. Destroying it (quitting mid-request included) stops what is in
// flight promptly, without waiting for a slow server, a time-out or a name lookup; the callbacks of
// requests not yet delivered are then never called. It may be destroyed from one of its own
// callbacks. Main thread only, except for the background work it does itself.
//
// The desktop's client is libcurl's (detail/CurlHttpClient.cpp); the browser build puts fetch
// behind the same interface, so no caller names a libcurl type.

#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClientSettings.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

class MainThreadQueue;

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    // Results are posted to `mainThread` (World::MainThread()).
    static std::unique_ptr<HttpClient> Create(std::shared_ptr<MainThreadQueue> mainThread,
                                              HttpClientSettings settings = {});

    virtual ~HttpClient() = default;

    // Starts a GET of `url` and returns at once. `onDone` runs on the main thread with the answer or
    // the reason there is none; an address that is not https is refused the same way (on the next
    // frame, never inside this call).
    virtual void Get(std::string url, Callback onDone) = 0;
    // Requests started and not yet handed to their callbacks.
    virtual size_t PendingCount() const = 0;
    virtual const HttpClientSettings& Settings() const = 0;
};

}  // namespace Engine
