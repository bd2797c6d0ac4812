/*
 * Runs a small TLS server on one background thread. The constructor prepares the context and the
 * listening socket before it starts the thread, which then takes connections one after another and
 * serves each to its end. For a request, the thread reads the header, records the target, asks the
 * handler for a reply and writes it, so the handler runs on the server's thread and not on the
 * test's. The recorded targets are shared with the test under a mutex, and the same mutex with a
 * condition variable lets the destructor cut a delayed reply short.
 */
#include "LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace Liftwell::Testing {

namespace {

// Clients go by the number, so a status without a case still gives a valid line: 503 is sent as
// "HTTP/1.1 503 Status".
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// The caller owns the returned descriptor; `port` is only an output. A failed bind or listen
// closes the socket before throwing.
int Listen(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("LocalHttpsServer: no socket");
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so test processes running side by side do not
    // collide.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        throw std::runtime_error("LocalHttpsServer: cannot listen on 127.0.0.1");
    }
    // The chosen port is known only after bind, and comes back in network byte order.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LocalHttpsServer::LocalHttpsServer(Handler handler, const TestIdentity& identity)
    : _handler(std::move(handler)) {
    // A client that hangs up mid-body must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context || SSL_CTX_use_certificate(context, static_cast<X509*>(identity.Certificate())) != 1 ||
        SSL_CTX_use_PrivateKey(context, static_cast<EVP_PKEY*>(identity.Key())) != 1)
        throw std::runtime_error("LocalHttpsServer: the TLS context could not be set up");
    // The thread uses the context and the listener at once, so it is started last.
    _context = context;
    _listener = Listen(_port);
    _thread = std::thread([this] { Run(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    {
        // Set under the mutex so that Sleep cannot check the flag, miss the notification and then
        // wait out its whole delay.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // The thread still uses the listener and the context until it has ended, so both are released
    // after the join.
    _thread.join();
    ::close(_listener);
    SSL_CTX_free(static_cast<SSL_CTX*>(_context));
}

std::string LocalHttpsServer::Url(const std::string& target) const {
    return "https://127.0.0.1:" + std::to_string(_port) + target;
}

std::vector<std::string> LocalHttpsServer::Targets() const {
    // Returns a copy, because the server thread may append while the test looks at the result.
    std::lock_guard lock(_mutex);
    return _targets;
}

int LocalHttpsServer::UnusedPort() {
    int port = 0;
    int fd = Listen(port);
    ::close(fd);
    return port;
}

bool LocalHttpsServer::Sleep(std::chrono::milliseconds delay) {
    std::unique_lock lock(_mutex);
    // wait_for returns the predicate's value, true when stopping, hence the negation. The
    // predicate also absorbs spurious wakeups.
    return !_wake.wait_for(lock, delay, [this] { return _stopping.load(); });
}

void LocalHttpsServer::Run() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        // accept alone would block with no client; the 20 ms limit brings the loop back to check
        // `_stopping`.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int socket = ::accept(_listener, nullptr, nullptr);
        if (socket < 0) continue;
        // A client that stops talking cannot hold the server past a test.
        timeval limit{2, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        Serve(socket);
        ::close(socket);
    }
}

void LocalHttpsServer::Serve(int socket) {
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(_context));
    // SSL_free does not close a descriptor set this way; Run closes it after Serve returns.
    SSL_set_fd(ssl, socket);
    if (SSL_accept(ssl) != 1) {  // a client that refused our certificate ends here
        SSL_free(ssl);
        // OpenSSL's error queue belongs to the thread, so entries left here would still be there
        // for the next connection.
        ERR_clear_error();
        return;
    }
    std::string request;
    char buffer[4096];
    // The whole text is searched each time because the blank line may be split between two reads.
    // The size is checked before a read, so the last one may go past 65536.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /target HTTP/1.1"
    std::string target;
    const size_t space = request.find(' ');
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so 6 characters from 4 give "/a?b=1".
    // Without a second space, the rest of the text is taken.
    if (space != std::string::npos)
        target = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
    if (target.empty()) {  // the client hung up before asking (it refused the certificate late)
        SSL_free(ssl);
        ERR_clear_error();
        return;
    }
    {
        // Recorded before the handler and the delay, so a test sees a request that is still
        // waiting for its answer. The lock ends before the handler runs, which may therefore call
        // Targets.
        std::lock_guard lock(_mutex);
        _targets.push_back(target);
    }
    HttpsReply reply = _handler(target);
    if (reply.Delay.count() > 0 && !Sleep(reply.Delay)) {
        SSL_free(ssl);
        return;
    }
    const size_t length = reply.GeneratedBodyBytes ? reply.GeneratedBodyBytes : reply.Body.size();
    std::string head = "HTTP/1.1 " + std::to_string(reply.Status) + " " + Reason(reply.Status) + "\r\n";
    if (reply.SendLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
    head += "Content-Type: application/json\r\nConnection: close\r\n";
    for (const std::string& header : reply.Headers) head += header + "\r\n";
    head += "\r\n";
    bool ok = SSL_write(ssl, head.data(), static_cast<int>(head.size())) > 0;
    if (ok && reply.GeneratedBodyBytes) {
        const std::string piece(16 * 1024, 'x');
        // 40000 bytes go out as 16384, 16384 and 7232. Checking `_stopping` between pieces lets
        // the destructor interrupt a large body.
        for (size_t sent = 0; ok && sent < length && !_stopping; sent += piece.size())
            ok = SSL_write(ssl, piece.data(), static_cast<int>(std::min(piece.size(), length - sent))) > 0;
    } else if (ok && !reply.Body.empty()) {
        SSL_write(ssl, reply.Body.data(), static_cast<int>(reply.Body.size()));
    }
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
}

}  // namespace Liftwell::Testing
