#pragma once
// UITowerGameplayTutorialManager: the tutorial of the first tower level: the hand shows the floor of
// the weakest living enemy, again after the first fight, and after two fights the tutorial is done.
// It starts when its host becomes active on a tower level of the main line while the tower tutorial
// is pending. Leaving the level with the tutorial on show also counts as done (the tower's first
// lesson is not repeated); a host that goes inactive on another level leaves the flag alone. A
// component on the host's node, owned by it; the elevator is a weak handle.

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/special/TowerElevator.h"
#include "game/ui/screens/UITutorialManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UITowerGameplayTutorialManager : public UITutorialManager {
public:
    static constexpr const char* kCaptionKey = "tutorial_tower";
    static constexpr const char* kCaption = "BEAT AN ENEMY WITH LOWER LEVEL";

    static UITutorialArgs FirstStepArgs();
    // The floor index of the living enemy with the lowest level (the first found of equals), over
    // the floors in order and their places in order; none without one.
    static std::optional<int> FloorOfWeakestEnemy(const Core::Level& level);
    // Where the hand points at floors 0 to 2; none above.
    static std::optional<glm::vec2> HandPositionAtFloor(int floor);

    void OnEnable() override;
    void OnDisable() override;

    bool IsWatching() const { return static_cast<bool>(_elevator); }

private:
    void PointHand();
    void OnFightCompleted();
    void Forget();

    Engine::Ref<Core::TowerElevator> _elevator;
    Engine::Subscription _fightCompleted;
    bool _started = false;  // this activation opened the tutorial
};

}  // namespace Halvex::FrameworkUI::HyperCasual
