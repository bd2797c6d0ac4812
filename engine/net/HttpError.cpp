/*
 * Maps each HttpError to fixed text, which the curl client puts in a failed request's message
 * between address and detail.
 */
#include "engine/net/HttpError.h"

namespace Engine {

const char* ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::InvalidAddress:
            return "invalid address";
        case HttpError::NoNetwork:
            return "no network";
        case HttpError::Refused:
            return "connection refused";
        case HttpError::Timeout:
            return "timed out";
        case HttpError::Certificate:
            return "certificate refused";
        case HttpError::InsecureRedirect:
            return "insecure redirect refused";
        case HttpError::TooManyRedirects:
            return "too many redirects";
        case HttpError::TooLarge:
            return "answer too large";
        case HttpError::Transfer:
            return "transfer failed";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer; with no default
    // case, compilers can warn about a forgotten one.
    return "unknown";
}

}  // namespace Engine
