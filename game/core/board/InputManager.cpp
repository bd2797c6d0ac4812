/*
 * Feeds pointer notifications into static events that listeners such as ElevatorInputHandler
 * connect to. The Handle methods repack the user-interface data with ToArgs and pass it to the raw
 * handlers, which raise the events; callers may also enter at the raw handlers directly. No press
 * state is kept between calls.
 */
#include "game/core/board/InputManager.h"

namespace Halvex::Core {

InputManager::InputEvent InputManager::OnPointerDown;
InputManager::InputEvent InputManager::OnDrag;
InputManager::InputEvent InputManager::OnPointerUp;
InputManager::InputEvent InputManager::OnClick;

void InputManager::OnPointerDownRawHandler(const InputEventArgs& eventData) {
    OnPointerDown.Raise(eventData);
}

void InputManager::OnDragRawHandler(const InputEventArgs& eventData) {
    OnDrag.Raise(eventData);
}

void InputManager::OnPointerUpRawHandler(const InputEventArgs& eventData) {
    // Every release counts as a click: no distance, time or drag threshold.
    OnClick.Raise(eventData);
    // Raised last, so a listener that drops its press state on release still has it while the
    // click is handled.
    OnPointerUp.Raise(eventData);
}

InputEventArgs InputManager::ToArgs(const Engine::UI::PointerEventData& eventData) {
    InputEventArgs args;
    args.PointerId = eventData.PointerId;
    args.ScreenPosition = eventData.Position;
    args.RectTransform = eventData.Hit;
    return args;
}

void InputManager::HandlePointerDown(Engine::UI::PointerEventData& eventData) {
    OnPointerDownRawHandler(ToArgs(eventData));
}

void InputManager::HandleDrag(Engine::UI::PointerEventData& eventData) {
    OnDragRawHandler(ToArgs(eventData));
}

void InputManager::HandlePointerUp(Engine::UI::PointerEventData& eventData) {
    OnPointerUpRawHandler(ToArgs(eventData));
}

}  // namespace Halvex::Core
