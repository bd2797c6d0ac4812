/*
 * Simulates particles on the CPU: Play and Update decide how many to spawn, Emit creates them, and
 * Update then moves, recolours and removes them. Emission and simulation are separate, so
 * particles in the buffer keep flying after Stop or once Duration has run out, while Clear drops
 * them at once. MaxParticles caps the buffer in both Emit and SetParticles. Update recomputes
 * colour from age, which replaces a colour written from outside.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

glm::vec4 EmitterSettings::ColorOverLifetime(float t) const {
    return StartColor + (EndColor - StartColor) * std::clamp(t, 0.0f, 1.0f);
}

// Restarts the emission clock but keeps particles of an earlier play, so a new burst gets only the
// room they leave under the cap.
void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0;
    _emitDebt = 0;
    _particles.reserve(static_cast<size_t>(std::max(MaxParticles, 0)));
    if (Burst > 0) Emit(Burst);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
    _playing = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(_particles.begin(), _particles.end());
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // A negative count or cap becomes 0. With 50 particles given, a count of 80 and a cap of 30,
    // 30 are kept.
    count = std::clamp(count, 0, std::min(static_cast<int>(particles.size()), std::max(MaxParticles, 0)));
    _particles.reserve(static_cast<size_t>(std::max(MaxParticles, 0)));
    _particles.assign(particles.begin(), particles.begin() + count);
}

void ParticleSystem::Emit(int count) {
    Random& rnd = GetWorld().GetRandom();
    const Node& n = GetNode();
    // A canvas system emits around its rect's pivot, in canvas units, along its own axes.
    const bool canvas = Space == SimulationSpace::Canvas;
    glm::vec3 origin = canvas ? CanvasOrigin() : glm::vec3(0);
    glm::vec3 dir = glm::normalize(canvas ? Direction : n.TransformDirection(Direction));
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i) {
        glm::vec3 local(rnd.Range(-0.5f, 0.5f) * ShapeScale.x, rnd.Range(-0.5f, 0.5f) * ShapeScale.y,
                        rnd.Range(-0.5f, 0.5f) * ShapeScale.z);
        glm::vec3 jitter(rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f));
        glm::vec3 v = dir * (1 - Spread) + jitter * Spread;
        // Direction and jitter can nearly cancel out, and normalizing a zero vector would give
        // NaN.
        if (glm::length(v) < 1e-4f) v = dir;
        Particle p;
        p.Position = canvas ? origin + local : n.TransformPoint(local);
        p.Velocity = glm::normalize(v) * StartSpeed * rnd.Range(0.6f, 1.0f);
        p.Color = StartColor;
        p.Size = StartSize * rnd.Range(0.7f, 1.0f);
        p.Lifetime = StartLifetime * rnd.Range(0.7f, 1.0f);
        _particles.push_back(p);
    }
}

glm::vec3 ParticleSystem::CanvasOrigin() const {
    const auto* rect = GetNode().GetComponent<UI::RectTransform>();
    const UI::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !canvas) return glm::vec3(0);
    // Multiplying by (0, 0, 1) picks out the translation, which is the pivot; (200, 100) at 100
    // pixels per unit gives (2, 1).
    glm::vec2 pivot = glm::vec2(rect->LocalToCanvas() * glm::vec3(0, 0, 1));
    return glm::vec3(pivot / canvas->ReferencePixelsPerUnit, 0);
}

void ParticleSystem::Update() {
    float dt = GetWorld().GetTime().DeltaTime;
    if (_playing) {
        _elapsed += dt;
        _emitDebt += EmissionRate * dt;
        int count = static_cast<int>(_emitDebt);
        // The fraction carries over: at 10 per second and a step of 0.25 s the debt is 2.5, so 2
        // are emitted and 0.5 stays, and the next step reaches 3. Particles refused by the cap are
        // not owed later.
        _emitDebt -= static_cast<float>(count);
        Emit(count);
        if (!Looping && _elapsed >= Duration) _playing = false;
    }
    for (auto& p : _particles) {
        p.Age += dt;
        p.Velocity.y -= Gravity * dt;
        p.Position += p.Velocity * dt;
        p.Color = ColorOverLifetime(p.Lifetime > 0 ? p.Age / p.Lifetime : 1.0f);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
}

void PlayParticles(Node& root) {
    for (auto* ps : root.GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
}

void StopParticles(Node& root) {
    for (auto* ps : root.GetComponentsInChildren<ParticleSystem>(true)) ps->Stop();
}

}  // namespace Engine
