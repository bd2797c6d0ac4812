#include "game/flow/services/effects/EffectLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"

namespace Halvex::Core {

namespace {
using Json = nlohmann::json;

struct Reader {
    const std::string& file;
    float Number(const Json& o, const char* key, float fallback, const std::string& path) const {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_number()) throw ContentError(file, path + "/" + key, "expected a number");
        return it->get<float>();
    }
    template <int N>
    glm::vec<N, float> Vector(const Json& o, const char* key, glm::vec<N, float> fallback,
                              const std::string& path) const {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_array() || it->size() != N)
            throw ContentError(file, path + "/" + key,
                               "expected an array of " + std::to_string(N) + " numbers");
        glm::vec<N, float> v;
        for (int i = 0; i < N; ++i) {
            const Json& x = (*it)[static_cast<size_t>(i)];
            if (!x.is_number())
                throw ContentError(file, path + "/" + key + "/" + std::to_string(i), "expected a number");
            v[i] = x.get<float>();
        }
        return v;
    }
};
}  // namespace

EffectLibrary EffectLibrary::Load(const std::filesystem::path& contentDir, const std::string& file) {
    Json root = ContentLoader::ParseJson(ContentLoader::ReadText(contentDir / file), file);
    if (!root.is_object()) throw ContentError(file, "", "expected an object of effects by name");
    Reader r{file};
    EffectLibrary library;
    for (auto& [name, value] : root.items()) {
        std::string path = "/" + name;
        if (!value.is_object()) throw ContentError(file, path, "expected an object");
        EffectDefinition def;
        def.Name = name;
        def.Prefill = static_cast<int>(r.Number(value, "Prefill", 1, path));
        auto systems = value.find("Systems");
        if (systems == value.end() || !systems->is_array() || systems->empty())
            throw ContentError(file, path + "/Systems", "expected a non-empty array of emitters");
        for (size_t i = 0; i < systems->size(); ++i) {
            const Json& s = (*systems)[i];
            std::string sp = path + "/Systems/" + std::to_string(i);
            if (!s.is_object()) throw ContentError(file, sp, "expected an object");
            Engine::EmitterSettings e;
            e.EmissionRate = r.Number(s, "EmissionRate", e.EmissionRate, sp);
            e.Burst = static_cast<int>(r.Number(s, "Burst", 0, sp));
            e.Duration = r.Number(s, "Duration", e.Duration, sp);
            e.StartLifetime = r.Number(s, "StartLifetime", e.StartLifetime, sp);
            e.StartSpeed = r.Number(s, "StartSpeed", e.StartSpeed, sp);
            e.StartSize = r.Number(s, "StartSize", e.StartSize, sp);
            e.Spread = r.Number(s, "Spread", e.Spread, sp);
            e.Gravity = r.Number(s, "Gravity", e.Gravity, sp);
            e.Direction = r.Vector<3>(s, "Direction", e.Direction, sp);
            e.ShapeScale = r.Vector<3>(s, "ShapeScale", e.ShapeScale, sp);
            e.StartColor = r.Vector<4>(s, "StartColor", e.StartColor, sp);
            e.EndColor = r.Vector<4>(s, "EndColor", e.EndColor, sp);
            def.Systems.push_back(e);
        }
        library._effects.emplace(name, std::move(def));
    }
    return library;
}

const EffectDefinition* EffectLibrary::Find(const std::string& name) const {
    auto it = _effects.find(name);
    return it == _effects.end() ? nullptr : &it->second;
}

Engine::Prefab EffectLibrary::MakePrefab(const EffectDefinition& definition) const {
    std::vector<Engine::EmitterSettings> systems = definition.Systems;
    return Engine::Prefab{definition.Name, [systems](Engine::Node& root) {
                              for (size_t i = 0; i < systems.size(); ++i)
                                  root.AddChild("Emitter " + std::to_string(i))
                                      .AddComponent<Engine::ParticleSystem>(systems[i]);
                          }};
}

}  // namespace Halvex::Core
