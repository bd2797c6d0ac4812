#pragma once
// InputManager: turns the gameplay surface's pointer notifications into the game's four input
// events. A press is a press; a release is a click and then a release, wherever the pointer moved.
// The events are class-wide (shared by every input manager and living as long as the program);
// listeners subscribe while they are active. A component on the input surface, owned by its node.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/board/InputEventArgs.h"

namespace Halvex::Core {

class InputManager : public Engine::Component {
public:
    using InputEvent = Engine::Event<const InputEventArgs&>;

    static InputEvent OnPointerDown;
    static InputEvent OnDrag;
    static InputEvent OnPointerUp;
    static InputEvent OnClick;

    // Bound to the platform's pointer notifications of the input surface.
    static void OnPointerDownRawHandler(const InputEventArgs& eventData);
    static void OnDragRawHandler(const InputEventArgs& eventData);
    static void OnPointerUpRawHandler(const InputEventArgs& eventData);
};

}  // namespace Halvex::Core
