#pragma once
// UIDuelResultView: what the won and the lost duel screens share: the opponent's name and flag on
// the winner's ribbon and on its own card, the player's card with "You" and the player's flag, both
// sides' floor counts, and the ribbon's and glow's pop-in with the player's confetti. The two screens
// derive from it. A component on the panel's node, owned by that node.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
class Node;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class DuelStorer;
class GameManager;
class IAdsManager;
}  // namespace Halvex::Core
namespace Halvex::GeoIP {
class GeoIPService;
class UIFlagImage;
}  // namespace Halvex::GeoIP

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelCanvas;

class UIDuelResultView : public UIPanelView {
public:
    static void BindFields(UIDuelResultView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager, Core::DuelStorer& duelStorer, Core::DataStorer& dataStorer,
                   Core::IAdsManager& ads);

    // The floors credited to the player (P) and to the opponent (A) in the match just ended.
    int32_t PlayerFloors() const { return _playerFloors; }
    int32_t EnemyFloors() const { return _enemyFloors; }

protected:
    // Reads both sides' floors from the level and fills every card.
    void Fill();
    // After `delay`: Celebrate.
    void CelebrateAfter(double delay);
    // The player's confetti, and the ribbon and the glow pop in.
    void Celebrate();
    void CancelTimers();
    UIDuelCanvas* DuelCanvas() const;

    Engine::Ref<Engine::UI::Text> _playerSortedFloors;
    Engine::Ref<Engine::UI::RectTransform> _playerLabelConfetti;
    Core::GameManager* _gameManager = nullptr;
    Core::DuelStorer* _duelStorer = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Engine::TimerHandle _celebration;
    int32_t _playerFloors = 0;
    int32_t _enemyFloors = 0;

private:
    Engine::Ref<Engine::UI::Text> _winnerName;
    Engine::Ref<GeoIP::UIFlagImage> _winnerFlagImage;
    Engine::Ref<Engine::UI::Text> _playerName;
    Engine::Ref<GeoIP::UIFlagImage> _playerFlagImage;
    Engine::Ref<Engine::UI::Text> _enemyName;
    Engine::Ref<GeoIP::UIFlagImage> _enemyFlagImage;
    Engine::Ref<Engine::UI::Text> _enemySortedFloors;
    Engine::Ref<Engine::UI::RectTransform> _winnerRibbonImage;
    Engine::Ref<Engine::UI::RectTransform> _glowImage;
    GeoIP::GeoIPService* _geoip = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
