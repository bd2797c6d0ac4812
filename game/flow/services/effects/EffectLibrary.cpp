/*
 * Turns a JSON object of named effects into definition records, and a record into a prefab that
 * builds its nodes. Load walks the effects and reads their fields through Reader, which gives a
 * default for an absent key and throws ContentError with the key's JSON path for a malformed one.
 * The first fault therefore ends the load, and no half-read library is returned. MakePrefab works
 * from a definition alone, so building an instance touches neither the JSON nor the library.
 */
#include "game/flow/services/effects/EffectLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/ui/effects/FlyingObject.h"

namespace Halvex::Core {

namespace {
using Json = nlohmann::json;

// Holds the file name by reference, so a Reader must not outlive that string; the one in Load
// stays within the call. Only an absent key gets the fallback: a key set to null is present but
// has the wrong type, so it throws.
struct Reader {
    const std::string& file;
    float Number(const Json& o, const char* key, float fallback, const std::string& path) const {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_number()) throw ContentError(file, path + "/" + key, "expected a number");
        return it->get<float>();
    }
    // N fixes the length exactly: Vector<4> refuses a colour of three numbers instead of filling
    // in the fourth. A bad element adds its index to the path, as in
    // "/Hit/Systems/0/StartColor/3".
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
    bool Flag(const Json& o, const char* key, bool fallback, const std::string& path) const {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_boolean()) throw ContentError(file, path + "/" + key, "expected true or false");
        return it->get<bool>();
    }
    // One of `names` by name; the index of the name found.
    size_t Choice(const Json& o, const char* key, std::initializer_list<const char*> names, size_t fallback,
                  const std::string& path) const {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        std::string all;
        size_t i = 0;
        for (const char* name : names) {
            // Names match exactly, case included. Each name passed over is added to `all`, so by
            // the time of the throw it lists them all: "world" against World and Canvas fails with
            // "expected one of World, Canvas".
            if (it->is_string() && it->get_ref<const std::string&>() == name) return i;
            all += (i++ ? ", " : "") + std::string(name);
        }
        throw ContentError(file, path + "/" + key, "expected one of " + all);
    }
    Engine::UI::Sprite Shape(const Json& o, const std::string& path, Engine::UI::ShapeKind fallback) const {
        using Engine::UI::ShapeKind;
        // Keep this order in step with the names given to Choice below, because the index it
        // returns picks from this array: "Ring" is name 2, and kinds[2] is Ring.
        static constexpr ShapeKind kinds[] = {ShapeKind::Circle, ShapeKind::Star, ShapeKind::Ring,
                                              ShapeKind::Rect};
        Engine::UI::Sprite sprite;
        // Choice takes its fallback as an index, so the kind is looked up first: Star becomes 1. A
        // kind that is not in the array would leave 0, which is Circle.
        size_t fallbackIndex = 0;
        for (size_t i = 0; i < std::size(kinds); ++i)
            if (kinds[i] == fallback) fallbackIndex = i;
        sprite.Shape = kinds[Choice(o, "Shape", {"Circle", "Star", "Ring", "Rect"}, fallbackIndex, path)];
        // Number works in floats, so the default is converted on the way in and the result loses
        // its fraction on the way out: 5.9 becomes 5.
        sprite.Points = static_cast<int>(Number(o, "Points", static_cast<float>(sprite.Points), path));
        sprite.InnerRatio = Number(o, "InnerRatio", sprite.InnerRatio, path);
        sprite.Thickness = Number(o, "Thickness", sprite.Thickness, path);
        sprite.BorderWidth = Number(o, "BorderWidth", sprite.BorderWidth, path);
        sprite.BorderColor = Vector<4>(o, "BorderColor", sprite.BorderColor, path);
        // Tested after the fraction is dropped, so 2.9 counts as 2 and fails while 32.7 counts as
        // 32 and passes. The test applies to every shape, so a Circle with Points 2 is refused
        // too.
        if (sprite.Points < 3 || sprite.Points > 32)
            throw ContentError(file, path + "/Points", "a star has 3 to 32 points");
        return sprite;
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
        // An effect without the key gets one instance; a fraction is dropped, so 2.9 gives 2.
        def.Prefill = static_cast<int>(r.Number(value, "Prefill", 1, path));
        def.Flying = r.Flag(value, "Flying", false, path);
        // Without this key def.Widget stays empty, which is how MakePrefab knows to leave the root
        // without a rect and an image.
        if (auto widget = value.find("Widget"); widget != value.end()) {
            std::string wp = path + "/Widget";
            if (!widget->is_object()) throw ContentError(file, wp, "expected an object");
            EffectWidget w;
            w.Shape = r.Shape(*widget, wp, Engine::UI::ShapeKind::Star);
            w.Size = r.Vector<2>(*widget, "Size", w.Size, wp);
            w.Color = r.Vector<4>(*widget, "Color", w.Color, wp);
            // Both sides must be positive, so [100, 0] is refused.
            if (!(w.Size.x > 0 && w.Size.y > 0))
                throw ContentError(file, wp + "/Size", "expected a size above 0");
            def.Widget = w;
        }
        auto systems = value.find("Systems");
        // Unlike the other keys this one is required, since an effect with no emitters would show
        // no particles. The end test comes first because the other two dereference the iterator.
        if (systems == value.end() || !systems->is_array() || systems->empty())
            throw ContentError(file, path + "/Systems", "expected a non-empty array of emitters");
        for (size_t i = 0; i < systems->size(); ++i) {
            const Json& s = (*systems)[i];
            std::string sp = path + "/Systems/" + std::to_string(i);
            if (!s.is_object()) throw ContentError(file, sp, "expected an object");
            // A fresh settings object for each emitter supplies most of the fallbacks, so values
            // never carry over from the previous emitter. Burst is an exception: its fallback is
            // the 0 written here.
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
            e.Looping = r.Flag(s, "Looping", e.Looping, sp);
            e.MaxParticles =
                static_cast<int>(r.Number(s, "MaxParticles", static_cast<float>(e.MaxParticles), sp));
            // Both ends are allowed, and 0 is a valid limit. The value is already an int here, so
            // 10000.5 passes as 10000.
            if (e.MaxParticles < 0 || e.MaxParticles > 10000)
                throw ContentError(file, sp + "/MaxParticles", "expected 0 to 10000");
            // Choice returns the position in the list: "Canvas" gives 1, while "World" and an
            // absent key give 0.
            e.Space = r.Choice(s, "Space", {"World", "Canvas"}, 0, sp) == 1 ? Engine::SimulationSpace::Canvas
                                                                            : Engine::SimulationSpace::World;
            // The shape keys sit directly in the emitter's object, beside EmissionRate and the
            // rest. They are read for World emitters as well, so a bad Points value stops the load
            // there too.
            e.CanvasShape = r.Shape(s, sp, Engine::UI::ShapeKind::Circle);
            def.Systems.push_back(e);
        }
        library._effects.emplace(name, std::move(def));
    }
    return library;
}

const EffectDefinition* EffectLibrary::Find(const std::string& name) const {
    // The pointer refers to the map's own entry, so it is good only while the library holds that
    // entry; null means the name is unknown.
    auto it = _effects.find(name);
    return it == _effects.end() ? nullptr : &it->second;
}

Engine::Prefab EffectLibrary::MakePrefab(const EffectDefinition& definition) const {
    // The lambda captures the definition by value, so the prefab keeps working after the caller's
    // definition or the library is gone. A later change to the definition does not reach prefabs
    // already made.
    return Engine::Prefab{definition.Name, [definition](Engine::Node& root) {
                              if (definition.Widget) {
                                  auto& rect = Engine::UI::RectTransform::Ensure(root);
                                  rect.SetSizeDelta(definition.Widget->Size);
                                  auto& image = root.AddComponent<Engine::UI::Image>();
                                  image.SetSprite(definition.Widget->Shape);
                                  image.SetColor(definition.Widget->Color);
                                  // The effect is only decoration, so its image must not catch
                                  // pointer input meant for the widgets beneath it.
                                  image.RaycastTarget = false;
                              }
                              if (definition.Flying) root.AddComponent<FlyingObject>();
                              for (size_t i = 0; i < definition.Systems.size(); ++i) {
                                  // Every emitter gets its own child node, numbered from 0 in the
                                  // order of Systems. For a canvas emitter the rect is put in
                                  // place before the particle system is added.
                                  Engine::Node& emitter = root.AddChild("Emitter " + std::to_string(i));
                                  // A canvas emitter is drawn with its widget, which needs a rect.
                                  if (definition.Systems[i].Space == Engine::SimulationSpace::Canvas)
                                      Engine::UI::RectTransform::Ensure(emitter);
                                  emitter.AddComponent<Engine::ParticleSystem>(definition.Systems[i]);
                              }
                          }};
}

}  // namespace Halvex::Core
