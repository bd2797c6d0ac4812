/*
 * Answers questions about built screens from the list of loaded components, where each entry pairs
 * a component with its kind and its named reference fields. PressPoint goes from a class and field
 * name to a component, then to a screen point, and stops at the first check that fails with a
 * sentence in why. Shown walks canvases, their views and the views' text fields into JSON. Find
 * links the two worlds: it leads from a live component back to its entry, which holds the kind
 * name and fields that the component itself is not asked for.
 */
#include "game/flow/app/ScreenProbe.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIBaseView.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIComponentRegistry.h"
#include "game/ui/framework/UIScreenLoader.h"

namespace Halvex::Core {

using Json = nlohmann::ordered_json;

namespace {

// The node counts as being within itself, and a null node is within nothing.
bool IsWithin(const Engine::Node* node, const Engine::Node& ancestor) {
    for (; node; node = node->Parent())
        if (node == &ancestor) return true;
    return false;
}

std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    // An empty set reads "none", so a message that lists names never ends in a blank.
    return text.empty() ? "none" : text;
}

// Adds `value` under `name`, numbering a name met again ("Class#2") so nothing is lost.
void AddNumbered(std::map<std::string, Json>& into, const std::string& name, Json value) {
    std::string key = name;
    for (int n = 2; into.contains(key); ++n) key = fmt::format("{}#{}", name, n);
    into.emplace(std::move(key), std::move(value));
}

}  // namespace

// The list is borrowed, not copied: it must outlive the probe, and entries added to it later are
// seen by the next call.
ScreenProbe::ScreenProbe(const std::vector<FrameworkUI::UILoadedComponent>* loaded) : _loaded(loaded) {}

const FrameworkUI::UILoadedComponent* ScreenProbe::Find(const Engine::Component* component) const {
    // The null test on the component matters: an entry whose component was destroyed holds null as
    // well and would otherwise match.
    if (!_loaded || !component) return nullptr;
    for (const auto& c : *_loaded)
        if (c.Component.Get() == component) return &c;
    return nullptr;
}

std::string ScreenProbe::KindOf(const Engine::Component* component) const {
    const auto* loaded = Find(component);
    // A component outside the list, or one listed without a kind, still gets a usable word for
    // messages.
    return loaded && loaded->Kind ? loaded->Kind->Name : "component";
}

std::string ScreenProbe::PathOf(const Engine::Node& node) {
    std::string path = node.Name();
    for (const Engine::Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// The checks run from naming to state to geometry, and each relies on those before it: the raycast
// at the end makes sense only for a live, shown button with a known centre. On success why is left
// untouched, so callers must go by the returned optional.
std::optional<glm::vec2> ScreenProbe::PressPoint(Engine::World& world, std::string_view view,
                                                 std::string_view field, std::string& why) const {
    if (!_loaded) {
        why = "the gameplay scene, which builds the screens, is not loaded yet (wait until it is)";
        return std::nullopt;
    }
    // Kept apart from the null list above because waiting helps there, while here the screens were
    // built and there are none.
    if (_loaded->empty()) {
        why = "the gameplay scene built no screens";
        return std::nullopt;
    }
    // "Class[N]": the N-th of that class still alive, in the order they were built (the shop's cells).
    int ordinal = 0;
    if (size_t open = view.find('['); open != std::string_view::npos) {
        // "Cell[3]" leaves "3]" here, then "3", and gives ordinal 3, with view cut back to "Cell".
        // A missing closing bracket empties digits, which is refused below.
        std::string_view digits = view.substr(open + 1);
        if (!digits.empty() && digits.back() == ']')
            digits.remove_suffix(1);
        else
            digits = {};
        // At most six digits are accepted, so std::stoi cannot overflow an int. Anything malformed
        // becomes -1, and "[0]" is refused with it, because 0 is the value that means no ordinal
        // was given.
        ordinal = digits.empty() || digits.size() > 6 ||
                          digits.find_first_not_of("0123456789") != std::string_view::npos
                      ? -1
                      : std::stoi(std::string(digits));
        if (ordinal < 1) {
            why = fmt::format("\"{}\" is not CLASS[N] with N from 1 (the N-th of that class built)", view);
            return std::nullopt;
        }
        view = view.substr(0, open);
    }
    std::vector<const FrameworkUI::UILoadedComponent*> ofKind;
    std::set<std::string> views;
    for (const auto& c : *_loaded) {
        // Destroyed components are passed over, so ordinals count only the living: once the first
        // of three is gone, "[1]" means the former second.
        if (!c.Component || !c.Kind) continue;
        if (c.Kind->Name == view) ofKind.push_back(&c);
        // Any kind can match by name, not just a view; this set serves only the error message,
        // which suggests views.
        if (dynamic_cast<FrameworkUI::UIBaseView*>(c.Component.Get())) views.insert(c.Kind->Name);
    }
    if (ofKind.empty()) {
        why = fmt::format("no {} was built; the screens' views are {}", view, Joined(views));
        return std::nullopt;
    }
    if (ordinal > static_cast<int>(ofKind.size())) {
        why = fmt::format("{}[{}]: only {} {} exist now", view, ordinal, ofKind.size(), view);
        return std::nullopt;
    }
    // Of several views of one class, the shown one is the one a finger can reach.
    const FrameworkUI::UILoadedComponent* chosen = ofKind.front();
    // An explicit ordinal is obeyed even when that view is hidden. Without one, the first view
    // built stays chosen if none is displayed, and the check further down then reports it as
    // hidden.
    if (ordinal > 0)
        chosen = ofKind[static_cast<size_t>(ordinal - 1)];
    else
        for (const auto* c : ofKind)
            if (auto* v = dynamic_cast<FrameworkUI::UIBaseView*>(c->Component.Get()); v && v->Displayed) {
                chosen = c;
                break;
            }

    auto reference = chosen->References.find(field);
    if (reference == chosen->References.end()) {
        std::set<std::string> fields;
        for (const auto& [name, held] : chosen->References) fields.insert(name);
        why = fmt::format("{} has no field {}; its reference fields are {}", view, field, Joined(fields));
        return std::nullopt;
    }
    // For a field that holds a list, only its first component is considered.
    Engine::Component* held = reference->second.empty() ? nullptr : reference->second.front().Get();
    if (!held) {
        why = fmt::format("{}.{} holds nothing (what it held was destroyed)", view, field);
        return std::nullopt;
    }
    // A button, or a switch (a toggle takes a press the same way).
    auto* button = dynamic_cast<FrameworkUI::UIButton*>(held);
    auto* toggle = dynamic_cast<Engine::UI::Toggle*>(held);
    if (!button && !toggle) {
        why = fmt::format("{}.{} holds a {} on {}, not a button or a toggle", view, field, KindOf(held),
                          PathOf(held->GetNode()));
        return std::nullopt;
    }
    Engine::Node& node = held->GetNode();
    // The cast fails for a chosen component that is not a view; such a one has no Displayed flag
    // to check, and the node's own state below decides.
    if (auto* v = dynamic_cast<FrameworkUI::UIBaseView*>(chosen->Component.Get()); v && !v->Displayed) {
        why = fmt::format("hidden: the view {} is not shown", view);
        return std::nullopt;
    }
    if (!node.ActiveInHierarchy()) {
        why = fmt::format("hidden: the button's node {} is not active", PathOf(node));
        return std::nullopt;
    }
    // Buttons and toggles each keep their own switch besides the component's enabled state, so the
    // one that applies is asked too.
    if (!held->IsActiveAndEnabled() || (button && !button->IsEnable()) || (toggle && !toggle->Interactable)) {
        why = fmt::format("disabled: the button {} is not enabled", PathOf(node));
        return std::nullopt;
    }
    if (!Engine::UI::CanvasGroup::InteractableAt(node)) {
        why = fmt::format("disabled: a CanvasGroup at or above {} is not interactable", PathOf(node));
        return std::nullopt;
    }

    auto* rect = node.GetComponent<Engine::UI::RectTransform>();
    Engine::UI::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) {
        why = fmt::format("the button {} is on no canvas, so nothing draws it", PathOf(node));
        return std::nullopt;
    }
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Find(world);
    if (!events) {
        why = "no event system takes the pointer (the gameplay scene is not loaded)";
        return std::nullopt;
    }
    auto corners = rect->WorldCorners();
    // The mean of the four corners is the middle even of a rotated rectangle. Corners at (100,
    // 200), (100, 260), (300, 260) and (300, 200) give (200, 230).
    glm::vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    glm::vec2 screen(centre);
    // On a screen-space canvas the world corners already serve as pixels. On a world canvas the
    // point is projected through the event system's own camera, so that it agrees with the raycast
    // below.
    if (!canvas->IsScreenSpace()) {
        Engine::Camera* camera = events->WorldCamera.Get();
        if (!camera) {
            why = fmt::format("the button {} is on a world canvas and no camera takes the pointer there",
                              PathOf(node));
            return std::nullopt;
        }
        screen = glm::vec2(camera->WorldToScreenPoint(centre));
    }
    const auto& size = world.GetScreen();
    // The borders count as on the screen: with a width of 1080, x = 1080 passes and 1081 does not.
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(size.Width()) ||
        screen.y > static_cast<float>(size.Height())) {
        why =
            fmt::format("hidden: the button's centre ({:.0f}, {:.0f}) is off the screen", screen.x, screen.y);
        return std::nullopt;
    }
    auto hit = events->Raycast(screen);
    if (!hit) {
        why = fmt::format(
            "nothing takes the pointer at the button's centre ({:.0f}, {:.0f}): no graphic of "
            "{} takes input",
            screen.x, screen.y, PathOf(node));
        return std::nullopt;
    }
    // The ray may strike a child of the button, such as its label or icon, so the hit node's
    // ancestors are searched rather than comparing the two nodes directly.
    if (!IsWithin(hit->HitNode, node)) {
        why = fmt::format("covered: {} lies over the button at ({:.0f}, {:.0f})", PathOf(*hit->HitNode),
                          screen.x, screen.y);
        return std::nullopt;
    }
    return screen;
}

Json ScreenProbe::Shown() const {
    Json shown = Json::object();
    if (!_loaded) return shown;
    // The ordered JSON type keeps insertion order, so names are gathered in sorted maps at each
    // level and copied over afterwards.
    std::map<std::string, Json> canvases;
    for (const auto& c : *_loaded) {
        auto* canvas = dynamic_cast<FrameworkUI::UIBaseCanvas*>(c.Component.Get());
        if (!canvas || !c.Kind || canvas->IsEveryoneHidden()) continue;
        std::map<std::string, Json> views;
        for (const auto& viewRef : canvas->Views()) {
            FrameworkUI::UIBaseView* view = viewRef.Get();
            const auto* loaded = Find(view);
            // The view's entry in the list supplies its fields, so a displayed view that has no
            // entry is left out.
            if (!view || !view->Displayed || !loaded || !loaded->Kind) continue;
            std::map<std::string, Json> texts;
            for (const auto& [name, held] : loaded->References) {
                Json visible = Json::array();
                for (const auto& component : held)
                    if (auto* text = dynamic_cast<Engine::UI::Text*>(component.Get());
                        text && text->GetNode().ActiveInHierarchy())
                        visible.push_back(text->PlainText());
                if (visible.empty()) continue;
                // Decided by how many components the field holds, not by how many are visible:
                // three held texts with one active still give an array of one, so the field keeps
                // its shape as rows come and go.
                bool isList = held.size() > 1;
                texts.emplace(name, isList ? visible : visible.front());
            }
            Json entry = Json::object();
            // Set even when no text is active, so a shown view always carries a "texts" object.
            entry["texts"] = Json::object();
            for (auto& [name, text] : texts) entry["texts"][name] = std::move(text);
            AddNumbered(views, loaded->Kind->Name, std::move(entry));
        }
        Json entry = Json::object();
        for (auto& [name, view] : views) entry[name] = std::move(view);
        AddNumbered(canvases, c.Kind->Name, std::move(entry));
    }
    for (auto& [name, canvas] : canvases) shown[name] = std::move(canvas);
    return shown;
}

}  // namespace Halvex::Core
