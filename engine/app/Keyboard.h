#pragma once
// Keyboard: key presses from the front end (a desktop window, a browser page, a script). The front
// end queues each press with PostKeyDown so it arrives as the next frame's input, as the pointer
// does; a key held down is one press (the system's repeats are dropped by the front end). Only the
// keys the game listens to are named. Owned by the World.

#include <optional>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

class World;

enum class Key { Space };

// The key's name in scripts and messages ("space").
const char* ToString(Key key);
// The key of a name as ToString writes it, if there is one.
std::optional<Key> KeyFromName(std::string_view name);
// "space", the names KeyFromName knows, for messages.
const char* KeyNames();

class Keyboard {
public:
    // Raised when a key goes down.
    Event<Key> OnKeyDown;

    void KeyDown(Key key) { OnKeyDown.Raise(key); }
};

// Queues a key press for the start of the next frame. Main thread.
void PostKeyDown(World& world, Key key);

}  // namespace Engine
