#pragma once
// UIMainMenuView: the main menu over the level: its title, the play button low in the thumb's reach,
// the shop, tournament, duel, no-ads and settings entries with their badges, the free skip of a tower
// level and a hidden debug button (six clicks open the debug popup). It sets itself up each time its
// node becomes active; an entry whose screens the game does not hold stays hidden. A component on the
// view's node, owned by that node.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseView.h"

namespace Engine {
class Container;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class DuelSettings;
class DuelStorer;
class GameManager;
class GameplayCamera;
class IAdsManager;
class ShopStorer;
class TournamentEventSettings;
class TournamentEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIManager;

class UIMainMenuView : public UIBaseView {
public:
    // Where the play button stands on a tower level (beside the skip button) and on any other.
    static constexpr float kPlayButtonTowerY = 0;
    static constexpr float kPlayButtonY = -200;

    static void BindFields(UIMainMenuView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                   Core::GameplayCamera& gameplayCamera, Core::TournamentEventStorer& tournamentEventStorer,
                   Core::TournamentEventSettings& tournamentEventSettings, Core::ShopStorer& shopStorer,
                   Core::DuelStorer& duelStorer, Core::DuelSettings& duelSettings, Core::IAdsManager& ads);
    void Initialize(UIBaseCanvas& canvas) override;

    void ClickPlayGameButtonHandler();
    void ClickDebugButtonHandler();
    void ClickSkipLevelButtonHandler();
    void ClickHideDebugPanelButtonHandler();
    void ClickShowSettingsPopupButtonHandler();
    void ClickShowShopButtonHandler();
    void ClickShowTournamentButtonHandler();
    void ClickShowDuelParticipantsListButtonHandler();
    void ClickShowNoAdsButtonHandler();

    int32_t DebugButtonClicks() const { return _debugButtonClicks; }

    void OnEnable() override;
    void OnDisable() override;

    // Title and entries for the level the player stands on (run when the menu shows, and after
    // the debug popup changed the level under it).
    void Refresh();

private:
    static void SetVisible(UIButton* button, bool visible);
    static void SetVisible(Engine::UI::RectTransform* node, bool visible);

    Engine::Ref<Engine::UI::Text> _levelTitle;
    Engine::Ref<UIButton> _playButton;
    Engine::Ref<UIButton> _shopButton;
    Engine::Ref<Engine::UI::RectTransform> _shopButtonBadge;
    Engine::Ref<UIButton> _tournamentButton;
    Engine::Ref<Engine::UI::RectTransform> _tournamentButtonBadge;
    Engine::Ref<UIButton> _skipTowerLevelButton;
    Engine::Ref<UIButton> _duelButton;
    Engine::Ref<Engine::UI::RectTransform> _duelButtonBadge;
    Engine::Ref<UIButton> _noAdsButton;
    // The invisible button that counts clicks towards the debug popup; held so a script can press it.
    Engine::Ref<UIButton> _debugButton;
    Engine::Ref<UIButton> _settingsButton;
    int32_t _debugButtonClicks = 0;
    UIManager* uiManager = nullptr;

    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::GameplayCamera* _gameplayCamera = nullptr;
    Core::TournamentEventStorer* _tournamentEventStorer = nullptr;
    Core::TournamentEventSettings* _tournamentEventSettings = nullptr;
    Core::ShopStorer* _shopStorer = nullptr;
    Core::DuelStorer* _duelStorer = nullptr;
    Core::DuelSettings* _duelSettings = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Engine::Subscription _purchased;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
