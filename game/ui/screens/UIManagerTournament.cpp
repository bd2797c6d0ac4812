// UIManager's tournament steps: the stages follow each other without a completed screen or a return
// to the menu, the camera flying from stage to stage, and the last one ends at the pedestal.

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventStorer.h"
#include "game/events/TournamentLevelSequenceService.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UITournamentEventCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {

using Core::LevelSequenceName;

constexpr float kTournamentFlight = 1.5f;    // seconds from stage to stage, and to the pedestal
constexpr float kFlyInSpeed = 50;            // units a second from the pedestal to the first stage
constexpr float kFlyInDelay = 1.5f;          // the pedestal is looked at this long first
constexpr double kInterstitialGap = 60;      // seconds after a rewarded advert before an interstitial
constexpr double kPayWithoutPopupDelay = 1;  // without the completed popup, back to the menu after this

UITournamentEventCanvas* TournamentCanvasOf(UIBaseCanvas* canvas) {
    return dynamic_cast<UITournamentEventCanvas*>(canvas);
}

}  // namespace

void UIManager::StartTournamentScene() {
    auto* sequence = dynamic_cast<Core::TournamentLevelSequenceService*>(_levelSequenceService);
    Core::Level* level = _levelSequenceService->CurrentLevel;
    if (!level) {
        // Every stage is done (a record from an older game): nothing to play, so back to the line.
        Engine::Log::Error("UIManager: the tournament has no stage left to play; back to the main line");
        Core::GameManager::Sequence = LevelSequenceName::Default;
        ReloadGameplayScene(GetWorld());
        return;
    }
    if (_tournamentEventStorer->PlayedJoined() || !sequence) {
        _gameManager->StartGame();
        _gameplayCamera->LookAt(*level);
        if (!_tournamentEventStorer->PlayedJoined()) _tournamentEventStorer->Join();
        return;
    }
    // The first visit looks at the prizes, then flies to the first stage.
    _gameplayCamera->GetNode().SetPosition(sequence->PedestalViewPosition());
    _gameplayCamera->MoveTo(*level, kFlyInSpeed, kFlyInDelay, [this] {
        _gameManager->StartGame();
        _tournamentEventStorer->Join();
    });
}

void UIManager::ShowTournamentGameplay(bool shown) {
    UITournamentEventCanvas* canvas = TournamentCanvasOf(_tournamentEventCanvas.Get());
    if (!canvas) return;
    if (shown) {
        canvas->ShowGameplayView();
        return;
    }
    canvas->HideProgressBar();
    canvas->HideGameplayView();
}

void UIManager::OnTournamentLevelCompleted() {
    UITournamentEventCanvas* canvas = TournamentCanvasOf(_tournamentEventCanvas.Get());
    if (canvas) {
        canvas->HideGameplayView();
        canvas->ShowProgressBar();
    }
    Engine::Node& camera = _gameplayCamera->GetNode();
    auto& tweens = GetWorld().Tweens();
    auto* sequence = dynamic_cast<Core::TournamentLevelSequenceService*>(_levelSequenceService);
    if (!_levelSequenceService->NextLevel) {
        const glm::vec3 pedestal = sequence ? sequence->PedestalViewPosition() : camera.Position();
        auto flight = tweens.Move(camera, pedestal, kTournamentFlight).SetEase(Engine::Ease::InSine);
        flight.SetTarget(this);
        flight.OnComplete([this] { FinishTournament(); });
        return;
    }
    const glm::vec3 target = _gameplayCamera->GetCameraPosition(*_levelSequenceService->NextLevel);
    const int finished = _levelIndex->GetValue();
    _levelIndex->SetValue(finished + 1);
    _gameManager->SaveDataToStore();
    if (canvas) canvas->UpdateProgressBar();
    auto flight = tweens.Move(camera, target, kTournamentFlight).SetEase(Engine::Ease::InSine);
    flight.SetTarget(this);
    flight.OnComplete([this, finished] {
        if (_clock->GetCurrentUnixTimestamp() - _ads->GetLastShowRVTime() > kInterstitialGap)
            _ads->ShowInterstitial("TournamentLevelComplete",
                                   [this, finished] { ContinueTournament(finished); });
        else
            ContinueTournament(finished);
    });
}

void UIManager::ContinueTournament(int finishedIndex) {
    if (Core::Level* level = _gameManager->CurrentLevel())
        Core::Analytics::TrackTournamentLevelCompleted(finishedIndex, level->IndependentStepsCounter());
    _gameManager->UnsetHandlersForCurrentLevel();
    _levelSequenceService->Shift();
    _gameManager->SetHandlersForCurrentLevel();
    _gameManager->StartGame();
    if (Core::Level* level = _gameManager->CurrentLevel()) _gameplayCamera->LookAt(*level);
    if (auto* canvas = TournamentCanvasOf(_tournamentEventCanvas.Get())) canvas->HideProgressBar();
    _raceEventStorer->SetLastLevelFinishTimeValueToCurrentTime();
}

void UIManager::FinishTournament() {
    _tournamentEventStorer->FinishEvent();
    _gameManager->SaveDataToStore();
    if (auto* canvas = TournamentCanvasOf(_tournamentEventCanvas.Get())) {
        canvas->ShowTournamentEventCompletedPopup();
        canvas->HideProgressBar();
        return;
    }
    // Without the completed popup the reward is paid here, once, and the main line comes back.
    _dataStorer->SetMoney(_dataStorer->Money() + _tournamentEventStorer->MoneyReward());
    _gameManager->SaveDataToStore();
    _pending = GetWorld().Timers().Register(kPayWithoutPopupDelay,
                                            [this] {
                                                Core::GameManager::Sequence = LevelSequenceName::Default;
                                                ReloadGameplayScene(GetWorld());
                                            },
                                            {false, Engine::TimeKind::Game, this, nullptr});
}

}  // namespace Halvex::FrameworkUI::HyperCasual
