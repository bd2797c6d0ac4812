#pragma once
// UITournamentTimeLabel: the tournament clock: the total play time as mm:ss and, when it has a time
// bar, an indicator that runs from the bar's left end at 0 s to its right end at the end of the
// time scale. A component on the label's node, owned by that node.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Container;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class TournamentEventSettings;
class TournamentEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UITournamentTimeLabel : public Engine::Component {
public:
    static constexpr float kBarHalfWidth = 450;
    static constexpr float kIndicatorY = -5;

    static void BindFields(UITournamentTimeLabel& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::TournamentEventSettings& settings, Core::TournamentEventStorer& storer);

    void UpdateTime();
    // The indicator's x for a play time: -450 at 0 s, 450 at the scale's end and after.
    static float IndicatorX(double seconds, double scaleEnd);

private:
    Engine::Ref<Engine::UI::Text> _timeTextValue;
    bool _isUseProgressBar = false;
    Engine::Ref<Engine::UI::RectTransform> _timeIndicator;
    Core::TournamentEventSettings* _settings = nullptr;
    Core::TournamentEventStorer* _storer = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
