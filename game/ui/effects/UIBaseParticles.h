#pragma once
// UIBaseParticles: particles that fly on an arc to a target, such as coins to the money counter.
// Move makes `particlesCount` particles on the particle system of its node (each kind places them
// at the start its own way), plays the system and steers every particle along a quadratic curve
// bowed by CurveOffset, ending exactly on `to` when the callback runs; the particles live 0.1 s
// longer than the flight. Positions are world positions (for a widget on a screen canvas, screen
// pixels, as CanvasExt::WidgetWorldPosition gives them); the spread and the bow are in the system's
// units (a Canvas system's units are its canvas's ReferencePixelsPerUnit pixels). The buffers are
// reused, so a running flight allocates nothing per frame. The flight is a routine of this component:
// deactivating the node stops it and its callback never runs. A component on the system's node,
// owned by that node.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::Particles {

class UIBaseParticles : public Engine::Component {
public:
    static constexpr glm::vec3 CurveOffset{3, 1.5f, 0};
    static constexpr float ExtraLifetime = 0.1f;  // seconds the particles outlive the flight

    static void BindFields(UIBaseParticles& self, FrameworkUI::UIFieldReader& field);

    // Flies `particlesCount` particles from `from` to `to` over `duration` seconds; a new flight ends
    // the one before (without its callback).
    Engine::RoutineHandle Move(glm::vec3 from, glm::vec3 to, int particlesCount, float duration,
                               std::function<void()> callback = nullptr);
    // Steers the live particles of `system` from where they are to `finishPosition` (in the
    // system's space) along curves bowed by `offset`, once per frame at the end of the frame.
    Engine::RoutineHandle CurveMovement(Engine::ParticleSystem& system, int particlesCount,
                                        glm::vec3 finishPosition, float duration, glm::vec3 offset,
                                        std::function<void()> callback);

    // A world position in the space of this node's particle system.
    glm::vec3 ToSystemSpace(const Engine::ParticleSystem& system, const glm::vec3& world) const;
    bool IsFlying() const { return _flight.IsRunning(); }

protected:
    // Where particle `index` starts, `from` being in the system's space.
    virtual glm::vec3 StartPosition(int index, glm::vec3 from) = 0;

private:
    Engine::Routine Flight(Engine::Ref<Engine::ParticleSystem> system, int particlesCount, glm::vec3 finish,
                           float duration, glm::vec3 offset, std::function<void()> callback);

    std::vector<Engine::Particle> _particles;
    std::vector<glm::vec3> _starts;
    Engine::RoutineHandle _flight;
};

}  // namespace Halvex::Particles
