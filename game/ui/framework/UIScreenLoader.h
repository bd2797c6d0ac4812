#pragma once
// UIScreenLoader: builds screens from their assets. An asset is one node tree:
//
//     { "name": "UIGalleryCanvas", "active": false,
//       "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
//       "components": [ { "kind": "Canvas", "sortingOrder": 10 }, { "kind": "UIBaseCanvas" } ],
//       "children": [ { "name": "Root", … }, { "asset": "UIOtherCanvas" } ] }
//
// A node has a name (unique among its siblings wherever a path goes through it), an active flag
// (default true), a rect (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, then offsetMin
// and offsetMax; scale; rotation in degrees), components by kind with their fields, and children;
// a node {"asset": name} places another asset's tree there (with name, active and rect overrides).
// Loading builds the whole tree inactive, binds every component's fields (references may point
// anywhere in the asset), resolves the event subscriptions, runs each kind's OnCreated in tree
// order, then applies the top node's active flag. Any fault is a ContentError naming the asset, the
// JSON pointer and the field, and nothing of the half-built tree is left. Owned by whoever loads; it
// borrows the library and the registry, and keeps weak handles to what it built.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class Component;
class Container;
class Node;
}  // namespace Engine

namespace Halvex::FrameworkUI {

class UIComponentRegistry;
class UIScreenLibrary;
struct UIComponentKind;

struct UILoadedComponent {
    Engine::Ref<Engine::Component> Component;
    const UIComponentKind* Kind = nullptr;
    // What each of its reference fields holds, by field name ("_playButton"): how tools and the
    // scenario runner reach a view's button by the name the view gives it.
    std::map<std::string, std::vector<Engine::Ref<Engine::Component>>, std::less<>> References;

    // The component the field `name` holds (the first, for a list), or none.
    Engine::Component* Reference(std::string_view name) const;
};

class UIScreenLoader {
public:
    // Nodes nested deeper than this are refused (a runaway asset, not a screen).
    static constexpr int MaxDepth = 48;

    UIScreenLoader(const UIScreenLibrary& library, const UIComponentRegistry& registry);

    // Builds the asset `name` as the last child of `parent` and returns its top node.
    Engine::Node& Load(const std::string& name, Engine::Node& parent);

    // Every component the loads made, in tree order.
    const std::vector<UILoadedComponent>& Components() const { return _components; }
    // Registers in `scope` each manager, canvas and view by its own kind, where that kind was loaded
    // once (two of a kind cannot be told apart by type, so neither is registered).
    void RegisterIn(Engine::Container& scope) const;

    // Builds every asset of the library in a scratch world: the check that refuses broken screens
    // before the game starts. Throws the first ContentError.
    static void CheckAll(const UIScreenLibrary& library, const UIComponentRegistry& registry);

private:
    const UIScreenLibrary* _library;
    const UIComponentRegistry* _registry;
    std::vector<UILoadedComponent> _components;
};

}  // namespace Halvex::FrameworkUI
