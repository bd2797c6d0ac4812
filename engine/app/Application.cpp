/*
 * Accepts https addresses, recording each one before passing it to the opener, if set.
 */
#include "engine/app/Application.h"

#include "engine/core/Log.h"

namespace Engine {

bool Application::OpenUrl(const std::string& url) {
    // Searching back from position 0 tests the prefix alone, case included.
    if (url.rfind("https://", 0) != 0) {
        Log::Warningf("Application::OpenUrl: refused '{}': only https addresses are opened", url);
        return false;
    }
    _opened.push_back(url);
    if (_opener) _opener(url);
    return true;
}

}  // namespace Engine
