#pragma once
// UIDuelGameplayView: the score bar of a running duel: both sides' names, flags and counts of
// floors won. A floor won by a side flies a star from the floor to that side's count, which then
// pulses and shows the new number. The give-up button leaves the duel for the main line, with no
// score change. A component on the view's node, owned by that node; the elevators are weak handles
// into the current level.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/framework/UIBaseView.h"

namespace Engine {
class Container;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class DuelStorer;
class Elevator;
class FlyingObject;
class GameManager;
class GameplayCamera;
class SimpleElevator;
struct ElevatorMoveEventArgs;
}  // namespace Halvex::Core
namespace Halvex::GeoIP {
class GeoIPService;
class UIFlagImage;
}  // namespace Halvex::GeoIP
namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelGameplayView : public UIBaseView {
public:
    static void BindFields(UIDuelGameplayView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager, Core::DuelStorer& duelStorer,
                   Core::DataStorer& dataStorer);

    void ClickGiveUpButtonHandler();

    void OnEnable() override;
    void OnDisable() override;

    int32_t PlayerScore() const { return _playerScore; }
    int32_t EnemyScore() const { return _enemyScore; }

private:
    struct Side {
        Engine::Ref<Engine::UI::Text> ScoreText;
        Engine::Ref<Core::FlyingObject> Star;
        Engine::Ref<Core::SimpleElevator> Elevator;
        int32_t* Shown = nullptr;
        Engine::TimerHandle Landing;
    };
    void OnMoveCompleted(Side& side, const Core::ElevatorMoveEventArgs& args);

    Engine::Ref<Engine::UI::Text> _playerName;
    Engine::Ref<GeoIP::UIFlagImage> _playerFlagImage;
    Engine::Ref<Engine::UI::Text> _playerScoreText;
    Engine::Ref<Engine::UI::Text> _enemyName;
    Engine::Ref<GeoIP::UIFlagImage> _enemyFlagImage;
    Engine::Ref<Engine::UI::Text> _enemyScoreText;
    Engine::Ref<Core::FlyingObject> _playerFlyingStar;
    Engine::Ref<Core::FlyingObject> _enemyFlyingStar;
    Engine::Ref<UIButton> _giveUpButton;
    int32_t _playerScore = 0;
    int32_t _enemyScore = 0;
    Side _player, _enemy;
    Engine::Subscription _playerMoves, _enemyMoves;

    Core::GameManager* _gameManager = nullptr;
    Core::DuelStorer* _duelStorer = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameplayCamera* _gameplayCamera = nullptr;
    GeoIP::GeoIPService* _geoip = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
