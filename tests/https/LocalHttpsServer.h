#pragma once
// LocalHttpsServer: an HTTPS server on 127.0.0.1 inside the test process, answering each request
// with what the test's handler says: a status, headers, a body (or a body of a given size), after
// a delay if asked. One connection at a time, each closed after its answer. It stops promptly when
// destroyed, also in the middle of a delayed answer. Owned by the test.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestPki.h"

namespace Liftwell::Testing {

struct HttpsReply {
    int Status = 200;
    std::string Body;
    // Sent instead of Body: this many bytes of 'x', written in pieces while the client reads.
    size_t GeneratedBodyBytes = 0;
    // Without a Content-Length the body ends when the connection closes.
    bool SendLength = true;
    std::vector<std::string> Headers;    // "Location: http://…"
    std::chrono::milliseconds Delay{0};  // before anything is written
};

class LocalHttpsServer {
public:
    // Gets the request target ("/helpers/data.php?action=getUserInfo") and says what to answer.
    using Handler = std::function<HttpsReply(const std::string& target)>;

    explicit LocalHttpsServer(Handler handler, const TestIdentity& identity = *TestPki::Get().Good);
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    int Port() const { return _port; }
    // "https://127.0.0.1:PORT" + target.
    std::string Url(const std::string& target) const;
    // The targets requested so far, in order.
    std::vector<std::string> Targets() const;

    // A port on 127.0.0.1 where nobody listens (just released by the system).
    static int UnusedPort();

private:
    void Run();
    void Serve(int socket);
    // Waits out `delay` unless the server stops first; false when it stopped.
    bool Sleep(std::chrono::milliseconds delay);

    Handler _handler;
    void* _context = nullptr;  // SSL_CTX*
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<std::string> _targets;
    std::thread _thread;
};

}  // namespace Liftwell::Testing
