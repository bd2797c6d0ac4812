/*
 * Maps keys to names and back, and posts key presses to a world. KeyFromName matches exactly, case
 * included, against ToString, so a new key needs both a case there and an entry in kKeys.
 */
#include "engine/app/Keyboard.h"

#include <string>

#include "engine/core/World.h"

namespace Engine {

namespace {
// Every named key, for the look-up by name and the list in messages.
constexpr Key kKeys[] = {Key::Space};
}  // namespace

const char* ToString(Key key) {
    switch (key) {
        case Key::Space:
            return "space";
    }
    return "unknown";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (Key key : kKeys)
        if (name == ToString(key)) return key;
    return std::nullopt;
}

const char* KeyNames() {
    // Built on the first call and kept for the whole run, so the returned pointer stays valid.
    static const std::string names = [] {
        std::string joined;
        for (Key key : kKeys) joined += (joined.empty() ? "" : ", ") + std::string(ToString(key));
        return joined;
    }();
    return names.c_str();
}

void PostKeyDown(World& world, Key key) {
    // The world is captured by reference and must outlive the posted call.
    world.Post([&world, key] { world.GetKeyboard().KeyDown(key); });
}

}  // namespace Engine
