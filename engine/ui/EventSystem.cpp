#include "engine/ui/EventSystem.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine::UI {

void EventSystem::PointerDown(int, glm::vec2) {}
void EventSystem::PointerMove(int, glm::vec2) {}
void EventSystem::PointerUp(int, glm::vec2) {}
void EventSystem::CancelAll() {
    _pointers.clear();
}
std::optional<UIRaycastResult> EventSystem::Raycast(glm::vec2) const {
    return std::nullopt;
}
std::vector<UIRaycastResult> EventSystem::RaycastAll(glm::vec2) const {
    return {};
}
bool EventSystem::IsPressed(int) const {
    return false;
}
EventSystem* EventSystem::Find(World& world) {
    for (auto& root : world.Roots())
        if (auto* e = root->GetComponentInChildren<EventSystem>()) return e;
    return nullptr;
}
void EventSystem::OnDisable() {
    CancelAll();
}
EventSystem::Pointer& EventSystem::Get(int pointerId) {
    if (Pointer* p = Existing(pointerId)) return *p;
    _pointers.emplace_back();
    _pointers.back().Data.PointerId = pointerId;
    return _pointers.back();
}
EventSystem::Pointer* EventSystem::Existing(int pointerId) {
    for (auto& p : _pointers)
        if (p.Data.PointerId == pointerId) return &p;
    return nullptr;
}

}  // namespace Engine::UI
