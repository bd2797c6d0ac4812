#pragma once
// UIRaceEventCompletedPopupView: the result of the race the player joined: the picture of his place
// and, for first place, the prize. OK pays the prize and clears the record, so a race's result is
// shown and paid once. A component on the popup's node, owned by that node; the services belong to
// the scopes.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
class RaceEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIRaceEventCompletedPopupView : public UIPopupView {
public:
    static void BindFields(UIRaceEventCompletedPopupView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::RaceEventStorer& raceEventStorer, Core::DataStorer& dataStorer,
                   Core::GameManager& gameManager);

    void ClickOkButtonHandler();
    void OnEnable() override;

    int32_t MoneyReward() const { return _moneyReward; }

private:
    Engine::Ref<Engine::UI::RectTransform> _firstPlaceStage1;
    Engine::Ref<Engine::UI::RectTransform> _firstPlaceStage2;
    Engine::Ref<Engine::UI::RectTransform> _secondPlace;
    Engine::Ref<Engine::UI::RectTransform> _thirdPlace;
    Engine::Ref<Engine::UI::RectTransform> _lastPlace;
    Engine::Ref<Engine::UI::RectTransform> _reward;  // the coins and their amount, shown for a prize
    Engine::Ref<Engine::UI::Text> _rewardText;
    Engine::Ref<UIButton> _okButton;
    int32_t _moneyReward = 0;
    Core::RaceEventStorer* _raceEventStorer = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
