// The desktop's HttpClient: libcurl's multi interface on one background thread per client. The
// browser build puts fetch behind the same interface, so libcurl stays inside this file.
//
// Threads: Get() and the destructor run on the main thread; they hand new transfers to the worker
// under _mutex and wake it with curl_multi_wakeup (or, before libcurl is up, the condition variable).
// The worker loads libcurl (CurlLibrary) and makes the multi handle, and alone touches it and the
// easy handles while it runs. Finished transfers are posted to the World's main-thread queue, where
// the callback is looked up by id in a map only the main thread touches; the posted action holds
// that map weakly, so a client destroyed first makes it a no-op.

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpsUrl.h"
#include "engine/net/detail/CurlLibrary.h"

namespace Engine {

namespace {

// The longest the worker sleeps with nothing to do; a wake-up or a transfer's timer ends it sooner.
constexpr int kIdlePollMs = 1000;

HttpError Classify(CURLcode code, bool overflow) {
    if (overflow) return HttpError::TooLarge;
    switch (code) {
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidAddress;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::NoNetwork;
        case CURLE_COULDNT_CONNECT:
            return HttpError::Refused;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpError::Certificate;
        // The first address is checked to be https before libcurl sees it, and libcurl is allowed
        // no other protocol: only a redirect can lead here.
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::InsecureRedirect;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpError::TooManyRedirects;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        default:
            return HttpError::Transfer;
    }
}

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient(std::shared_ptr<MainThreadQueue> mainThread, HttpClientSettings settings)
        : _settings(std::move(settings)), _mainThread(std::move(mainThread)) {
        _callbacksWeak = _callbacks;
        _worker = std::thread([this] { Run(); });
    }

    ~CurlHttpClient() override {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            Wake();
        }
        _worker.join();
    }

    void Get(std::string url, Callback onDone) override {
        const uint64_t id = _nextId++;
        (*_callbacks)[id] = std::move(onDone);
        if (!IsHttpsUrl(url)) {
            Fail(id, HttpError::InvalidAddress,
                 fmt::format("GET {}: only https addresses are requested", url));
            return;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->Id = id;
        transfer->Url = std::move(url);
        std::lock_guard lock(_mutex);
        _incoming.push_back(std::move(transfer));
        Wake();
    }

    size_t PendingCount() const override { return _callbacks->size(); }
    const HttpClientSettings& Settings() const override { return _settings; }

private:
    using CallbackMap = std::map<uint64_t, Callback>;

    struct Transfer {
        uint64_t Id = 0;
        std::string Url;
        CURL* Easy = nullptr;
        std::string Body;
        size_t MaxBody = 0;
        bool Overflow = false;
        char ErrorText[CURL_ERROR_SIZE] = {};
    };

    // Under _mutex: the worker waits in libcurl once it is up, on the condition variable before.
    void Wake() {
        if (_multi) _curl->MultiWakeup(_multi);
        _wake.notify_one();
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (bytes > t.MaxBody - t.Body.size()) {
            t.Overflow = true;
            return 0;  // ends the transfer with a write error
        }
        t.Body.append(data, bytes);
        return bytes;
    }

    // Posts the result; the callback runs on the main thread if the client still lives.
    void Deliver(uint64_t id, HttpResponse response) {
        _mainThread->Post([weak = _callbacksWeak, id, response = std::move(response)]() mutable {
            std::shared_ptr<CallbackMap> callbacks = weak.lock();
            if (!callbacks) return;
            auto it = callbacks->find(id);
            if (it == callbacks->end()) return;
            Callback callback = std::move(it->second);
            callbacks->erase(it);
            if (callback) callback(std::move(response));
        });
    }

    void Fail(uint64_t id, HttpError error, std::string message) {
        HttpResponse response;
        response.Error = error;
        response.Message = std::move(message);
        Deliver(id, std::move(response));
    }

    // Every option that keeps the request safe must take, or the request is not made.
    bool Configure(Transfer& t) {
        CURL* e = t.Easy;
        t.MaxBody = _settings.MaxBodyBytes;
        bool ok = true;
        auto set = [&](CURLoption option, auto value) {
            ok = ok && _curl->EasySetopt(e, option, value) == CURLE_OK;
        };
        set(CURLOPT_URL, t.Url.c_str());
        set(CURLOPT_ERRORBUFFER, t.ErrorText);
        set(CURLOPT_PROTOCOLS_STR, "https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, _settings.MaxRedirects)));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!_settings.CaFile.empty()) {
            set(CURLOPT_CAINFO, _settings.CaFile.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_settings.ConnectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_settings.Timeout.count()));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_settings.MaxBodyBytes));
        set(CURLOPT_WRITEFUNCTION, &CurlHttpClient::OnBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
        set(CURLOPT_USERAGENT, _settings.UserAgent.c_str());
        set(CURLOPT_HTTPGET, 1L);
        // No signals from a background thread; and a name lookup still running when the client goes
        // is left behind rather than waited for.
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);
        return ok;
    }

    void Finish(Transfer& t, CURLcode code) {
        HttpResponse response;
        long status = 0;
        _curl->EasyGetinfo(t.Easy, CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        if (code == CURLE_OK && !t.Overflow) {
            response.Body = std::move(t.Body);
        } else {
            response.Error = Classify(code, t.Overflow);
            std::string detail =
                t.ErrorText[0] ? std::string(t.ErrorText) : std::string(_curl->EasyStrerror(code));
            if (response.Error == HttpError::TooLarge)
                detail = fmt::format("the body is larger than {} bytes", _settings.MaxBodyBytes);
            response.Message = fmt::format("GET {}: {} ({})", t.Url, ToString(response.Error), detail);
        }
        Deliver(t.Id, std::move(response));
    }

    void Run() {
        std::string failure;
        const detail::CurlLibrary* curl = detail::CurlLibrary::Load(failure);
        CURLM* multi = curl ? curl->MultiInit() : nullptr;
        if (curl && !multi) failure = "libcurl could not make its transfer handle";
        {
            std::lock_guard lock(_mutex);
            _curl = curl;
            _multi = multi;
        }
        if (!multi) {
            FailEveryRequest(failure);
            return;
        }
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> incoming;
            {
                std::lock_guard lock(_mutex);
                if (_stopping) break;
                incoming.swap(_incoming);
            }
            for (auto& t : incoming) {
                t->Easy = curl->EasyInit();
                if (!t->Easy || !Configure(*t) || curl->MultiAddHandle(multi, t->Easy) != CURLM_OK) {
                    if (t->Easy) curl->EasyCleanup(t->Easy);
                    Fail(t->Id, HttpError::Transfer,
                         fmt::format("GET {}: libcurl refused the request's safety options", t->Url));
                    continue;
                }
                CURL* easy = t->Easy;
                active.emplace(easy, std::move(t));
            }
            int running = 0;
            curl->MultiPerform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl->MultiInfoRead(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                auto it = active.find(message->easy_handle);
                if (it == active.end()) continue;
                const CURLcode code = message->data.result;  // read before the handle goes
                Finish(*it->second, code);
                curl->MultiRemoveHandle(multi, it->first);
                curl->EasyCleanup(it->first);
                active.erase(it);
            }
            curl->MultiPoll(multi, nullptr, 0, kIdlePollMs, nullptr);
        }
        for (auto& [easy, transfer] : active) {
            curl->MultiRemoveHandle(multi, easy);
            curl->EasyCleanup(easy);
        }
        {
            std::lock_guard lock(_mutex);
            _multi = nullptr;
        }
        curl->MultiCleanup(multi);
    }

    // Without libcurl every request fails, saying why, until the client goes.
    void FailEveryRequest(const std::string& failure) {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_incoming.empty(); });
            if (_stopping) return;
            std::vector<std::unique_ptr<Transfer>> incoming;
            incoming.swap(_incoming);
            lock.unlock();
            for (auto& t : incoming)
                Fail(t->Id, HttpError::Transfer, fmt::format("GET {}: {}", t->Url, failure));
            lock.lock();
        }
    }

    HttpClientSettings _settings;
    std::shared_ptr<MainThreadQueue> _mainThread;
    // Main thread only: the callbacks of requests not yet delivered, by id.
    std::shared_ptr<CallbackMap> _callbacks = std::make_shared<CallbackMap>();
    std::weak_ptr<CallbackMap> _callbacksWeak;  // set once before the worker starts; read by it
    uint64_t _nextId = 1;

    std::mutex _mutex;  // guards _incoming, _stopping and the worker's setting of _curl and _multi
    std::condition_variable _wake;
    std::vector<std::unique_ptr<Transfer>> _incoming;
    bool _stopping = false;

    const detail::CurlLibrary* _curl = nullptr;
    CURLM* _multi = nullptr;
    std::thread _worker;
};

}  // namespace

std::unique_ptr<HttpClient> HttpClient::Create(std::shared_ptr<MainThreadQueue> mainThread,
                                               HttpClientSettings settings) {
    return std::make_unique<CurlHttpClient>(std::move(mainThread), std::move(settings));
}

}  // namespace Engine
