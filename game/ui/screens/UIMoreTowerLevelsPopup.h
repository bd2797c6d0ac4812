#pragma once
// UIMoreTowerLevelsPopup: the offer to replay a tower level with the squad's raised strength, for a
// rewarded advertisement; declining returns to the level-completed screen. Nothing in the flow opens
// it yet. A component on the popup's node, owned by that node.

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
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
class IAdsManager;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UIManager;

class UIMoreTowerLevelsPopup : public UIPopupView {
public:
    static constexpr const char* Placement = "OneMoreBeatingLevel";

    static void BindFields(UIMoreTowerLevelsPopup& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads);
    void Initialize(UIBaseCanvas& canvas) override;

    void ClickPlayButtonHandler();
    void ClickNoThanksButtonHandler();

    void OnDisable() override;

private:
    void OnAd(bool watched, bool wasAvailable);

    Engine::Ref<Engine::UI::Text> _adNoticeText;
    UIManager* _uiManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Engine::TimerHandle _start, _noticeHide;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
