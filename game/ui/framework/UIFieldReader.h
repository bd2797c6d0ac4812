#pragma once
// UIFieldReader: binds one component's fields from its object in a screen asset. A class declares
// its bindings once, in a static BindFields(Self&, UIFieldReader&), calling its base's first:
//
//     void UIPanelSimpleFading::BindFields(UIPanelSimpleFading& self, UIFieldReader& field) {
//         UIViewTransition::BindFields(self, field);
//         field("shownFadeAlpha", self._shownFadeAlpha);   // a value: kept at its default when absent
//         field("showPanelEase", self._showPanelEase);     // eases and enums by name
//     }
//
// Values: float, int32_t, bool, std::string, glm::vec2/vec3, colours (glm::vec4 as "#RRGGBB",
// "#RRGGBBAA" or [r, g, b, a]), Engine::Ease and enums with UIEnumNames, by name. Any value may be a
// theme reference ("@color.play"; a text beginning with "@" is written "@@…"). References:
// Engine::Ref<C> (and std::vector of them) hold a node path in the asset ("Root/Popup/Content", from
// the asset's top node) and are required unless bound with Optional; the node must carry a C. Events
// ("onClick") list the handlers of other components by node, kind and handler name; a component offers
// handlers with Handler. Every fault — a missing required reference, a wrong JSON type, an unknown name, a
// member no binding declares — is a ContentError naming the asset, the JSON pointer and the field. Lives for
// one component's binding.

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/flow/content/detail/JsonCursor.h"
#include "game/ui/framework/UIEnumNames.h"
#include "game/ui/framework/detail/UIBuiltComponent.h"

namespace Halvex::FrameworkUI {

class UITheme;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    UIEnumNames<E>::Values;
};

class UIFieldReader {
public:
    using JsonCursor = Core::detail::JsonCursor;

    UIFieldReader(const UITheme& theme, detail::UIBuiltComponent& component,
                  std::vector<detail::UIEventLink>& links);

    // A value (optional) or a reference (required).
    template <class T>
    void operator()(const char* name, T& field) {
        if constexpr (IsRef<T>::value) {
            ReadReference(name, field, true);
        } else if constexpr (IsRefVector<T>::value) {
            ReadReferences(name, field);
        } else {
            if (auto value = Member(name)) Guarded(*value, [&](const JsonCursor& c) { ReadValue(c, field); });
        }
    }
    // A reference that may be left out (or null).
    template <class C>
    void Optional(const char* name, Engine::Ref<C>& field) {
        ReadReference(name, field, false);
    }
    // An event the asset subscribes handlers of other components to.
    void Event(const char* name, Engine::Event<>& event);
    // A handler other components' events may name.
    void Handler(const char* name, std::function<void()> handler);
    template <class T>
    void Handler(const char* name, T& self, void (T::*method)()) {
        Handler(name, [&self, method] { (self.*method)(); });
    }

    // Checks on the asset's structure.
    template <class C>
    void RequireOnNode(std::string_view why) {
        if (!Node().GetComponent<C>())
            Fail(fmt::format("{} needs a {} on the same node: {}", KindName(),
                             detail::ComponentTypeName(typeid(C)), why));
    }
    void RequireChildren(int count, std::string_view why);

    [[noreturn]] void Fail(const std::string& fault) const;
    Engine::Node& Node() const;
    const std::string& KindName() const;

    // Fails on the first member that no binding declared ("kind" aside).
    void Finish() const;

    // A colour written as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] (0 … 1).
    static glm::vec4 ParseColor(const JsonCursor& value);

private:
    template <class T>
    struct IsRef : std::false_type {};
    template <class C>
    struct IsRef<Engine::Ref<C>> : std::true_type {};
    template <class T>
    struct IsRefVector : std::false_type {};
    template <class C>
    struct IsRefVector<std::vector<Engine::Ref<C>>> : std::true_type {};

    struct Value {
        JsonCursor Cursor;
        std::string ThemeName;  // the theme reference it came through, if any
    };
    // The member, marked as bound, with a theme reference followed.
    std::optional<Value> Member(const char* name);
    // Runs read on the value; a fault in a theme entry's value names the entry too.
    void Guarded(const Value& value, const std::function<void(const JsonCursor&)>& read) const;

    static void ReadValue(const JsonCursor& c, float& out) { out = c.AsFloat(); }
    static void ReadValue(const JsonCursor& c, int32_t& out) { out = c.AsInt(); }
    static void ReadValue(const JsonCursor& c, bool& out) { out = c.AsBool(); }
    static void ReadValue(const JsonCursor& c, std::string& out) { out = c.AsString(); }
    static void ReadValue(const JsonCursor& c, glm::vec2& out) { out = c.AsVec2(); }
    static void ReadValue(const JsonCursor& c, glm::vec3& out);
    static void ReadValue(const JsonCursor& c, glm::vec4& out) { out = ParseColor(c); }
    static void ReadValue(const JsonCursor& c, Engine::Ease& out);
    template <class T>
    static void ReadValue(const JsonCursor& c, std::vector<T>& out) {
        out.clear();
        out.resize(c.Size());
        for (size_t i = 0; i < out.size(); ++i) ReadValue(c.Element(i), out[i]);
    }
    template <NamedEnum E>
    static void ReadValue(const JsonCursor& c, E& out) {
        if (c.Value().is_string()) {
            const auto& name = c.Value().template get_ref<const std::string&>();
            for (auto& [n, v] : UIEnumNames<E>::Values)
                if (n == name) {
                    out = v;
                    return;
                }
        }
        std::string names;
        for (auto& [n, v] : UIEnumNames<E>::Values) names += (names.empty() ? "" : ", ") + std::string(n);
        c.Fail(fmt::format("expected the name of a {}, found {}; expected one of {}",
                           UIEnumNames<E>::TypeName, c.Shown(), names));
    }

    // The node a path member names, or none when it is absent or null and not required.
    Engine::Node* ReferencedNode(const char* name, bool required, const std::type_info& type);
    Engine::Node* PathNode(const JsonCursor& c) const;
    [[noreturn]] void FailMissingComponent(const JsonCursor& where, const Engine::Node& node,
                                           const std::type_info& type) const;

    template <class C>
    void ReadReference(const char* name, Engine::Ref<C>& field, bool required) {
        field.Reset();
        Engine::Node* node = ReferencedNode(name, required, typeid(C));
        if (!node) return;
        C* component = node->GetComponent<C>();
        if (!component) FailMissingComponent(*_lastReference, *node, typeid(C));
        field = component;
        _component->References[name] = {component};
    }
    template <class C>
    void ReadReferences(const char* name, std::vector<Engine::Ref<C>>& field) {
        field.clear();
        auto value = Member(name);
        if (!value) return;
        const JsonCursor& list = value->Cursor;
        auto& bound = _component->References[name];
        for (size_t i = 0; i < list.Size(); ++i) {
            JsonCursor element = list.Element(i);
            Engine::Node* node = PathNode(element);
            C* component = node->GetComponent<C>();
            if (!component) FailMissingComponent(element, *node, typeid(C));
            field.emplace_back(component);
            bound.push_back(component);
        }
    }

    const UITheme* _theme;
    detail::UIBuiltComponent* _component;
    std::vector<detail::UIEventLink>* _links;
    std::vector<std::string> _declared;
    std::set<std::string, std::less<>> _bound;
    std::optional<JsonCursor> _lastReference;
    std::vector<std::unique_ptr<nlohmann::json>> _literals;  // unescaped "@@" texts the cursors point at
};

}  // namespace Halvex::FrameworkUI
