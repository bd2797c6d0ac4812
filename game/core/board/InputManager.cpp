#include "game/core/board/InputManager.h"

namespace Halvex::Core {

InputManager::InputEvent InputManager::OnPointerDown;
InputManager::InputEvent InputManager::OnDrag;
InputManager::InputEvent InputManager::OnPointerUp;
InputManager::InputEvent InputManager::OnClick;

void InputManager::OnPointerDownRawHandler(const InputEventArgs& eventData) { OnPointerDown.Raise(eventData); }

void InputManager::OnDragRawHandler(const InputEventArgs& eventData) { OnDrag.Raise(eventData); }

void InputManager::OnPointerUpRawHandler(const InputEventArgs& eventData) {
    // Every release counts as a click: no distance, time or drag threshold.
    OnClick.Raise(eventData);
    OnPointerUp.Raise(eventData);
}

}  // namespace Halvex::Core
