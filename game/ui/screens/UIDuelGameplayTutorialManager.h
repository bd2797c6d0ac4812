#pragma once
// UIDuelGameplayTutorialManager: the tutorial of the first duel: the hand shows the top floor until
// the player's cabin sets off for it, then the caption tells how a match is won until the cabin
// comes back to floor 0. It starts when its host (the duel's score bar) becomes active while the
// duel tutorial has not been shown; the tutorial counts as shown once it ends or its host goes away,
// so the first duel is the only one that teaches. A component on the host's node, owned by it; the
// elevator is a weak handle.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/board/SimpleElevator.h"
#include "game/ui/screens/UITutorialManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelGameplayTutorialManager : public UITutorialManager {
public:
    static constexpr const char* kTapKey = "tutorial_tap_on_the_floor";
    static constexpr const char* kTap = "TAP ON THE FLOOR";
    static constexpr const char* kWinKey = "tutorial_duel_win";
    static constexpr const char* kWin = "SORT MORE LEVELS THAN OPPONENT TO WIN THE MATCH!";
    // The floor the hand shows first; a shorter building's top floor stands in for it.
    static constexpr int kFirstFloor = 3;

    static UITutorialArgs StepArgs(int step);

    void OnEnable() override;
    void OnDisable() override;

    bool IsWatching() const { return static_cast<bool>(_elevator); }

private:
    void OnMoveStarted(Core::Elevator* elevator);
    void OnMoveCompleted(Core::Elevator* elevator);
    void Forget();

    Engine::Ref<Core::SimpleElevator> _elevator;
    Engine::Subscription _moveStarted, _moveCompleted;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
