#pragma once
// UltraWideScreenSupport: keeps the screens clear of the notch and the home bar on screens taller
// than 9 : 16.2. When its node starts, for every canvas of the manager on its node that has a Root,
// the Root's lower-left offset becomes (0, R × safeY / H) and its upper-right offset
// (0, −R × (H − safeHeight) / 2 / H), where H is the screen height in pixels and R the reference
// height of the canvas's scaler. Screens no taller than that are left alone. A component on the
// manager's node, owned by that node.

#include "engine/core/Component.h"
#include "game/ui/framework/SafeArea.h"

namespace Halvex::FrameworkUI {

class UIFieldReader;

class UltraWideScreenSupport : public Engine::Component {
public:
    static void BindFields(UltraWideScreenSupport& self, UIFieldReader& field);

    // Screens at or above this width / height ratio are not fitted.
    static constexpr float MaxFittedRatio = 0.5555555f;

    // The fitting; Start runs it once.
    void Fit();
    void Start() override { Fit(); }

private:
    SafeArea _safeArea = SafeArea::Default;
};

}  // namespace Halvex::FrameworkUI
