// The browser build's HttpClient: the page's own fetch(), driven from JavaScript. The browser does
// the TLS checks; this file adds the client's rules on top: https only (the first address and,
// after redirects, the final one), the total time-out and the body cap, and an abort of everything
// in flight when the client goes. Answers are posted to the World's main-thread queue, so callbacks
// run at the start of a frame as they do on the desktop.
//
// A request is known to JavaScript by a number; the C++ side keeps number -> client in one table
// that only the main thread touches (the browser runs all of this on it), and a client that is gone
// has no entries left, so a late answer finds nobody and is dropped.

#include <emscripten.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpsUrl.h"

namespace Engine {
class FetchHttpClient;
}

namespace {

// Error codes JavaScript reports with an answer (0: an answer came).
enum FetchOutcome : int { kAnswered = 0, kUnreachable = 1, kTimedOut = 2, kTooLarge = 3, kInsecure = 4 };

std::map<int, Engine::FetchHttpClient*>& Requests() {
    static std::map<int, Engine::FetchHttpClient*> requests;
    return requests;
}

}  // namespace

extern "C" void liftwell_fetch_done(int id, int outcome, int status, char* body, int length);

// Starts fetch(url) for request `id`; the answer comes back through liftwell_fetch_done.
// JavaScript, kept as written:
// clang-format off
EM_JS(void, liftwell_fetch_start, (int id, const char* url, int timeoutMs, int maxBytes), {
    const address = UTF8ToString(url);
    const requests = Module.liftwellRequests || (Module.liftwellRequests = new Map());
    const controller = new AbortController();
    let timedOut = false;
    const timer = setTimeout(() => { timedOut = true; controller.abort(); }, timeoutMs);
    requests.set(id, controller);
    const finish = (outcome, status, bytes) => {
        clearTimeout(timer);
        if (!requests.delete(id)) return;  // aborted by the client: nobody waits for it
        let ptr = 0, length = 0;
        if (bytes && bytes.length > 0) {
            length = bytes.length;
            ptr = _malloc(length);
            HEAPU8.set(bytes, ptr);
        }
        _liftwell_fetch_done(id, outcome, status, ptr, length);
    };
    fetch(address, {method: "GET", redirect: "follow", credentials: "omit", cache: "no-store",
                    signal: controller.signal})
        .then(async (response) => {
            if (!response.url.toLowerCase().startsWith("https://")) return finish(4, response.status, null);
            const declared = Number(response.headers.get("content-length") || "0");
            if (declared > maxBytes) { controller.abort(); return finish(3, response.status, null); }
            const bytes = new Uint8Array(await response.arrayBuffer());
            if (bytes.length > maxBytes) return finish(3, response.status, null);
            finish(0, response.status, bytes);
        })
        .catch(() => finish(timedOut ? 2 : 1, 0, null));
});
// clang-format on

// Aborts request `id`; its answer is never reported.
// JavaScript, kept as written:
// clang-format off
EM_JS(void, liftwell_fetch_abort, (int id), {
    const requests = Module.liftwellRequests;
    const controller = requests && requests.get(id);
    if (!controller) return;
    requests.delete(id);
    controller.abort();
});
// clang-format on

namespace Engine {

class FetchHttpClient final : public HttpClient {
public:
    FetchHttpClient(std::shared_ptr<MainThreadQueue> mainThread, HttpClientSettings settings)
        : _mainThread(std::move(mainThread)), _settings(std::move(settings)) {}

    ~FetchHttpClient() override {
        for (const auto& [id, url] : _inFlight) {
            liftwell_fetch_abort(id);
            Requests().erase(id);
        }
        *_alive = false;
    }

    void Get(std::string url, Callback onDone) override {
        const int id = NextId();
        _callbacks[id] = std::move(onDone);
        if (!IsHttpsUrl(url)) {
            Deliver(id, HttpResponse{HttpError::InvalidAddress,
                                     0,
                                     {},
                                     fmt::format("GET {}: only https addresses are requested", url)});
            return;
        }
        _inFlight[id] = url;
        Requests()[id] = this;
        liftwell_fetch_start(id, url.c_str(), static_cast<int>(_settings.Timeout.count()),
                             static_cast<int>(_settings.MaxBodyBytes));
    }

    size_t PendingCount() const override { return _callbacks.size(); }
    const HttpClientSettings& Settings() const override { return _settings; }

    // The answer of request `id` from JavaScript.
    void Finished(int id, int outcome, int status, std::string body) {
        auto found = _inFlight.find(id);
        if (found == _inFlight.end()) return;
        const std::string url = found->second;
        _inFlight.erase(found);
        HttpResponse response;
        response.Status = status;
        switch (outcome) {
            case kAnswered:
                response.Body = std::move(body);
                break;
            case kTimedOut:
                response.Error = HttpError::Timeout;
                break;
            case kTooLarge:
                response.Error = HttpError::TooLarge;
                break;
            case kInsecure:
                response.Error = HttpError::InsecureRedirect;
                break;
            default:
                // fetch() tells a page no more than that the request failed: offline, refused, a
                // certificate the browser does not trust, or a server that does not allow this page.
                response.Error = HttpError::Refused;
                break;
        }
        if (response.Error != HttpError::None) {
            response.Status = 0;
            std::string detail = response.Error == HttpError::TooLarge
                                     ? fmt::format("the body is larger than {} bytes", _settings.MaxBodyBytes)
                                 : response.Error == HttpError::Timeout
                                     ? fmt::format("no answer within {} ms", _settings.Timeout.count())
                                     : std::string("the browser's fetch failed");
            response.Message = fmt::format("GET {}: {} ({})", url, ToString(response.Error), detail);
        }
        Deliver(id, std::move(response));
    }

private:
    static int NextId() {
        static int next = 1;
        return next++;
    }

    // Hands the answer to its callback at the start of the next frame.
    void Deliver(int id, HttpResponse response) {
        _mainThread->Post([this, alive = std::weak_ptr<bool>(_alive), id, response = std::move(response)] {
            auto still = alive.lock();
            if (!still || !*still) return;
            auto found = _callbacks.find(id);
            if (found == _callbacks.end()) return;
            Callback callback = std::move(found->second);
            _callbacks.erase(found);
            callback(response);  // may destroy this client: nothing of it is touched after
        });
    }

    std::shared_ptr<MainThreadQueue> _mainThread;
    HttpClientSettings _settings;
    std::map<int, Callback> _callbacks;    // every request not yet handed to its callback
    std::map<int, std::string> _inFlight;  // requests fetch() is working on, with their addresses
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

std::unique_ptr<HttpClient> HttpClient::Create(std::shared_ptr<MainThreadQueue> mainThread,
                                               HttpClientSettings settings) {
    return std::make_unique<FetchHttpClient>(std::move(mainThread), std::move(settings));
}

}  // namespace Engine

extern "C" EMSCRIPTEN_KEEPALIVE void liftwell_fetch_done(int id, int outcome, int status, char* body,
                                                         int length) {
    std::string bytes = body && length > 0 ? std::string(body, static_cast<size_t>(length)) : std::string();
    std::free(body);
    auto found = Requests().find(id);
    if (found == Requests().end()) return;
    Engine::FetchHttpClient* client = found->second;
    Requests().erase(found);
    client->Finished(id, outcome, status, std::move(bytes));
}
