#pragma once
// ScreenProbe: looks at the screens the screen scope built the way a player would: which canvases
// and views are shown and what their texts read, and where a view's button can be pressed — or
// why it cannot (hidden, disabled, covered by another element). The headless game runner uses it
// for "press" and "dump". A short-lived value over the scope's list of what it built; it owns
// nothing.

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class Node;
class World;
}  // namespace Engine
namespace Halvex::FrameworkUI {
struct UILoadedComponent;
}

namespace Halvex::Core {

class ScreenProbe {
public:
    // `loaded`: what the screen scope built (null: no screens yet).
    explicit ScreenProbe(const std::vector<FrameworkUI::UILoadedComponent>* loaded);

    // The screen point (pixels, origin bottom-left) at which the button that the view class `view`
    // holds in its field `field` takes a press, checked as a finger would meet it: the view is
    // shown, the button active and enabled under interactable groups, its centre on the screen and
    // no other element on top of it there. Otherwise nullopt with `why` saying which and what to do.
    std::optional<glm::vec2> PressPoint(Engine::World& world, std::string_view view, std::string_view field,
                                        std::string& why) const;

    // The shown canvases by class name, each with its shown views by class name, each with
    // {"texts": {field: visible text}} for the fields that hold a Text whose node is active (a list
    // field gives the list of those). Members are sorted by name; a class met again in the same
    // place is written "Class#2", "Class#3" in tree order.
    nlohmann::ordered_json Shown() const;

    // "Root/Child/Leaf" from the node's scene root, for messages.
    static std::string PathOf(const Engine::Node& node);

private:
    const FrameworkUI::UILoadedComponent* Find(const Engine::Component* component) const;
    std::string KindOf(const Engine::Component* component) const;

    const std::vector<FrameworkUI::UILoadedComponent>* _loaded;
};

}  // namespace Halvex::Core
