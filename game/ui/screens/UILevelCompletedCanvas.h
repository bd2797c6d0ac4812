#pragma once
// UILevelCompletedCanvas: the layer of the level-completed screen: the completed view and the offer
// of one more tower level. Showing it opens the completed view alone. A component on the canvas
// node, owned by that node; the views are weak handles.

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class DataStorer;
class GameManager;
class IAdsManager;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UILevelCompletedView;
class UIManager;
class UIMoreTowerLevelsPopup;

class UILevelCompletedCanvas : public UIBaseCanvas {
public:
    static void BindFields(UILevelCompletedCanvas& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads);
    void Initialize(UIBaseManager& manager) override;

    // Shows the completed view (not the offer).
    void Show() override;
    // Hides the completed view and the offer.
    void Hide() override;

    UILevelCompletedView* LevelCompletedView() const;
    UIMoreTowerLevelsPopup* MoreTowerLevelsPopup() const;
    bool IsAlreadyShownMoreTowerLevelsPopup() const { return _isAlreadyShownMoreTowerLevelsPopup; }

private:
    Engine::Ref<UILevelCompletedView> _levelCompletedView;
    Engine::Ref<UIMoreTowerLevelsPopup> _moreTowerLevelsPopup;
    UIManager* _uiManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    bool _isAlreadyShownMoreTowerLevelsPopup = false;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
