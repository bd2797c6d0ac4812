#pragma once
// UITournamentEventWelcomePopupView: the invitation to the tournament, opened from the main menu's
// tournament button and offered once when the tournament opens. Before the start level it shows the
// locked state; after, the join button (let's go the first time, continue on a return with the stage
// reached). Joining switches the game to the tournament's sequence. A component on the popup's node,
// owned by that node.

#include "engine/core/Object.h"
#include "game/ui/framework/UIPopupView.h"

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
class TournamentEventSettings;
class TournamentEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UITournamentEventWelcomePopupView : public UIPopupView {
public:
    static constexpr const char* WelcomeDescription = "Complete 10 levels and \nwin unique prizes!";
    static constexpr const char* ReentryDescription =
        "Complete 10 levels and \nwin unique prizes!\nYou are now at level {0}";

    static void BindFields(UITournamentEventWelcomePopupView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                   Core::TournamentEventStorer& storer, Core::TournamentEventSettings& settings);

    void ClickJoinTournamentEventButtonHandler();
    void ClickNoThanksButtonHandler();

    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _closedState;
    Engine::Ref<Engine::UI::RectTransform> _activeState;
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<UIButton> _letsGoButton;
    Engine::Ref<UIButton> _continueButton;
    Engine::Ref<UIButton> _noThanksButton;  // the active state's decline, named so scripts can press it
    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::TournamentEventStorer* _storer = nullptr;
    Core::TournamentEventSettings* _settings = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
