#pragma once
// HttpResponse: what a web request ended with, handed to the caller's callback on the main thread.
// A plain value.

#include <string>

#include "engine/net/HttpError.h"

namespace Engine {

struct HttpResponse {
    HttpError Error = HttpError::None;
    // The HTTP status of the final answer (after redirects); 0 when none came.
    int Status = 0;
    // The whole body, when Error is None; empty otherwise.
    std::string Body;
    // What went wrong, one line naming the address, for the log; empty when Error is None.
    std::string Message;

    // An answer came (of any status).
    bool Answered() const { return Error == HttpError::None; }
};

}  // namespace Engine
