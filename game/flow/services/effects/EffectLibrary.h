#pragma once
// EffectLibrary: the game's particle effects as data (content/effects/effects.json): per effect
// name, its emitters and how many instances to pre-create. Read once at start-up; owned by the
// application scope.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/pool/Prefab.h"

namespace Halvex::Core {

struct EffectDefinition {
    std::string Name;
    int Prefill = 1;
    std::vector<Engine::EmitterSettings> Systems;
};

class EffectLibrary {
public:
    static constexpr const char* DefaultFile = "effects/effects.json";

    // Throws ContentError naming the file, the JSON path and the fault.
    static EffectLibrary Load(const std::filesystem::path& contentDir, const std::string& file = DefaultFile);

    const EffectDefinition* Find(const std::string& name) const;
    const std::map<std::string, EffectDefinition>& Effects() const { return _effects; }
    // A template that builds the effect's emitters under an instance node.
    Engine::Prefab MakePrefab(const EffectDefinition& definition) const;

private:
    std::map<std::string, EffectDefinition> _effects;
};

}  // namespace Halvex::Core
