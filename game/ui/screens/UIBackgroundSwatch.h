#pragma once
// UIBackgroundSwatch: a shop background drawn small inside a widget rect: its gradient as a stack of
// bands from the top colour to the bottom colour, and its pattern (clouds, hills, stars…) as marks
// in the pattern colour, the picture the player will see behind the building. The bands and marks
// are images of the swatch's asset; without a look they are hidden. A component on a node with a
// RectTransform, owned by that node.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/flow/services/shop/ShopBackgroundLook.h"

namespace Engine::UI {
class Image;
}

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIBackgroundSwatch : public Engine::Component {
public:
    static void BindFields(UIBackgroundSwatch& self, UIFieldReader& field);

    const std::optional<Core::ShopBackgroundLook>& Look() const { return _look; }
    void SetLook(std::optional<Core::ShopBackgroundLook> look);

private:
    std::optional<Core::ShopBackgroundLook> _look;
    std::vector<Engine::Ref<Engine::UI::Image>> _bands;  // top to bottom
    std::vector<Engine::Ref<Engine::UI::Image>> _marks;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
