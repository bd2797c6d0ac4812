#pragma once
// UILevelFailedCanvas: the layer of the level-failed screens. Showing it picks one view by the
// active sequence: the revive countdown of a bonus level (once per attempt) or of a tournament
// stage (while revives are allowed), the failed chest level's coins, the main line's failed view
// with its extra-move offers, or the plain failed view with a restart. A component on the canvas
// node, owned by that node; the views are weak handles.

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/ui/framework/UIBaseCanvas.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class DataStorer;
class GameManager;
class IAdsManager;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UIChestLevelFailedView;
class UILevelFailedView;
class UILevelReviveView;
class UIManager;

class UILevelFailedCanvas : public UIBaseCanvas {
public:
    static constexpr double FailedAfterReviveDelay = 0.5;

    static void BindFields(UILevelFailedCanvas& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads);
    void Initialize(UIBaseManager& manager) override;

    void Show() override;
    void Hide() override;
    // The revive was declined or gave no reward: the revive views go, and 0.5 s later the plain
    // failed view comes, with `notice` (why no revive was given) when there is one.
    void ShowFailedAfterRevive(const char* notice = nullptr);

    UILevelFailedView* LevelFailedView() const;
    UILevelFailedView* NewLevelFailedView() const;
    UILevelReviveView* BonusLevelRevive() const;
    UILevelReviveView* TournamentLevelRevive() const;
    UIChestLevelFailedView* ChestLevelFailedView() const;

private:
    Engine::Ref<UILevelFailedView> _levelFailedView;
    Engine::Ref<UILevelFailedView> _newLevelFailedView;
    Engine::Ref<UILevelReviveView> _bonusLevelRevive;
    Engine::Ref<UILevelReviveView> _towerLevelRevive;
    Engine::Ref<UILevelReviveView> _tournamentLevelRevive;
    Engine::Ref<UIChestLevelFailedView> _chestLevelFailedView;
    UIManager* _uiManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Engine::TimerHandle _afterRevive;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
