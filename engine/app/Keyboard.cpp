#include "engine/app/Keyboard.h"

#include "engine/core/World.h"

namespace Engine {

const char* ToString(Key key) {
    switch (key) {
        case Key::Space:
            return "space";
    }
    return "unknown";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (Key key : {Key::Space})
        if (name == ToString(key)) return key;
    return std::nullopt;
}

const char* KeyNames() {
    return "space";
}

void PostKeyDown(World& world, Key key) {
    world.Post([&world, key] { world.GetKeyboard().KeyDown(key); });
}

}  // namespace Engine
