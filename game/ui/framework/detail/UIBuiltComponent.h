#pragma once
// UIBuiltComponent, UIEventLink: what the screen loader keeps about each component it made from an
// asset while it binds them: where it was written, which node its paths start from, the handlers it
// offers by name, and the event subscriptions still to be resolved. Internal to the loader; owned by
// one load.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/flow/content/detail/JsonCursor.h"

namespace Engine {
class Component;
class Node;
}  // namespace Engine

namespace Halvex::FrameworkUI {
struct UIComponentKind;
}

namespace Halvex::FrameworkUI::detail {

struct UIBuiltComponent {
    Engine::Component* Component = nullptr;
    const UIComponentKind* Kind = nullptr;
    Core::detail::JsonCursor Cursor;   // the component's object in its asset
    Engine::Node* Node = nullptr;      // the node it sits on
    Engine::Node* AssetTop = nullptr;  // node paths in its asset start here
    std::map<std::string, std::function<void()>, std::less<>> Handlers;
    // What each reference field was bound to, by field name.
    std::map<std::string, std::vector<Engine::Component*>, std::less<>> References;
};

// "onClick": [{ "node": "Root/Menu", "kind": "UIMainMenuView", "method": "ClickPlayGameButtonHandler" }]
struct UIEventLink {
    Engine::Event<>* Event = nullptr;
    Core::detail::JsonCursor Where;  // the element, for messages
    Engine::Node* AssetTop = nullptr;
};

// The node at `path` ("A/B/C", names from `top` down; "" is `top`), or a ContentError at `where`
// naming the step that is missing or ambiguous.
Engine::Node& ResolveNodePath(const Core::detail::JsonCursor& where, Engine::Node& top,
                              const std::string& path);

// A short name of a component type for messages ("RectTransform", "UIButton").
std::string ComponentTypeName(const std::type_info& type);

}  // namespace Halvex::FrameworkUI::detail
