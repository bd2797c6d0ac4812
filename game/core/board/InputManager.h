#pragma once
// InputManager: turns the gameplay surface's pointer notifications into the game's four input
// events. A press is a press; a release is a click and then a release, wherever the pointer moved.
// The events are class-wide (shared by every input manager and living as long as the program);
// listeners subscribe while they are active. A component on the input surface, owned by its node.
// On a full-screen widget it takes the pointer from the EventSystem like any other element (so it
// only hears presses that no widget above it took); the static raw handlers stay for callers that
// feed pointer notifications directly.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/core/board/InputEventArgs.h"

namespace Halvex::Core {

class InputManager : public Engine::Component,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IPointerUpHandler {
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

    // The EventSystem's notifications, forwarded to the raw handlers (the element under the pointer
    // goes into the arguments).
    void HandlePointerDown(Engine::UI::PointerEventData& eventData) override;
    void HandleDrag(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerUp(Engine::UI::PointerEventData& eventData) override;

    static InputEventArgs ToArgs(const Engine::UI::PointerEventData& eventData);
};

}  // namespace Halvex::Core
