#pragma once
// AudioClip: a named sound; its samples live with the backend that plays it. Shared (shared_ptr)
// between the sound service that loads it and the sources that play it.

#include <string>

namespace Engine {

struct AudioClip {
    std::string Name;
    std::string Path;     // file the backend reads, empty for a silent clip
    float Length = 0;     // seconds
};

}  // namespace Engine
