#pragma once
// FlyingObject: an object that flies on an arc and shrinks or grows on the way, such as the star of
// the duel screen flying to the score. Move flies it from `from` to `to` along a quadratic curve
// bowed by CurveOffset (z goes straight), placing it at the end of every frame and exactly on `to`
// when the callback runs; AddScaleTween scales it meanwhile. Both return the object, so calls chain:
//     star.Move(a, b, 1, nullptr).AddScaleTween({1, 1, 1}, {0.1f, 0.1f, 0.1f}, 0.2f, 0.8f);
// Positions are world positions; a widget is placed by its rect, with the world position of its
// canvas (CanvasExt::WidgetWorldPosition) and the bow in canvas units (ReferencePixelsPerUnit
// pixels). Each animation is a routine of this component and stops with its node. A component,
// owned by its node; pooled as the "FlyingStar" effect.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::Core {

class FlyingObject : public Engine::Component {
public:
    static constexpr glm::vec3 CurveOffset{3, 1.5f, 0};

    static void BindFields(FlyingObject&, FrameworkUI::UIFieldReader&) {}

    // A new Move or AddScaleTween ends the running one of its kind (without its callback).
    FlyingObject& Move(glm::vec3 from, glm::vec3 to, float duration,
                       std::function<void()> callback = nullptr);
    FlyingObject& AddScaleTween(glm::vec3 from, glm::vec3 to, float duration, float delay = 0);

    bool IsMoving() const { return _move.IsRunning(); }

private:
    Engine::Routine Fly(glm::vec3 from, glm::vec3 to, float duration, std::function<void()> callback);
    Engine::Routine Scale(glm::vec3 from, glm::vec3 to, float duration, float delay);
    // The flight's space: a widget's canvas units, else the world.
    glm::vec3 ToFlightSpace(const glm::vec3& world) const;
    void Place(const glm::vec3& flightPoint);

    Engine::RoutineHandle _move;
    Engine::RoutineHandle _scale;
};

}  // namespace Halvex::Core
