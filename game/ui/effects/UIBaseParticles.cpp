/*
 * Flies particles to a target by overwriting their state every frame. Move converts both ends into
 * the system's space, fills the buffer using the derived class's StartPosition, plays the system
 * and hands over to CurveMovement, which runs Flight as a routine. Move and Flight share
 * _particles and _starts, so Move stops the previous flight before it touches them.
 */
#include "game/ui/effects/UIBaseParticles.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/ColorExt.h"
#include "game/ui/effects/detail/QuadraticBezier.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::Particles {

void UIBaseParticles::BindFields(UIBaseParticles&, FrameworkUI::UIFieldReader& field) {
    field.RequireOnNode<Engine::ParticleSystem>("its particles are the ones that fly");
}

// Only a Canvas system needs converting; otherwise, or when the node has no rect or canvas, the
// world position comes back unchanged. A canvas point of (200, 100) at 100 reference pixels per
// unit becomes (2, 1, 0).
glm::vec3 UIBaseParticles::ToSystemSpace(const Engine::ParticleSystem& system, const glm::vec3& world) const {
    if (system.Space != Engine::SimulationSpace::Canvas) return world;
    const auto* rect = GetNode().GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return world;
    glm::vec2 point = Tools::CanvasExt::WidgetWorldToCanvasPoint(*canvas, world);
    return glm::vec3(point / canvas->ReferencePixelsPerUnit, 0);
}

Engine::RoutineHandle UIBaseParticles::Move(glm::vec3 from, glm::vec3 to, int particlesCount, float duration,
                                            std::function<void()> callback) {
    auto* system = GetNode().GetComponent<Engine::ParticleSystem>();
    if (!system) {
        Engine::Log::Errorf("{} on '{}' has no ParticleSystem on its node: nothing flies", "UIBaseParticles",
                            GetNode().Name());
        // The caller still gets its callback, at once, so whatever waits for the flight goes on;
        // the returned handle is empty.
        if (callback) callback();
        return {};
    }
    _flight.Stop();
    // A negative request becomes 0 and one above MaxParticles is cut to it: 50 asked of a system
    // of 30 gives 30. With 0 the flight still lasts its duration and calls back.
    const int count = std::clamp(particlesCount, 0, std::max(system->MaxParticles, 0));
    if (count < particlesCount)
        Engine::Log::Warningf("UIBaseParticles on '{}': {} particles asked, the system holds {}",
                              GetNode().Name(), particlesCount, count);
    const glm::vec3 start = ToSystemSpace(*system, from);
    // The margin lets the last step of Flight still find the particles alive.
    const float lifetime = duration + ExtraLifetime;
    const glm::vec4 color = Tools::ColorExt::Quantize(system->StartColor);
    _particles.reserve(static_cast<size_t>(system->MaxParticles));
    _starts.reserve(static_cast<size_t>(system->MaxParticles));
    _particles.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Engine::Particle& p = _particles[static_cast<size_t>(i)];
        p = Engine::Particle{};
        p.Position = StartPosition(i, start);
        p.Color = color;
        p.Size = system->StartSize;
        p.Lifetime = lifetime;
    }
    // Deactivation stops this component's routines, so the node is made active before the flight
    // starts.
    GetNode().SetActive(true);
    system->SetParticles(_particles, count);
    system->Play();
    _flight =
        CurveMovement(*system, count, ToSystemSpace(*system, to), duration, CurveOffset, std::move(callback));
    return _flight;
}

Engine::RoutineHandle UIBaseParticles::CurveMovement(Engine::ParticleSystem& system, int particlesCount,
                                                     glm::vec3 finishPosition, float duration,
                                                     glm::vec3 offset, std::function<void()> callback) {
    return StartRoutine(Flight(Engine::Ref<Engine::ParticleSystem>(&system), particlesCount, finishPosition,
                               duration, offset, std::move(callback)));
}

// Contract: remembers where each live particle starts; at the end of every frame while the elapsed e
// is below the duration, puts particle i on the curve start_i → start_i + offset → finish at
// t = e / duration (z = 0), gives it the colour over lifetime at t and a remaining life of its
// lifetime - e; once e reaches the duration, puts every live particle on the finish and calls back.
Engine::Routine UIBaseParticles::Flight(Engine::Ref<Engine::ParticleSystem> system, int particlesCount,
                                        glm::vec3 finish, float duration, glm::vec3 offset,
                                        std::function<void()> callback) {
    int count = std::min(system->GetParticles(_particles), particlesCount);
    _starts.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        _starts[static_cast<size_t>(i)] = _particles[static_cast<size_t>(i)].Position;
    const Engine::Time& time = GetWorld().GetTime();
    float e = 0;
    for (;;) {
        co_await Engine::EndOfFrame{};
        if (!system) co_return;
        // Tested before the division, so a duration of 0 goes straight to the finish. As e grows
        // after the step, duration 1 with 0.25 s frames draws t = 0, 0.25, 0.5 and 0.75 and
        // finishes on the fifth pass.
        if (e >= duration) break;
        const float t = e / duration;
        const glm::vec4 color = system->ColorOverLifetime(t);
        for (int i = 0; i < count; ++i) {
            Engine::Particle& p = _particles[static_cast<size_t>(i)];
            glm::vec2 start(_starts[static_cast<size_t>(i)]);
            p.Position = glm::vec3(
                FrameworkUI::detail::QuadraticBezier(start, start + glm::vec2(offset), glm::vec2(finish), t),
                0);
            p.Color = color;
            p.Age = e;  // remaining lifetime = lifetime - e
        }
        // The buffer isn't read back during the loop, so what the system did to the particles
        // since the last frame is overwritten.
        system->SetParticles(_particles, count);
        e += time.DeltaTime;
    }
    // Read again because some may have expired by now; the finish is given to the live ones.
    const int live = system->GetParticles(_particles);
    for (int i = 0; i < live; ++i) _particles[static_cast<size_t>(i)].Position = finish;
    system->SetParticles(_particles, live);
    if (callback) callback();
}

}  // namespace Halvex::Particles
