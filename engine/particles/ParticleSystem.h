#pragma once
// ParticleSystem: a simple emitter simulated on game time. Particles spawn inside a box (the shape,
// scaled by ShapeScale) at EmissionRate per second, fly with a start speed and gravity, and fade
// over their lifetime. Effects that steer particles themselves (a coin flight) read them with
// GetParticles and write them back with SetParticles. A World system lives in world space and the
// renderer draws it in the scene; a Canvas system lives in the units of the canvas above its node
// (Canvas::ReferencePixelsPerUnit canvas pixels each) and is drawn with that canvas, each particle as
// CanvasShape. The particle buffer is reserved on the first Play: a running system allocates nothing.
// Owned by its node.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Engine {

struct Particle {
    glm::vec3 Position{0};  // world space
    glm::vec3 Velocity{0};
    glm::vec4 Color{1};
    float Size = 0.1f;
    float Age = 0;
    float Lifetime = 1;
};

enum class SimulationSpace { World, Canvas };

// The emitter's configuration (an effect's content data).
struct EmitterSettings {
    SimulationSpace Space = SimulationSpace::World;
    UI::Sprite CanvasShape{UI::ShapeKind::Circle};  // how a Canvas system's particles look
    glm::vec3 ShapeScale{1};
    float EmissionRate = 10;  // particles per second while emitting
    int Burst = 0;            // particles emitted at once on Play
    float Duration = 1;       // seconds of emission per play
    bool Looping = false;
    float StartLifetime = 1;
    float StartSpeed = 2;
    float StartSize = 0.15f;
    glm::vec3 Direction{0, 1, 0};  // main direction of flight (local)
    float Spread = 0.6f;           // 0: straight along Direction, 1: any direction
    float Gravity = 4;
    glm::vec4 StartColor{1};
    glm::vec4 EndColor{1, 1, 1, 0};  // the colour over lifetime runs from StartColor to EndColor
    int MaxParticles = 200;

    glm::vec4 ColorOverLifetime(float t) const;  // t in [0, 1] of a particle's life (clamped)
};

class ParticleSystem : public Component, public EmitterSettings {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(const EmitterSettings& settings) : EmitterSettings(settings) {}

    void Play();
    void Stop();  // stops emitting; living particles fade out
    void Clear();
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Copies the live particles into `out` (reusing its storage); returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `count` of `particles` (at most MaxParticles).
    void SetParticles(const std::vector<Particle>& particles, int count);

    void Update() override;

private:
    void Emit(int count);
    glm::vec3 CanvasOrigin() const;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0;
    float _emitDebt = 0;
};

// Plays (or stops) every particle system of a node tree, such as one effect instance.
void PlayParticles(Node& root);
void StopParticles(Node& root);

}  // namespace Engine
