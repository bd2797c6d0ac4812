#pragma once
// UIBonusLevelSuggestionPopup: the offer of a bonus level, shown alone on the way back to the menu
// every five levels. Playing it costs a rewarded advertisement and switches to the bonus sequence;
// declining returns to the menu. Either answer ends the offer until the next one is due. A component
// on the popup's node, owned by that node.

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

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIManager;

class UIBonusLevelSuggestionPopup : public UIPopupView {
public:
    static constexpr const char* Placement = "OptionalLevelStarted";

    static void BindFields(UIBonusLevelSuggestionPopup& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads);
    void Initialize(UIBaseCanvas& canvas) override;

    void ClickPlayButtonHandler();
    void ClickHideButtonHandler();

    void OnDisable() override;

private:
    void OnAd(bool watched, bool wasAvailable);

    Engine::Ref<UIButton> _playButton;
    Engine::Ref<UIButton> _hideButton;
    Engine::Ref<Engine::UI::Text> _adNoticeText;
    UIManager* _uiManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Engine::TimerHandle _noticeHide;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
