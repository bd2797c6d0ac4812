#pragma once
// UIChestGameplayTutorialManager: the tutorial of the first chest level: the hand shows the floor of
// the chest the key bearer should open first (the last Group1 chest, then the last Group2 chest),
// and after two fights the tutorial is done. It starts when its host becomes active on a chest
// level of the main line while the chest tutorial is pending; leaving the level before the end
// keeps it pending. A component on the host's node, owned by it; the elevator is a weak handle.

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/board/Category.h"
#include "game/core/special/ChestElevator.h"
#include "game/ui/screens/UITutorialManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UIChestGameplayTutorialManager : public UITutorialManager {
public:
    static constexpr const char* kCaptionKey = "tutorial_chest";
    static constexpr const char* kCaption = "COMBINE WITH THE SAME COLOR CHEST TO GET KEYS";

    static UITutorialArgs FirstStepArgs();
    // The floor index of the last chest of `category`, over the floors in order and their places in
    // order; none without one.
    static std::optional<int> FloorOfLastChest(const Core::Level& level, Core::Category category);
    // Where the hand points at floors 0 to 3; none above.
    static std::optional<glm::vec2> HandPositionAtFloor(int floor);

    void OnEnable() override;
    void OnDisable() override;

    bool IsWatching() const { return static_cast<bool>(_elevator); }

private:
    void PointHand();
    void OnFightCompleted();
    void Forget();

    Engine::Ref<Core::ChestElevator> _elevator;
    Engine::Subscription _fightCompleted;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
