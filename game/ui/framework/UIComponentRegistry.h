#pragma once
// UIComponentRegistry: the component kinds a screen asset may name ("Image", "UIButton",
// "UIPopupSimpleScaling", later the game's views): for each, how to add it to a node, how to bind
// its fields (UIFieldReader), what to run once the whole asset is bound (OnCreated, when the class
// has one) and, for managers, canvases and views, how to register it in the screen scope so the
// container can hand it out. Standard() holds the engine widgets and the framework; the game adds
// its screens. A plain value owned by whoever loads screens.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIBaseManager.h"
#include "game/ui/framework/UIBaseView.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

struct UIComponentKind {
    std::string Name;
    std::function<Engine::Component&(Engine::Node&)> Create;
    std::function<void(Engine::Component&, UIFieldReader&)> Bind;
    std::function<void(Engine::Component&)> Created;                         // may be empty
    std::function<void(Engine::Container&, Engine::Component&)> RegisterIn;  // may be empty
};

class UIComponentRegistry {
public:
    // The engine widgets and every framework kind.
    static UIComponentRegistry Standard();

    // A kind that declares static BindFields(T&, UIFieldReader&).
    template <class T>
    void Add(std::string name) {
        AddWidget<T>(std::move(name), [](T& self, UIFieldReader& field) { T::BindFields(self, field); });
    }
    // A kind bound by a function (the engine's widgets, which know nothing of assets).
    template <class T>
    void AddWidget(std::string name, std::function<void(T&, UIFieldReader&)> bind) {
        UIComponentKind kind;
        kind.Name = name;
        kind.Create = [](Engine::Node& node) -> Engine::Component& { return node.AddComponent<T>(); };
        kind.Bind = [bind = std::move(bind)](Engine::Component& c, UIFieldReader& field) {
            bind(static_cast<T&>(c), field);
        };
        if constexpr (requires(T & t) { t.OnCreated(); })
            kind.Created = [](Engine::Component& c) { static_cast<T&>(c).OnCreated(); };
        if constexpr (IsScreenPart<T>())
            kind.RegisterIn = [](Engine::Container& scope, Engine::Component& c) {
                auto builder = scope.RegisterInstance<T>(static_cast<T&>(c));
                if constexpr (std::is_base_of_v<UIBaseManager, T> && !std::is_same_v<UIBaseManager, T>)
                    builder.template As<UIBaseManager>();
            };
        Insert(std::move(kind));
    }

    const UIComponentKind* Find(std::string_view name) const;
    // "Canvas, CanvasGroup, …", for the message of an unknown kind.
    std::string Names() const;

private:
    template <class T>
    static constexpr bool IsScreenPart() {
        return std::is_base_of_v<UIBaseManager, T> || std::is_base_of_v<UIBaseCanvas, T> ||
               std::is_base_of_v<UIBaseView, T>;
    }
    void Insert(UIComponentKind kind);

    std::map<std::string, UIComponentKind, std::less<>> _kinds;
};

}  // namespace Halvex::FrameworkUI
