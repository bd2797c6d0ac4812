/*
 * Queues pointer input on the World and, when the queued call runs, sends it down exactly one of
 * two routes. An EventSystem found at that moment gets it; otherwise the static raw handlers of
 * InputManager do.
 */
#include "game/core/board/PointerDelivery.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/core/board/InputEventArgs.h"
#include "game/core/board/InputManager.h"

namespace Halvex::Core {

// The closure copies the phase, id and position but holds the World by reference, so the World
// must still exist when the call runs.
void PostPointer(Engine::World& world, PointerPhase phase, int pointerId, glm::vec2 screen) {
    world.Post([&world, phase, pointerId, screen] {
        // Looked up when the input runs: scenes come and go between frames.
        if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Find(world)) {
            switch (phase) {
                case PointerPhase::Down:
                    events->PointerDown(pointerId, screen);
                    break;
                case PointerPhase::Drag:
                    events->PointerMove(pointerId, screen);
                    break;
                case PointerPhase::Up:
                    events->PointerUp(pointerId, screen);
                    break;
            }
            // Leaving here keeps one notification from also reaching the raw handlers below.
            return;
        }
        // Only the id and position are filled in; the other fields keep their defaults.
        InputEventArgs args;
        args.PointerId = pointerId;
        args.ScreenPosition = screen;
        switch (phase) {
            case PointerPhase::Down:
                InputManager::OnPointerDownRawHandler(args);
                break;
            case PointerPhase::Drag:
                InputManager::OnDragRawHandler(args);
                break;
            case PointerPhase::Up:
                InputManager::OnPointerUpRawHandler(args);
                break;
        }
    });
}

}  // namespace Halvex::Core
