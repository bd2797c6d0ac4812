#pragma once
// EffectLibrary: the game's particle effects as data (content/effects/effects.json): per effect
// name, its emitters and how many instances to pre-create; an effect may fly (its root gets a
// FlyingObject) and be a widget (its root a shape on a canvas, its emitters "Space": "Canvas"). Read once at
// start-up; owned by the application scope.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/pool/Prefab.h"

namespace Halvex::Core {

// An effect drawn as a widget (under a canvas): the shape its root node shows.
struct EffectWidget {
    Engine::UI::Sprite Shape{Engine::UI::ShapeKind::Star};
    glm::vec2 Size{100};  // canvas pixels
    glm::vec4 Color{1};
};

struct EffectDefinition {
    std::string Name;
    int Prefill = 1;
    bool Flying = false;                 // the root flies (a FlyingObject), like the duel's star
    std::optional<EffectWidget> Widget;  // set: the root is a widget, to be placed under a canvas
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
