#pragma once
// UITournamentEventCompletedPopupView: the end of the tournament at the pedestal: the camera moves
// to the chest of the place reached, the chest shakes and opens, the reward counts up and the coins
// fly to the counter on continue, and the game returns to the main line. The reward is in the
// records as soon as the popup opens (a quit at the pedestal keeps it); continue acts once. A
// component on the popup's node, owned by that node.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class GameManager;
class GameplayCamera;
class LevelSequenceService;
class TournamentEventStorer;
}  // namespace Halvex::Core

namespace Halvex::Particles {
class UIMoneyFX;
}

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIMoneyLabel;

class UITournamentEventCompletedPopupView : public UIPanelView {
public:
    static void BindFields(UITournamentEventCompletedPopupView& self, UIFieldReader& field);
    // The camera's offset from the pedestal view for a place (1, 2, or any other for 3).
    static glm::vec3 CameraOffsetFor(int32_t place);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                   Core::TournamentEventStorer& storer, Core::GameplayCamera& camera,
                   Core::LevelSequenceService& sequence);

    void ClickContinueButtonHandler();
    int32_t EarnedMoneyValue() const { return _earnedMoneyValue; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();

    Engine::Ref<UIButton> _continueButton;
    Engine::Ref<UIMoneyLabel> _moneyLabel;
    Engine::Ref<Engine::UI::RectTransform> _rewardLabel;
    Engine::Ref<Engine::UI::Text> _earnedMoneyText;
    Engine::Ref<Particles::UIMoneyFX> _moneyFX;
    bool _lockContinueButton = false;
    int32_t _earnedMoneyValue = 0;
    bool _paid = false;

    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::TournamentEventStorer* _storer = nullptr;
    Core::GameplayCamera* _camera = nullptr;
    Core::LevelSequenceService* _sequence = nullptr;

    Engine::SequenceHandle _opening;
    Engine::TimerHandle _leave;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
