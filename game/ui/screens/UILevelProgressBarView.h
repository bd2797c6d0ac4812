#pragma once
// UILevelProgressBarView: the player's place in the current group of five main-line levels, one
// marker per level: those before the current one passed, the current one active, the rest closed.
// Show() sets the markers at once; ShowWithAnimatedElementChange() animates them to the new place (the
// flight to the next level, after the index has moved on). A component on the view's node, owned by
// that node.

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/screens/LevelProgressBarElementState.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class DataStorer;
class GameManager;
class IAdsManager;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UILevelProgressBarElement;
class UIManager;

class UILevelProgressBarView : public UIPanelView {
public:
    static constexpr int kGroupSize = 5;

    static void BindFields(UILevelProgressBarView& self, UIFieldReader& field);
    // The state of marker `element` when the current main-line index is `level`.
    static LevelProgressBarElementState StateOf(int element, int level);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads);
    void Initialize(UIBaseCanvas& canvas) override;

    void Show() override;
    void ShowWithAnimatedElementChange();

    const std::vector<Engine::Ref<UILevelProgressBarElement>>& Elements() const { return _elements; }

private:
    std::vector<Engine::Ref<UILevelProgressBarElement>> _elements;
    UIManager* _uiManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
