#pragma once
// UIRewardedAdButton: a button that pays out after a rewarded advertisement and shows whether one
// can be played now: its "available" look while the advertisement service has one ready and the
// device is online, its "not available" look otherwise, checked at once and every second while
// shown. It still clicks when unavailable; the advertisement service then reports no reward. A
// component on the button's node, owned by that node; the looks are weak handles.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/ui/framework/UIButton.h"

namespace Engine {
class Container;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Halvex::Core {
class IAdsManager;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIRewardedAdButton : public UIButton {
public:
    static constexpr double kRefreshSeconds = 1.0;

    static void BindFields(UIRewardedAdButton& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::IAdsManager& ads);

    bool IsAvailable() const { return _isAvailable; }
    // Reads the service and the connection now and switches the look.
    void Refresh();

    void OnEnable() override;

private:
    Engine::Routine Poll();

    Engine::Ref<Engine::UI::RectTransform> _available;
    Engine::Ref<Engine::UI::RectTransform> _notAvailable;
    Core::IAdsManager* _ads = nullptr;
    bool _isAvailable = false;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
