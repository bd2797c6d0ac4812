#pragma once
// UIManager: the game's screen flow. It knows every game canvas, listens to the game session's four
// events and decides which canvases and views are shown when the scene starts, when a level starts,
// is completed, fails or is revived, and on the way back to the main menu, where it shows at most one
// offer. It also flies the camera from a completed level to the next. A canvas that the screens do
// not hold (its screens not built) is skipped: the flow goes on without it and hides the buttons that
// would lead there. A component on the screens' root node, owned by that node; canvases are weak
// handles, services belong to the scopes.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/framework/UIBaseManager.h"

namespace Engine {
class Container;
class World;
}  // namespace Engine

namespace Halvex::Tools {
class DateTimeExt;
}

namespace Halvex::Core {
class DataStorer;
class DuelSettings;
class DuelStorer;
class GameManager;
class GameplayCamera;
class IAdsManager;
class ILevelIndex;
class LevelSequenceService;
class RaceEventSettings;
class RaceEventStorer;
class TournamentEventSettings;
class TournamentEventStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelCanvas;
class UILevelProgressBarCanvas;
class UIRaceEventCanvas;
class UIStorageNoticePopup;

// The one offer the way back to the menu may show.
enum class MenuOffer { None, RaceWelcome, RaceResult, BonusLevel, TournamentWelcome, NoAds, DuelWelcome };

class UIManager : public UIBaseManager {
public:
    static void BindFields(UIManager& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager, Core::DataStorer& dataStorer,
                   Core::RaceEventStorer& raceEventStorer, Core::RaceEventSettings& raceEventSettings,
                   Core::GameplayCamera& gameplayCamera, Core::LevelSequenceService& levelSequenceService,
                   Core::TournamentEventStorer& tournamentEventStorer, Core::ILevelIndex& levelIndex,
                   Core::IAdsManager& ads, Core::TournamentEventSettings& tournamentEventSettings,
                   Core::DuelStorer& duelStorer, Core::DuelSettings& duelSettings);

    // Stop every running tween, then load the gameplay scene afresh (restart, skip, sequence switch).
    static void ReloadGameplayScene(Engine::World& world);

    void ShowMenu();
    void MoveToNextLevel();
    void ShowSettings();
    void ShowShop();
    void ShowDebugPopup();
    void Reset();

    UIBaseCanvas* LevelFailedCanvas() const;
    UIBaseCanvas* GameplayCanvas() const;
    UIBaseCanvas* InputCanvas() const;
    UIBaseCanvas* LevelCompleted() const;
    UIBaseCanvas* ShopCanvas() const;
    UIBaseCanvas* TournamentEventCanvas() const;
    UIBaseCanvas* SettingsCanvas() const;
    UIBaseCanvas* DebugCanvas() const;
    UIBaseCanvas* DuelCanvas() const;
    // The duel canvas as the duel's screens, or none.
    UIDuelCanvas* DuelScreens() const;
    UIBaseCanvas* IAPCanvas() const;

    // The offer the menu shows now, trying the rules in order (a race that is due starts here).
    MenuOffer ChooseMenuOffer();
    // The start of the scene has run: the screens are shown and the session's events heard.
    bool IsReady() const { return _ready; }
    // The camera flight to the next level is running.
    bool IsFlying() const { return _flight.IsActive(); }

    void Start() override;
    void OnDisable() override;

private:
    Engine::Routine StartOfScene();
    void CheckToShowSomePopups();
    void ShowMenuAndInput();
    void OnGameStarted();
    void OnGameCompleted();
    void OnGameFailed();
    void OnGameRevive();
    // After the duel's end, its won or lost screen in place of the score bar.
    void ShowDuelResultLater(bool won);
    // With no level-completed screen: advance, save and fly on (a bonus level returns to the line).
    void ContinueWithoutCompletedScreen();
    // The tournament's own steps (UIManagerTournament.cpp): the fly-in from the pedestal on the
    // first visit, and after each completed stage the flight to the next one or to the pedestal.
    void StartTournamentScene();
    void OnTournamentLevelCompleted();
    void ContinueTournament(int finishedIndex);
    void FinishTournament();
    // The tournament's gameplay bar on (a stage starts or is revived) or off with the progress bar
    // (a stage failed).
    void ShowTournamentGameplay(bool shown);
    void ShowStorageNotice();
    UIRaceEventCanvas* RaceEventCanvas() const;
    // The race's track over the level, while the player races.
    void ShowRaceProgressBar(bool slideBadges);
    void HideRaceProgressBar();
    static void Show(UIBaseCanvas* canvas);
    static void Hide(UIBaseCanvas* canvas);
    int CurrentBasicLevel() const;

    Engine::Ref<UIBaseCanvas> _inputCanvas;
    Engine::Ref<UIBaseCanvas> _mainMenuCanvas;
    Engine::Ref<UIBaseCanvas> _gameplayCanvas;
    Engine::Ref<UIBaseCanvas> _levelFailedCanvas;
    Engine::Ref<UIBaseCanvas> _levelCompletedCanvas;
    Engine::Ref<UIBaseCanvas> _settingsCanvas;
    Engine::Ref<UIBaseCanvas> _debugCanvas;
    Engine::Ref<UIBaseCanvas> _bonusLevelSuggestionCanvas;
    Engine::Ref<UILevelProgressBarCanvas> _levelProgressBarCanvas;
    Engine::Ref<UIBaseCanvas> _raceEventCanvas;
    Engine::Ref<UIBaseCanvas> _shopCanvas;
    Engine::Ref<UIBaseCanvas> _tournamentEventCanvas;
    Engine::Ref<UIBaseCanvas> _duelCanvas;
    Engine::Ref<UIBaseCanvas> _iapCanvas;
    Engine::Ref<UIBaseCanvas> _adPreviewCanvas;
    Engine::Ref<UIStorageNoticePopup> _storageNoticePopup;

    Core::GameManager* _gameManager = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::RaceEventStorer* _raceEventStorer = nullptr;
    Core::RaceEventSettings* _raceEventSettings = nullptr;
    Core::GameplayCamera* _gameplayCamera = nullptr;
    Core::LevelSequenceService* _levelSequenceService = nullptr;
    Core::TournamentEventStorer* _tournamentEventStorer = nullptr;
    Core::ILevelIndex* _levelIndex = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::TournamentEventSettings* _tournamentEventSettings = nullptr;
    Core::DuelStorer* _duelStorer = nullptr;
    Core::DuelSettings* _duelSettings = nullptr;
    const Tools::DateTimeExt* _clock = nullptr;

    Engine::Subscription _started, _completed, _failed, _revived;
    Engine::SequenceHandle _flight;
    Engine::TimerHandle _pending;
    bool _ready = false;  // the failed screen's delay, or going on without a completed screen
};

}  // namespace Halvex::FrameworkUI::HyperCasual
