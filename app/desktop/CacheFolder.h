#pragma once
// CacheFolder: where the desktop keeps what it can make again but would rather not on every start
// (the glyphs it rendered): $XDG_CACHE_HOME/liftwell, else ~/.cache/liftwell; empty when neither is
// known. Not created here: whoever writes into it first makes it.

#include <filesystem>

namespace Liftwell::Desktop {

std::filesystem::path CacheFolder();

}  // namespace Liftwell::Desktop
