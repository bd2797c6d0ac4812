#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace Engine {

void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0;
    _emitDebt = 0;
    _particles.reserve(static_cast<size_t>(MaxParticles));
    if (Burst > 0) Emit(Burst);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    Random& rnd = GetWorld().GetRandom();
    const Node& n = GetNode();
    glm::vec3 dir = glm::normalize(n.TransformDirection(Direction));
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i) {
        glm::vec3 local(rnd.Range(-0.5f, 0.5f) * ShapeScale.x, rnd.Range(-0.5f, 0.5f) * ShapeScale.y,
                        rnd.Range(-0.5f, 0.5f) * ShapeScale.z);
        glm::vec3 jitter(rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f));
        glm::vec3 v = dir * (1 - Spread) + jitter * Spread;
        if (glm::length(v) < 1e-4f) v = dir;
        Particle p;
        p.Position = n.TransformPoint(local);
        p.Velocity = glm::normalize(v) * StartSpeed * rnd.Range(0.6f, 1.0f);
        p.Color = StartColor;
        p.Size = StartSize * rnd.Range(0.7f, 1.0f);
        p.Lifetime = StartLifetime * rnd.Range(0.7f, 1.0f);
        _particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = GetWorld().GetTime().DeltaTime;
    if (_playing) {
        _elapsed += dt;
        _emitDebt += EmissionRate * dt;
        int count = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(count);
        Emit(count);
        if (!Looping && _elapsed >= Duration) _playing = false;
    }
    for (auto& p : _particles) {
        p.Age += dt;
        p.Velocity.y -= Gravity * dt;
        p.Position += p.Velocity * dt;
        float t = std::clamp(p.Age / p.Lifetime, 0.0f, 1.0f);
        p.Color = StartColor + (EndColor - StartColor) * t;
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
