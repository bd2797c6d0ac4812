/*
 * Turns a screen asset's JSON into a tree of nodes and components. Load works in passes over the
 * whole tree: it builds nodes and components, binds their fields, links events to handlers, runs
 * the created hooks, and only then records the components and sets the top node's active state.
 * Each pass relies on the one before being complete, so a field or event may point at a node that
 * comes later in the file. A failure in any pass removes the partly built tree and throws on.
 */
#include "game/ui/framework/UIScreenLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIComponentRegistry.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIScreenLibrary.h"

namespace Halvex::FrameworkUI {

using Core::ContentError;
using Core::detail::JsonCursor;

namespace {

// UIFieldReader works on a component record, and a record needs a kind; this one lets a node's
// rect be read the same way. It has a name and no functions.
const UIComponentKind kRectKind{"rect", {}, {}, {}, {}};

// One load: the records of what was built, in tree order, and the events still to link.
struct Build {
    const UIScreenLibrary& Library;
    const UIComponentRegistry& Registry;
    std::vector<detail::UIBuiltComponent> Components;
    // Collected while fields are read and resolved after all components are bound.
    std::vector<detail::UIEventLink> Links;
    std::vector<std::string> Including;  // the assets being built, outermost first

    // Refuses the first unlisted member, so a misspelt key is an error and not silently ignored.
    // The message points at the key and lists the allowed ones.
    void RequireOnly(const JsonCursor& object, std::initializer_list<const char*> allowed,
                     const char* what) const {
        for (auto it = object.Value().begin(); it != object.Value().end(); ++it) {
            if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }) !=
                allowed.end())
                continue;
            std::string names;
            for (const char* a : allowed) names += (names.empty() ? "" : ", ") + std::string(a);
            throw ContentError(
                object.File(), object.Path() + "/" + it.key(),
                fmt::format("{} has no member \"{}\"; its members are: {}", what, it.key(), names));
        }
    }

    // Starts from the rect's current values. When an asset is placed in another, those are the
    // values its own rect gave it, and the placing node's rect is applied over them.
    void ApplyRect(const JsonCursor& rect, Engine::Node& node, Engine::Node& top) {
        auto& tr = Engine::UI::RectTransform::Ensure(node);
        detail::UIBuiltComponent record{&tr, &kRectKind, rect, &node, &top, {}, {}};
        UIFieldReader field(Library.Theme(), record, Links);
        glm::vec2 anchorMin = tr.AnchorMin(), anchorMax = tr.AnchorMax(), pivot = tr.Pivot();
        glm::vec2 position = tr.AnchoredPosition(), size = tr.SizeDelta();
        field("anchorMin", anchorMin);
        field("anchorMax", anchorMax);
        field("pivot", pivot);
        field("anchoredPosition", position);
        field("sizeDelta", size);
        tr.SetAnchors(anchorMin, anchorMax);
        tr.SetPivot(pivot);
        tr.SetAnchoredPosition(position);
        tr.SetSizeDelta(size);
        // The offsets have no current value read beforehand, so they are set only when given;
        // otherwise the zero below would be written. They come after position and size and so have
        // the last word over them.
        if (rect.OptionalMember("offsetMin")) {
            glm::vec2 offset{0};
            field("offsetMin", offset);
            tr.SetOffsetMin(offset);
        }
        if (rect.OptionalMember("offsetMax")) {
            glm::vec2 offset{0};
            field("offsetMax", offset);
            tr.SetOffsetMax(offset);
        }
        glm::vec3 scale = tr.LocalScale();
        field("scale", scale);
        tr.SetLocalScale(scale);
        if (rect.OptionalMember("rotation")) {
            float degrees = 0;
            field("rotation", degrees);
            tr.SetLocalRotationZ(degrees);
        }
        field.Finish();
    }

    // Builds `object` (a node of `asset`) below parent; `top` is its asset's top node (null: this is it).
    Engine::Node& BuildNode(const JsonCursor& object, Engine::Node& parent, Engine::Node* top, int depth,
                            bool holdInactive) {
        object.RequireObject();
        // The top is at depth 0, so a node at exactly MaxDepth is still accepted. A placed asset
        // goes on counting from the depth of its place, so the limit covers the whole tree.
        if (depth > UIScreenLoader::MaxDepth)
            object.Fail(fmt::format("nodes are nested more than {} deep", UIScreenLoader::MaxDepth));
        // Decided before the member check, as a node that places an asset allows a different set
        // of members.
        if (auto included = object.OptionalMember("asset"))
            return Include(object, *included, parent, depth, holdInactive);
        RequireOnly(object, {"name", "active", "rect", "components", "children"}, "a node");

        const JsonCursor nameCursor = object.Member("name");
        const std::string name = nameCursor.AsString();
        // Event handlers find their node by a path, so a name must not hold the separator.
        if (name.empty() || name.find('/') != std::string::npos)
            nameCursor.Fail(
                fmt::format("\"{}\" cannot name a node: names are not empty and hold no /", name));
        bool active = true;
        if (auto a = object.OptionalMember("active")) active = a->AsBool();

        Engine::Node& node = parent.AddChild(name);
        // Only the top of a load is held inactive, until Load has finished its passes; nodes below
        // get their own flag at once.
        node.SetActive(holdInactive ? false : active);
        // Without a given top this node starts an asset. Paths are resolved from here, so an
        // asset's inner references do not depend on where it is placed.
        Engine::Node& assetTop = top ? *top : node;
        Engine::UI::RectTransform::Ensure(node);
        if (auto rect = object.OptionalMember("rect")) {
            rect->RequireObject();
            ApplyRect(*rect, node, assetTop);
        }
        if (auto components = object.OptionalMember("components")) {
            for (size_t i = 0; i < components->Size(); ++i) {
                JsonCursor c = components->Element(i);
                c.RequireObject();
                const JsonCursor kindCursor = c.Member("kind");
                const std::string kindName = kindCursor.AsString();
                const UIComponentKind* kind = Registry.Find(kindName);
                if (!kind)
                    kindCursor.Fail(fmt::format("unknown component kind \"{}\"; the kinds are: {}", kindName,
                                                Registry.Names()));
                // Link looks a component up by node and kind, so a second of the same kind could
                // not be told apart.
                for (auto& built : Components)
                    if (built.Node == &node && built.Kind == kind)
                        kindCursor.Fail(fmt::format(
                            "the node \"{}\" already has a {}; a node holds one of a kind", name, kindName));
                Engine::Component& component = kind->Create(node);
                // Checked after creation, when the new component can be counted as a graphic: an
                // Image followed by a Text gives 2 and fails. The node is cleared away by Load.
                if (node.GetComponents<Engine::UI::Graphic>().size() > 1)
                    kindCursor.Fail(
                        fmt::format("the node \"{}\" already has a graphic; a node draws one Image or Text, "
                                    "so put this one on a child",
                                    name));
                // Recorded unbound: fields are read later, when the nodes they may name exist.
                Components.push_back({&component, kind, c, &node, &assetTop, {}, {}});
            }
        }
        if (auto children = object.OptionalMember("children"))
            for (size_t i = 0; i < children->Size(); ++i)
                BuildNode(children->Element(i), node, &assetTop, depth + 1, false);
        return node;
    }

    Engine::Node& Include(const JsonCursor& object, const JsonCursor& included, Engine::Node& parent,
                          int depth, bool holdInactive) {
        RequireOnly(object, {"asset", "name", "active", "rect"}, "a node that places an asset");
        const std::string name = included.AsString();
        // The list holds only the assets now open, so placing one twice side by side is fine. If A
        // places B and B places A, the list is A, B and the message shows "A > B > A".
        if (std::find(Including.begin(), Including.end(), name) != Including.end()) {
            std::string chain;
            for (auto& n : Including) chain += n + " > ";
            included.Fail(fmt::format("the asset \"{}\" places itself ({}{}); an asset cannot contain itself",
                                      name, chain, name));
        }
        const UIScreenAsset& asset = Library.Get(name);
        Including.push_back(name);
        // The null top makes the placed asset's root its own top, and the new cursor makes errors
        // name that asset's file.
        Engine::Node& node =
            BuildNode(JsonCursor(asset.Json, asset.File), parent, nullptr, depth, holdInactive);
        Including.pop_back();
        // Name, active and rect of the placing node are applied after the build, so they override
        // what the asset says.
        if (auto n = object.OptionalMember("name")) {
            const std::string rename = n->AsString();
            if (rename.empty() || rename.find('/') != std::string::npos)
                n->Fail(fmt::format("\"{}\" cannot name a node: names are not empty and hold no /", rename));
            node.SetName(rename);
        }
        // A held top stays inactive here, as Load sets its state at the end.
        if (auto a = object.OptionalMember("active"); a && !holdInactive) node.SetActive(a->AsBool());
        if (auto rect = object.OptionalMember("rect")) {
            rect->RequireObject();
            ApplyRect(*rect, node, node);
        }
        return node;
    }

    // Resolves one event handler in three steps, node path, component kind and method name, and
    // fails at the member that did not match with a list of what was there.
    void Link(const detail::UIEventLink& link) {
        const JsonCursor& c = link.Where;
        RequireOnly(c, {"node", "kind", "method"}, "an event handler");
        const JsonCursor nodeCursor = c.Member("node");
        Engine::Node& node = detail::ResolveNodePath(nodeCursor, *link.AssetTop, nodeCursor.AsString());
        const JsonCursor kindCursor = c.Member("kind");
        const std::string kind = kindCursor.AsString();
        const JsonCursor methodCursor = c.Member("method");
        const std::string method = methodCursor.AsString();
        detail::UIBuiltComponent* target = nullptr;
        std::string present;
        for (auto& built : Components) {
            if (built.Node != &node) continue;
            present += (present.empty() ? "" : ", ") + built.Kind->Name;
            if (built.Kind->Name == kind) target = &built;
        }
        if (!target)
            kindCursor.Fail(fmt::format("the node \"{}\" has no {}; it has: {}", node.Name(), kind,
                                        present.empty() ? "no components" : present));
        auto handler = target->Handlers.find(method);
        if (handler == target->Handlers.end()) {
            std::string names;
            for (auto& [n, h] : target->Handlers) names += (names.empty() ? "" : ", ") + n;
            methodCursor.Fail(fmt::format("{} has no handler \"{}\"; its handlers are: {}", kind, method,
                                          names.empty() ? "none" : names));
        }
        // The handler is copied because the records end with the load. The handle is tested at
        // each call, so an event that outlives its target does nothing.
        link.Event->Subscribe(
            [ref = Engine::Ref<Engine::Component>(target->Component), fn = handler->second] {
                if (ref) fn();
            });
    }
};

}  // namespace

// Gives the first target of a field; an unknown name, an empty list or a target since destroyed
// gives null.
Engine::Component* UILoadedComponent::Reference(std::string_view name) const {
    auto it = References.find(name);
    return it == References.end() || it->second.empty() ? nullptr : it->second.front().Get();
}

UIScreenLoader::UIScreenLoader(const UIScreenLibrary& library, const UIComponentRegistry& registry)
    : _library(&library), _registry(&registry) {}

Engine::Node& UIScreenLoader::Load(const std::string& name, Engine::Node& parent) {
    const UIScreenAsset& asset = _library->Get(name);
    // The asset being loaded does not pass through Include, so it is listed here; that way a
    // direct self-placement is caught at once.
    Build build{*_library, *_registry, {}, {}, {name}};
    const JsonCursor root(asset.Json, asset.File);
    root.RequireObject();
    bool active = true;
    if (auto a = root.OptionalMember("active")) active = a->AsBool();
    // The new top is added behind the existing children, so this is the index it will have.
    const size_t childIndex = static_cast<size_t>(parent.ChildCount());
    try {
        Engine::Node& top = build.BuildNode(root, parent, nullptr, 0, true);
        for (auto& record : build.Components) {
            UIFieldReader field(_library->Theme(), record, build.Links);
            record.Kind->Bind(*record.Component, field);
            field.Finish();
        }
        // Waits until every component is bound, as an event may call a handler of a component
        // bound after its own.
        for (auto& link : build.Links) build.Link(link);
        // The hooks run with fields set and events linked, while the top is still inactive.
        for (auto& record : build.Components)
            if (record.Kind->Created) record.Kind->Created(*record.Component);
        // Comes after the hooks, so a load that fails in one leaves no entries here. Raw targets
        // become handles, since these entries outlast the load and may outlast the nodes.
        for (auto& record : build.Components) {
            UILoadedComponent& loaded = _components.emplace_back();
            loaded.Component = record.Component;
            loaded.Kind = record.Kind;
            for (auto& [field, targets] : record.References)
                for (Engine::Component* target : targets) loaded.References[field].emplace_back(target);
        }
        top.SetActive(active);
        return top;
    } catch (...) {
        // A failure before the top was added leaves the count unchanged, and then there is nothing
        // to remove; without this test the index would be past the last child.
        if (static_cast<size_t>(parent.ChildCount()) > childIndex) {
            parent.Child(static_cast<int>(childIndex))->Destroy();
            // Outside a frame the destroyed nodes are flushed here; during one that is left to the
            // world.
            if (!parent.GetWorld().InFrame()) parent.GetWorld().FlushDestroyed();
        }
        throw;
    }
}

// Registers a kind only if exactly one live component of it came from this loader's loads. With
// two of a kind neither is registered, as a lookup by kind could not say which is meant.
void UIScreenLoader::RegisterIn(Engine::Container& scope) const {
    std::map<const UIComponentKind*, int> counts;
    for (auto& loaded : _components)
        if (loaded.Component && loaded.Kind->RegisterIn) ++counts[loaded.Kind];
    for (auto& loaded : _components)
        if (loaded.Component && loaded.Kind->RegisterIn && counts[loaded.Kind] == 1)
            loaded.Kind->RegisterIn(scope, *loaded.Component);
}

// Loads every asset of the folder into a world that is dropped afterwards. The first broken asset
// ends the check by its exception.
void UIScreenLoader::CheckAll(const UIScreenLibrary& library, const UIComponentRegistry& registry) {
    Engine::World world;
    Engine::Node& holder = world.CreateNode("ScreenCheck");
    UIScreenLoader loader(library, registry);
    for (const std::string& name : library.AssetNames()) loader.Load(name, holder);
}

}  // namespace Halvex::FrameworkUI
