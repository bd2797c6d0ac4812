#pragma once
// UIDebugPopupView: the testers' popup behind the main menu's hidden button: shows the current
// main-line level and moves one level back or on, rebuilding the levels in place. A component on the
// popup's node, owned by that node.

#include "engine/core/Object.h"
#include "game/ui/framework/UIPopupView.h"

namespace Engine {
class Container;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class GameManager;
class LevelSequenceService;
class RaceEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIMainMenuView;
class UIManager;

class UIDebugPopupView : public UIPopupView {
public:
    static void BindFields(UIDebugPopupView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                   Core::LevelSequenceService& levelSequenceService, Core::RaceEventStorer& raceEventStorer);

    void ClickPreviousLevelButtonHandler();
    void ClickNextLevelButtonHandler();
    void ClickHideButtonHandler();

    void OnEnable() override;

private:
    void RebuildAt(int level);
    void RefreshTitle();

    Engine::Ref<Engine::UI::Text> _levelTitle;
    Engine::Ref<UIButton> _previousLevelButton, _nextLevelButton, _hideButton;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::LevelSequenceService* _levelSequenceService = nullptr;
    Core::RaceEventStorer* _raceEventStorer = nullptr;
    Engine::Ref<UIMainMenuView> _mainMenu;
    Engine::Ref<UIManager> _uiManager;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
