/*
 * Turns the members of one component's JSON object into field values, node references, event links
 * and handlers. Every lookup goes through Member, which records the name as declared and, when
 * present, as bound, and follows theme references. Finish compares those records with the object,
 * so it must run after all bindings. Faults are thrown as ContentError with the file and JSON
 * path, so binding stops at the first one.
 */
#include "game/ui/framework/UIFieldReader.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "game/ui/framework/UIComponentRegistry.h"
#include "game/ui/framework/UITheme.h"

namespace Halvex::FrameworkUI {

using Core::ContentError;
using Core::detail::JsonCursor;

namespace detail {

// Walks down from the top node one name at a time; the top node's own name isn't part of the path.
// An empty path gives the top node itself. "Root//Card" and "/Root" fail on an empty step, while
// "Root/Card/" still resolves to Card, because the loop ends once start reaches the path's length.
Engine::Node& ResolveNodePath(const JsonCursor& where, Engine::Node& top, const std::string& path) {
    Engine::Node* node = &top;
    std::string walked;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string step = path.substr(start, end - start);
        if (step.empty())
            where.Fail(fmt::format("the node path \"{}\" has an empty step; write names joined by /", path));
        Engine::Node* found = nullptr;
        int matches = 0;
        // Keeps the first match but counts them all, so siblings sharing a name are reported
        // instead of one being picked silently. Nodes already marked destroyed don't count.
        for (auto& child : node->Children())
            if (child->Name() == step && !child->IsDestroyed())
                found = found ? found : child.get(), ++matches;
        const std::string at = walked.empty() ? fmt::format("the asset's top node \"{}\"", top.Name())
                                              : fmt::format("\"{}\"", walked);
        if (matches == 0) {
            std::string names;
            for (auto& child : node->Children()) names += (names.empty() ? "" : ", ") + child->Name();
            where.Fail(fmt::format("no node \"{}\" below {} (path \"{}\"); its children are: {}", step, at,
                                   path, names.empty() ? "none" : names));
        }
        if (matches > 1)
            where.Fail(
                fmt::format("the node path \"{}\" is ambiguous: {} has {} children named \"{}\"; rename them",
                            path, at, matches, step));
        node = found;
        walked += (walked.empty() ? "" : "/") + step;
        start = end + 1;
    }
    return *node;
}

std::string ComponentTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drops the namespaces for messages: "Engine::UI::RectTransform" becomes "RectTransform".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace detail

UIFieldReader::UIFieldReader(const UITheme& theme, detail::UIBuiltComponent& component,
                             std::vector<detail::UIEventLink>& links)
    : _theme(&theme), _component(&component), _links(&links) {}

Engine::Node& UIFieldReader::Node() const {
    return *_component->Node;
}

const std::string& UIFieldReader::KindName() const {
    return _component->Kind->Name;
}

void UIFieldReader::Fail(const std::string& fault) const {
    _component->Cursor.Fail(fault);
}

std::optional<UIFieldReader::Value> UIFieldReader::Member(const char* name) {
    // Recorded before the lookup, so that the list of fields in Finish's message also holds those
    // the asset left out.
    _declared.emplace_back(name);
    auto member = _component->Cursor.OptionalMember(name);
    if (!member) return std::nullopt;
    _bound.emplace(name);
    if (member->Value().is_string()) {
        const auto& text = member->Value().get_ref<const std::string&>();
        // Tested before the single "@", which would otherwise catch these texts too: "@@home" is
        // read as "@home". The unescaped text lives behind a unique_ptr, so the cursor's reference
        // to it survives when _literals grows.
        if (text.rfind("@@", 0) == 0) {
            // "@@…" is the text "@…" itself, not a theme name.
            _literals.push_back(std::make_unique<nlohmann::json>(text.substr(1)));
            return Value{JsonCursor(*_literals.back(), member->File(), member->Path()), {}};
        }
        if (!text.empty() && text[0] == '@') {
            // The cursor reads the theme entry's JSON but keeps the asset member's file and path,
            // so a fault points to where the reference was written.
            const nlohmann::json& entry = _theme->Resolve(*member, text);
            return Value{JsonCursor(entry, member->File(), member->Path()), text};
        }
    }
    return Value{*member, {}};
}

// A value written directly in the asset is read without wrapping. For one from the theme, the
// fault is thrown again with the same file and path, plus the entry's name and the theme file.
void UIFieldReader::Guarded(const Value& value, const std::function<void(const JsonCursor&)>& read) const {
    if (value.ThemeName.empty()) return read(value.Cursor);
    try {
        read(value.Cursor);
    } catch (const ContentError& e) {
        throw ContentError(e.File(), e.Path(),
                           fmt::format("{} (the value of the theme entry {} in {})", e.Fault(),
                                       value.ThemeName, _theme->File()));
    }
}

void UIFieldReader::ReadValue(const JsonCursor& c, glm::vec3& out) {
    // A scale may be written as a pair; z is then 1.
    if (c.Value().is_array() && c.Value().size() == 2) {
        const glm::vec2 v = c.AsVec2();
        out = {v, 1};
        return;
    }
    out = c.AsVec3();
}

void UIFieldReader::ReadValue(const JsonCursor& c, Engine::Ease& out) {
    if (c.Value().is_string())
        if (auto ease = Engine::EaseFromName(c.Value().get_ref<const std::string&>())) {
            out = *ease;
            return;
        }
    // Reached both by a value that isn't a string and by an unknown name. The list casts 0 to
    // kEaseCount - 1, so it relies on eases being numbered without gaps from zero.
    std::string names;
    for (int i = 0; i < Engine::kEaseCount; ++i)
        names += (names.empty() ? "" : ", ") + std::string(Engine::ToString(static_cast<Engine::Ease>(i)));
    c.Fail(fmt::format("expected the name of an ease, found {}; expected one of {}", c.Shown(), names));
}

glm::vec4 UIFieldReader::ParseColor(const JsonCursor& c) {
    const nlohmann::json& v = c.Value();
    if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        // Length, "#" and digits are all checked first, because strtoul below would quietly turn
        // bad digits into 0.
        const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) c.Fail(fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found {}", c.Shown()));
        // Reads two hex digits starting at the given index: "#FF8000" gives 255/255 = 1, 128/255 ≈
        // 0.502 and 0, with alpha 1 since there is no fourth pair.
        auto channel = [&](size_t at) {
            return static_cast<float>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }
    if (!v.is_array())
        c.Fail(fmt::format("expected a colour (\"#RRGGBBAA\" or [r, g, b, a]), found {}", c.Shown()));
    const glm::vec4 color = c.AsVec4();
    // The failure is raised on the element's own cursor, so the message names the offending
    // channel and not just the colour.
    for (int i = 0; i < 4; ++i)
        if (color[i] < 0 || color[i] > 1)
            c.Element(static_cast<size_t>(i)).Fail("colour channels run from 0 to 1");
    return color;
}

Engine::Node* UIFieldReader::PathNode(const JsonCursor& c) const {
    if (!c.Value().is_string())
        c.Fail(fmt::format("expected a node path (a string such as \"Root/Card\"), found {}", c.Shown()));
    // Paths start at the asset's top node, not at the node that carries this component.
    return &detail::ResolveNodePath(c, *_component->AssetTop, c.Value().get<std::string>());
}

Engine::Node* UIFieldReader::ReferencedNode(const char* name, bool required, const std::type_info& type) {
    auto value = Member(name);
    if (!value || value->Cursor.IsNull()) {
        if (!required) return nullptr;
        const JsonCursor& object = _component->Cursor;
        // An absent member has no cursor, so the path where it belongs is put together by hand. An
        // explicit null is treated the same way.
        throw ContentError(
            object.File(), object.Path() + "/" + name,
            fmt::format("the field \"{}\" of {} is not bound; set it to the path of a node with a {}", name,
                        KindName(), detail::ComponentTypeName(type)));
    }
    // Kept for ReadReference, which looks for the component only after this returns and needs the
    // location if the node lacks it.
    _lastReference = value->Cursor;
    return PathNode(value->Cursor);
}

void UIFieldReader::FailMissingComponent(const JsonCursor& where, const Engine::Node& node,
                                         const std::type_info& type) const {
    where.Fail(fmt::format("the node \"{}\" has no {}; the field needs a node with one", node.Name(),
                           detail::ComponentTypeName(type)));
}

// Subscribes nothing itself: each list element is queued with the event's address and the top
// node, to be linked later. The component must therefore stay at its address until the links have
// been handled.
void UIFieldReader::Event(const char* name, Engine::Event<>& event) {
    auto value = Member(name);
    if (!value) return;
    const JsonCursor& list = value->Cursor;
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonCursor element = list.Element(i);
        element.RequireObject();
        _links->push_back({&event, element, _component->AssetTop});
    }
}

void UIFieldReader::Handler(const char* name, std::function<void()> handler) {
    // A second handler of the same name replaces the first, so a class that calls its base's
    // BindFields first can override a base handler. Handler names aren't recorded as fields.
    _component->Handlers[name] = std::move(handler);
}

void UIFieldReader::RequireChildren(int count, std::string_view why) {
    if (Node().ChildCount() < count)
        Fail(fmt::format("{} needs at least {} children, the node \"{}\" has {}: {}", KindName(), count,
                         Node().Name(), Node().ChildCount(), why));
}

// Catches misspelt optional fields, which would otherwise just keep their defaults: a "duratoin"
// member was never bound, so it fails here with the declared names listed.
void UIFieldReader::Finish() const {
    const nlohmann::json& object = _component->Cursor.Value();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == "kind" || _bound.contains(it.key())) continue;
        std::string names;
        for (auto& n : _declared) names += (names.empty() ? "" : ", ") + n;
        throw ContentError(_component->Cursor.File(), _component->Cursor.Path() + "/" + it.key(),
                           fmt::format("{} has no field \"{}\"; its fields are: {}", KindName(), it.key(),
                                       names.empty() ? "none" : names));
    }
}

}  // namespace Halvex::FrameworkUI
