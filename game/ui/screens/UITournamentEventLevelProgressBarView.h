#pragma once
// UITournamentEventLevelProgressBarView: the tournament's stages as a row of markers, shown during
// the flight from one stage to the next: the stages done passed, the current one active, the rest
// closed. The asset holds one marker per possible stage; as many are shown as the tournament has
// levels. A component on the view's node, owned by that node.

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/screens/LevelProgressBarElementState.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class ILevelIndex;
class TournamentEventSettings;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UILevelProgressBarElement;

class UITournamentEventLevelProgressBarView : public UIPanelView {
public:
    static void BindFields(UITournamentEventLevelProgressBarView& self, UIFieldReader& field);
    // Marker `element` with `done` stages completed.
    static LevelProgressBarElementState StateOf(int element, int done);

    void Inject(Engine::Container& c) override;
    void Construct(Core::TournamentEventSettings& settings, Core::ILevelIndex& levelIndex);

    void Show() override;
    void UpdateAllElements();
    const std::vector<Engine::Ref<UILevelProgressBarElement>>& Elements() const { return _elements; }

private:
    std::vector<Engine::Ref<UILevelProgressBarElement>> _elements;
    Core::TournamentEventSettings* _settings = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
