#pragma once
// HttpError: why a web request gave no answer. None means an answer came (whatever its status).

namespace Engine {

enum class HttpError {
    None,
    InvalidAddress,    // not a well-formed https address (http and other schemes are refused too)
    NoNetwork,         // the host's name could not be resolved: offline, or no such host
    Refused,           // no connection: refused, unreachable, or nobody listening
    Timeout,           // the connect or the total time-out passed
    Certificate,       // the secure connection failed: a certificate not trusted or not for the host
    InsecureRedirect,  // a redirect to an address that is not https
    TooManyRedirects,
    TooLarge,  // the body is larger than the client accepts
    Transfer,  // the connection broke or the answer was not HTTP
};

// "timed out", "certificate refused", … (lower case, for log lines).
const char* ToString(HttpError error);

}  // namespace Engine
