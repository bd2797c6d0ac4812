#pragma once
// UIBasicGameplayTutorialManager: the tutorial of the first plain level: the hand shows floor 1,
// then floor 0, with the reminder that moves are limited. It starts when its host becomes active on
// the main line's first level while the basic tutorial is pending, and ends (no longer pending)
// when the cabin sets off for floor 0 after floor 1. Leaving the level before that keeps it pending,
// so it starts again next time. A component on the host's node, owned by it; the elevator is a weak
// handle.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/board/SimpleElevator.h"
#include "game/ui/screens/UITutorialManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UIBasicGameplayTutorialManager : public UITutorialManager {
public:
    static constexpr const char* kTapKey = "tutorial_tap_on_the_floor";
    static constexpr const char* kTap = "TAP ON THE FLOOR";
    static constexpr const char* kLimitedKey = "tutorial_moves_limited";
    static constexpr const char* kLimited = "NUMBER OF MOVEMENTS IS LIMITED";

    // Step 0 (the hand on floor 1) or 1 (on floor 0).
    static UITutorialArgs StepArgs(int step);

    void OnEnable() override;
    void OnDisable() override;

    bool IsWatching() const { return static_cast<bool>(_elevator); }

private:
    void OnMoveStarted(Core::Elevator* elevator);
    // The hand of the step on show onto its floor (1, then 0) as the camera frames it.
    void PointAtStepFloor();
    void Forget();

    Engine::Ref<Core::SimpleElevator> _elevator;
    Engine::Subscription _moveStarted;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
