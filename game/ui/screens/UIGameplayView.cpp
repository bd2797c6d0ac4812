#include "game/ui/screens/UIGameplayView.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/hint/HintWorker.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UITutorialCanvas.h"
#include "game/ui/screens/UITutorialManager.h"
#include "game/ui/screens/UITutorialView.h"

namespace Halvex::FrameworkUI::HyperCasual {

using Core::LevelSequenceName;

namespace {
constexpr double kReviveFxSeconds = 2.9;
constexpr double kNotFoundSeconds = 2.5;

// Both overloads accept null, so callers can pass an unbound reference without checking it.
void SetActive(Engine::UI::RectTransform* node, bool active) {
    if (node) node->GetNode().SetActive(active);
}
void SetActive(UIButton* button, bool active) {
    if (button) button->GetNode().SetActive(active);
}
}  // namespace

void UIGameplayView::BindFields(UIGameplayView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
    field("_levelLabel", self._levelLabel);
    field("_levelTitle", self._levelTitle);
    field("_skipButton", self._skipButton);
    field("_mainMenuButton", self._mainMenuButton);
    field("_giveUpButton", self._giveUpButton);
    field("_stepsLabel", self._steps.Label);
    field("_stepsTextValue", self._steps.Value);
    field("_stepsBorder", self._steps.Border);
    field("_stepsTitle", self._steps.Title);
    field.Optional("_reviveStepsFX", self._reviveStepsFX);
    field.Optional("_hintButton", self._hintButton);
    field.Optional("_hintIcon", self._hintIcon);
    field.Optional("_hintSpinner", self._hintSpinner);
    field.Optional("_hintAdIcon", self._hintAdIcon);
    field.Optional("_hintDeadEnd", self._hintDeadEnd);
    field.Optional("_hintDeadEndText", self._hintDeadEndText);
    field.Optional("_hintRestartButton", self._hintRestartButton);
    field.Optional("_hintNotFound", self._hintNotFound);
    field.Optional("_hintNotFoundText", self._hintNotFoundText);
    field.Optional("_deadEndLine", self._deadEndLine);
    field("_enoughMovesColor", self._steps.EnoughMovesColor);
    field("_notEnoughMovesColor", self._steps.NotEnoughMovesColor);
    field.Handler("ClickRestartButtonHandler", self, &UIGameplayView::ClickRestartButtonHandler);
    field.Handler("ClickMainMenuButtonHandler", self, &UIGameplayView::ClickMainMenuButtonHandler);
    field.Handler("ClickSkipButtonHandler", self, &UIGameplayView::ClickSkipButtonHandler);
    field.Handler("ClickHintButtonHandler", self, &UIGameplayView::ClickHintButtonHandler);
}

void UIGameplayView::Inject(Engine::Container& c) {
    c.Call(*this, &UIGameplayView::Construct);
    _gameplayCamera = c.TryResolve<Core::GameplayCamera>();
    _tutorialCanvas = c.TryResolve<UITutorialCanvas>();
    ConstructHints(c.IsRegistered<Core::HintWorker>() ? c.ResolveShared<Core::HintWorker>() : nullptr);
}

void UIGameplayView::ConstructHints(std::shared_ptr<Core::HintWorker> hints) {
    _hints = hints;
}

Core::HintWorker* UIGameplayView::Hints() const {
    return _hints.lock().get();  // the application scope keeps it while the game runs
}

void UIGameplayView::Construct(Core::GameManager& gameManager, Core::DataStorer& dataStorer,
                               Core::IAdsManager& ads, Core::ILevelIndex& levelIndex,
                               Core::RaceEventStorer& raceEventStorer) {
    _gameManager = &gameManager;
    _dataStorer = &dataStorer;
    _ads = &ads;
    _levelIndex = &levelIndex;
    _raceEventStorer = &raceEventStorer;
    _steps.TakeDefaultScale();
}

void UIGameplayView::OnEnable() {
    if (!_gameManager) return;
    const int32_t level = _dataStorer->CurrentBasicLevel();
    switch (Core::GameManager::Sequence) {
        case LevelSequenceName::Default:
            if (_levelTitle) _levelTitle->SetText(LevelTitle::Level(_levelIndex->GetValue()));
            SetActive(_skipButton.Get(), level > 1 && level != 4);
            SetActive(_mainMenuButton.Get(), true);
            break;
        case LevelSequenceName::Bonus:
            if (_levelTitle) _levelTitle->SetText(LevelTitle::Extra);
            SetActive(_skipButton.Get(), false);
            SetActive(_mainMenuButton.Get(), true);
            SetActive(_giveUpButton.Get(), true);
            break;
        default:
            if (_levelTitle) _levelTitle->SetText("");
            break;
    }
    Core::Level* current = _gameManager->CurrentLevel();
    const bool limited = current && current->Settings && current->Settings->MaxSteps != -1;
    SetActive(_levelLabel.Get(), !limited);
    SetActive(_steps.Label.Get(), limited);
    if (limited) {
        if (_gameManager->IsRevive())
            PlayReviveCount();
        else
            UpdateCounter();
    }
    if (current) {
        _subscribedLevel = current;
        _lastSteps = current->Steps();
        _stepsChanged = current->OnStepsChanged.Connect([this](Core::Level* level) {
            // Moves given back (a revive) may open a win again: the quiet check runs anew.
            if (level && level->Steps() > _lastSteps && _deadEnd) {
                _deadEnd = false;
                AskBoard();
            }
            if (level) _lastSteps = level->Steps();
            UpdateCounter();
        });
    }

    ResetHints();
    SetActive(_hintButton.Get(), HintsOffered());
    if (HintsOffered()) {
        Core::SimpleElevator* cabin = Cabin();
        // A tap on a floor ends the hint shown and drops a search for the board it leaves.
        // The search for the board it makes begins as the cabin leaves.
        _moveStarted =
            cabin->OnMoveStarted.Connect([this](Core::Elevator*, const Core::ElevatorMoveEventArgs& e) {
                if (Core::HintWorker* hints = Hints()) hints->Cancel();
                _boardAsked = false;
                if (_hintWanted) EndHintSearch();
                HideHintHand();
                SetActive(_hintDeadEnd.Get(), false);  // the player plays on instead
                AskArriving(e.Target);
            });
        // After every move the search runs quietly, so the counter can warn of a dead end.
        _moveCompleted = cabin->OnMoveCompleted.Connect(
            [this](Core::Elevator*, const Core::ElevatorMoveEventArgs&) { AskBoard(); });
        if (CabinResting()) AskBoard();  // back from a revive
        UpdateHintButton();
    }
}

void UIGameplayView::OnDisable() {
    _stepsChanged.Reset();
    _subscribedLevel = nullptr;
    // A level change ends the hint and its search.
    ResetHints();
}

// ---- Hint -----------------------------------------------------------------------------------------

bool UIGameplayView::HintsOffered() const {
    if (!Hints() || !_gameManager || !_hintButton) return false;
    if (Core::GameManager::Sequence != LevelSequenceName::Default &&
        Core::GameManager::Sequence != LevelSequenceName::Bonus)
        return false;
    Core::Level* current = _gameManager->CurrentLevel();
    if (!current || !current->Settings) return false;
    const Core::LevelType type = current->Settings->Type;
    return (type == Core::LevelType::Simple || type == Core::LevelType::Bonus) && Cabin();
}

Core::SimpleElevator* UIGameplayView::Cabin() const {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (!current || current->Elevators.size() != 1) return nullptr;
    return dynamic_cast<Core::SimpleElevator*>(current->Elevators[0]);
}

bool UIGameplayView::LevelEnded() const {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (!current || current->IsCompleted() || current->IsFailed()) return true;
    // Heard beside the level's own rule, which may not have decided yet on this same move.
    bool allDone = true;
    for (const Core::Floor* floor : current->Floors) allDone = allDone && floor->IsCompleted();
    const bool outOfMoves = current->Settings && current->Settings->MaxSteps != -1 && current->Steps() <= 0;
    return allDone || outOfMoves;
}

bool UIGameplayView::CabinResting() const {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    Core::SimpleElevator* cabin = Cabin();
    return current && cabin && current->IsStarted() && !cabin->IsMoving() && !cabin->IsFirstMovePending() &&
           !cabin->IsSettling();
}

void UIGameplayView::AskBoard() {
    if (!HintsOffered() || LevelEnded() || !CabinResting()) return;
    Core::Level& level = *_gameManager->CurrentLevel();
    Engine::Ref<UIGameplayView> self(this);
    _boardAsked = Hints()->Ask(level, GetWorld(), [self](const Core::HintAnswer& answer) {
        if (self) self->OnBoardAnswer(answer);
    });
    if (!_boardAsked && _hintWanted) {
        EndHintSearch();
        ShowNotFound();
    }
}

void UIGameplayView::AskArriving(const Core::Floor* target) {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (!HintsOffered() || !current || LevelEnded()) return;
    const auto& floors = current->Floors;
    const auto it = std::find(floors.begin(), floors.end(), target);
    if (it == floors.end()) return;
    Engine::Ref<UIGameplayView> self(this);
    Hints()->Ask(
        *current, GetWorld(),
        [self](const Core::HintAnswer& answer) {
            if (self) self->OnBoardAnswer(answer);
        },
        static_cast<int>(it - floors.begin()));
}

void UIGameplayView::OnBoardAnswer(const Core::HintAnswer& answer) {
    _boardAsked = false;
    // An answer about the board a trip will make waits for the arrival (a tap may still redirect
    // the cabin); the worker keeps it, so the question asked on arrival gets it at once.
    if (!CabinResting()) return;
    if (answer.IsDeadEnd() && !_deadEnd) {
        _deadEnd = true;
        UpdateCounter();
    }
    if (!_hintWanted) return;
    EndHintSearch();
    switch (answer.Result) {
        case Core::HintAnswer::Kind::Move: {
            ShowHintHand(answer.Floor);
            _dataStorer->SetHintsUsed(_dataStorer->HintsUsed() + 1);
            Core::Level* current = _gameManager->CurrentLevel();
            const bool bonus = Core::GameManager::Sequence == LevelSequenceName::Bonus;
            const int movesLeft = current->Settings->MaxSteps == -1 ? -1 : current->Steps();
            Core::Analytics::TrackHintUsed(
                bonus ? _dataStorer->CurrentBonusLevel() : _dataStorer->CurrentBasicLevel(),
                bonus ? "bonus" : "default", movesLeft);
            UpdateHintButton();
            break;
        }
        case Core::HintAnswer::Kind::DeadEnd:
            ShowDeadEnd();
            break;
        case Core::HintAnswer::Kind::Unknown:
            ShowNotFound();
            break;
    }
}

void UIGameplayView::ClickHintButtonHandler() {
    if (!HintsOffered() || _hintWanted || LevelEnded() || TutorialOnShow()) return;
    // Knowing that the level is lost costs nothing: the counter already says so.
    if (_deadEnd) {
        ShowDeadEnd();
        return;
    }
    if (_dataStorer->HintsUsed() < kFreeHints) {
        BeginHint();
        return;
    }
    Engine::Ref<UIGameplayView> self(this);
    _ads->ShowRewarded(kHintPlacement, [self](bool watched) {
        if (watched && self) self->BeginHint();
    });
}

void UIGameplayView::BeginHint() {
    if (!HintsOffered() || LevelEnded()) return;
    _hintWanted = true;
    HideHintHand();
    SetActive(_hintIcon.Get(), false);
    SetActive(_hintSpinner.Get(), true);
    // The answer of the quiet check may still be on its way; otherwise ask now, or once the cabin rests.
    if (!_boardAsked && CabinResting()) AskBoard();
}

void UIGameplayView::EndHintSearch() {
    _hintWanted = false;
    SetActive(_hintSpinner.Get(), false);
    SetActive(_hintIcon.Get(), true);
}

void UIGameplayView::UpdateHintButton() {
    SetActive(_hintAdIcon.Get(), _dataStorer && _dataStorer->HintsUsed() >= kFreeHints);
}

std::optional<int> UIGameplayView::ShownHintFloor() const {
    if (_hintFloor < 0) return std::nullopt;
    return _hintFloor;
}

bool UIGameplayView::TutorialOnShow() const {
    const UITutorialView* view = _tutorialCanvas ? _tutorialCanvas->View() : nullptr;
    return view && view->Displayed && _hintFloor < 0;
}

void UIGameplayView::ShowHintHand(int floor) {
    _hintFloor = floor;
    if (!_tutorialCanvas) return;
    // The hand alone: no caption, no dimming, no OK button; the player's tap on a floor ends it.
    UITutorialArgs args;
    UITutorialManager::PutHand(args, HintHandPosition().value_or(glm::vec2(0)),
                               UITutorialHandTweenType::BounceRotate);
    _tutorialCanvas->Show();
    _tutorialCanvas->SetViewParams(args);
}

void UIGameplayView::HideHintHand() {
    if (_hintFloor < 0) return;
    _hintFloor = -1;
    if (_tutorialCanvas) _tutorialCanvas->Hide();
}

std::optional<glm::vec2> UIGameplayView::HintHandPosition() const {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (!_tutorialCanvas || !current || _hintFloor < 0 ||
        _hintFloor >= static_cast<int>(current->Floors.size()))
        return std::nullopt;
    const Core::Floor& floor = *current->Floors[static_cast<size_t>(_hintFloor)];
    if (floor.Parts().empty()) return std::nullopt;
    glm::vec3 middle(0);
    for (const Core::FloorPart* part : floor.Parts()) middle += part->GetBounds().Center;
    middle /= static_cast<float>(floor.Parts().size());
    const Engine::Camera* camera = _gameplayCamera ? _gameplayCamera->GetCamera() : nullptr;
    return _tutorialCanvas->HandPositionAt(middle, camera);
}

// The hand follows its floor as the camera frames the level; set straight on the hand, since
// applying the step again would restart its rocking.
void UIGameplayView::LateUpdate() {
    // The button waits while a tutorial's own hand shows the way.
    if (HintsOffered()) SetActive(_hintButton.Get(), !TutorialOnShow());
    if (_hintFloor < 0 || !_tutorialCanvas || !_tutorialCanvas->View()) return;
    Engine::UI::RectTransform* hand = _tutorialCanvas->View()->HandLabel();
    if (const auto at = HintHandPosition(); hand && at) hand->SetAnchoredPosition(*at);
}

void UIGameplayView::ShowDeadEnd() {
    HideHintHand();
    SetActive(_hintNotFound.Get(), false);
    SetActive(_hintDeadEnd.Get(), true);
}

void UIGameplayView::ShowNotFound() {
    SetActive(_hintNotFound.Get(), true);
    _hintNotFoundHide.Cancel();
    Engine::Ref<Engine::UI::RectTransform> line = _hintNotFound;
    _hintNotFoundHide = GetWorld().Timers().Register(kNotFoundSeconds,
                                                     [line] {
                                                         if (line) line->GetNode().SetActive(false);
                                                     },
                                                     {false, Engine::TimeKind::Game, this, nullptr});
}

void UIGameplayView::ResetHints() {
    if (Core::HintWorker* hints = Hints()) hints->Cancel();
    _moveStarted.Reset();
    _moveCompleted.Reset();
    _boardAsked = false;
    _deadEnd = false;
    if (_hintWanted) EndHintSearch();
    HideHintHand();
    SetActive(_hintDeadEnd.Get(), false);
    SetActive(_hintNotFound.Get(), false);
    _hintNotFoundHide.Cancel();
    if (_deadEndLine) _deadEndLine->GetNode().SetActive(false);
}

void UIGameplayView::UpdateCounter() {
    Core::Level* current = _gameManager ? _gameManager->CurrentLevel() : nullptr;
    if (!current) return;
    // A level that can no longer be won warns as the last moves do, with its short line.
    if (_deadEndLine) _deadEndLine->GetNode().SetActive(_deadEnd);
    _steps.Show(GetWorld(), current->Steps(), _deadEnd);
}

void UIGameplayView::PlayReviveCount() {
    _steps.ResetLook();
    if (_reviveStepsFX) {
        _reviveStepsFX->GetNode().SetActive(true);
        _reviveStepsFX->Play();
    }
    _steps.PlayReviveCount(GetWorld(), this);
    _reviveFxStop.Cancel();
    Engine::Ref<Engine::ParticleSystem> fx = _reviveStepsFX;
    _reviveFxStop = GetWorld().Timers().Register(kReviveFxSeconds,
                                                 [fx] {
                                                     if (!fx) return;
                                                     fx->Stop();
                                                     fx->GetNode().SetActive(false);
                                                 },
                                                 {false, Engine::TimeKind::Game, this, nullptr});
}

void UIGameplayView::TrackRestart() {
    const int32_t level = _dataStorer->CurrentBasicLevel();
    // The current level may be null; the step count is then reported as 0.
    Core::Level* current = _gameManager->CurrentLevel();
    // Only the bonus and default sequences report a failure; a restart in another sequence sends
    // nothing.
    if (Core::GameManager::Sequence == LevelSequenceName::Bonus)
        Core::Analytics::TrackOptionalLevelFailed(_dataStorer->CurrentBonusLevel(), level);
    else if (Core::GameManager::Sequence == LevelSequenceName::Default)
        Core::Analytics::TrackLevelFailed(level, current ? current->IndependentStepsCounter() : 0, "restart");
}

void UIGameplayView::ClickRestartButtonHandler() {
    // The report reads the current level's step counter, so it goes out before the scene is
    // reloaded.
    TrackRestart();
    UIManager::ReloadGameplayScene(GetWorld());
}

void UIGameplayView::ClickMainMenuButtonHandler() {
    // Leaving a bonus level abandons it: the main line is shown again.
    if (Core::GameManager::Sequence == LevelSequenceName::Bonus)
        Core::GameManager::Sequence = LevelSequenceName::Default;
    TrackRestart();
    UIManager::ReloadGameplayScene(GetWorld());
}

void UIGameplayView::ClickSkipButtonHandler() {
    // The ad can finish after this view is gone, so the callback holds a handle and checks it
    // before use.
    Engine::Ref<UIGameplayView> self(this);
    _ads->ShowRewarded("SkipLevel", [self](bool watched) {
        // An ad that was not watched to the end changes nothing: the level stays and the scene is
        // not reloaded.
        if (!watched || !self) return;
        UIGameplayView& view = *self;
        int32_t level = view._dataStorer->CurrentBasicLevel();
        // The race gets the skipped level's number, so this must come before the increment: on
        // level 7 it is told that 7 is finished, and then 8 is stored as the current level.
        if (view._raceEventStorer->IsActive()) view._raceEventStorer->LevelFinish(level);
        view._dataStorer->SetCurrentBasicLevel(++level);
        Core::Level* current = view._gameManager->CurrentLevel();
        Core::Analytics::TrackLevelFailed(level, current ? current->IndependentStepsCounter() : 0, "skip");
        // The reload comes last, so that the new scene starts from the level number stored above.
        UIManager::ReloadGameplayScene(view.GetWorld());
    });
}

}  // namespace Halvex::FrameworkUI::HyperCasual
