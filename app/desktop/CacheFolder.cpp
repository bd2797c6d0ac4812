#include "CacheFolder.h"

#include <cstdlib>

namespace Liftwell::Desktop {

std::filesystem::path CacheFolder() {
    // A relative XDG_CACHE_HOME is ignored, as the XDG rules ask.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "liftwell";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "liftwell";
    return {};
}

}  // namespace Liftwell::Desktop
