#include "game/ui/screens/UIDuelGameplayView.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/ElevatorMoveEventArgs.h"
#include "game/core/board/Floor.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/geoip/UIFlagImage.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/FlyingObject.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/DuelScreens.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// Used for both the star's flight and the landing timer, so the number changes as the star
// arrives; the two must stay equal.
constexpr float kStarFlight = 1.0f;
// Lifts the star's starting point two world units above the position of the floor's node.
const glm::vec3 kAboveFloor{0, 2, 0};
}  // namespace

void UIDuelGameplayView::BindFields(UIDuelGameplayView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
    field("_playerName", self._playerName);
    field("_playerFlagImage", self._playerFlagImage);
    field("_playerScoreText", self._playerScoreText);
    field("_enemyName", self._enemyName);
    field("_enemyFlagImage", self._enemyFlagImage);
    field("_enemyScoreText", self._enemyScoreText);
    field.Optional("_playerFlyingStar", self._playerFlyingStar);
    field.Optional("_enemyFlyingStar", self._enemyFlyingStar);
    field.Optional("_giveUpButton", self._giveUpButton);
    field.Handler("ClickGiveUpButtonHandler", self, &UIDuelGameplayView::ClickGiveUpButtonHandler);
}

void UIDuelGameplayView::Inject(Engine::Container& c) {
    c.Call(*this, &UIDuelGameplayView::Construct);
    // Both services may be absent and stay null. Without the first the player's flag is left as it
    // is; without the camera no star flies, but the count still changes after the same delay.
    _geoip = c.TryResolve<GeoIP::GeoIPService>();
    _gameplayCamera = c.TryResolve<Core::GameplayCamera>();
}

void UIDuelGameplayView::Construct(Core::GameManager& gameManager, Core::DuelStorer& duelStorer,
                                   Core::DataStorer& dataStorer) {
    _gameManager = &gameManager;
    _duelStorer = &duelStorer;
    _dataStorer = &dataStorer;
}

void UIDuelGameplayView::OnEnable() {
    // Construct sets all three pointers together, so this one test also covers the two storers
    // used below.
    if (!_gameManager) return;
    _playerScore = _enemyScore = 0;
    const DuelSides sides = DuelSides::Of(_gameManager->CurrentLevel());
    // Shown points at this view's own counter, so what OnMoveCompleted writes through it is what
    // PlayerScore() returns. The enemy's Side works the same way with _enemyScore.
    _player = Side{_playerScoreText,
                   _playerFlyingStar,
                   Engine::Ref<Core::SimpleElevator>(sides.Player),
                   &_playerScore,
                   {}};
    _enemy = Side{
        _enemyScoreText, _enemyFlyingStar, Engine::Ref<Core::SimpleElevator>(sides.Enemy), &_enemyScore, {}};
    for (Side* side : {&_player, &_enemy}) {
        if (side->ScoreText) side->ScoreText->SetText("0");
        if (side->Star) side->Star->GetNode().SetActive(false);
    }
    if (const Core::DuelParticipant* enemy = _duelStorer->GetCurrentOpponent()) {
        if (_enemyName) _enemyName->SetText(enemy->Name());
        if (_enemyFlagImage) _enemyFlagImage->SetCountry(enemy->Country());
    }
    if (_playerFlagImage && _geoip) _playerFlagImage->SetFlag(_geoip->GetUserCountryFlag());
    // A side without an elevator gets no subscription and its count stays at "0". The handlers
    // capture this directly, which is why OnDisable has to reset both subscriptions.
    if (sides.Player)
        _playerMoves = sides.Player->OnMoveCompleted.Connect(
            [this](Core::Elevator*, const Core::ElevatorMoveEventArgs& args) {
                OnMoveCompleted(_player, args);
            });
    if (sides.Enemy)
        _enemyMoves = sides.Enemy->OnMoveCompleted.Connect(
            [this](Core::Elevator*, const Core::ElevatorMoveEventArgs& args) {
                OnMoveCompleted(_enemy, args);
            });
    Core::Analytics::TrackDuelLevelStarted(_duelStorer->PointOfEntry(), _duelStorer->Matches(),
                                           _dataStorer->CurrentBasicLevel(), _duelStorer->Player().Place());
}

// Cancelling a landing can leave a star switched on and a text one step behind; OnEnable puts both
// right by hiding the stars and starting again from "0".
void UIDuelGameplayView::OnDisable() {
    _playerMoves.Reset();
    _enemyMoves.Reset();
    _player.Landing.Cancel();
    _enemy.Landing.Cancel();
}

void UIDuelGameplayView::OnMoveCompleted(Side& side, const Core::ElevatorMoveEventArgs& args) {
    if (!side.Elevator) return;
    const int32_t sorted = side.Elevator->SortedFloors();
    if (sorted == *side.Shown) return;
    *side.Shown = sorted;
    // The star rises from the floor just won (as the gameplay camera shows it) to the side's count.
    if (side.Star && side.ScoreText && args.Target && _gameplayCamera && _gameplayCamera->GetCamera()) {
        const glm::vec3 screen =
            _gameplayCamera->GetCamera()->WorldToScreenPoint(args.Target->GetNode().Position() + kAboveFloor);
        const auto* target = side.ScoreText->GetNode().GetComponent<Engine::UI::RectTransform>();
        if (target) {
            side.Star->GetNode().SetActive(true);
            side.Star
                ->Move({screen.x, screen.y, 0}, Tools::CanvasExt::WidgetWorldPosition(*target), kStarFlight)
                .AddScaleTween(glm::vec3(1), glm::vec3(0.1f), 0.2f, 0.8f);
            DuelScreens::PlayParticles(side.Star->GetNode());
        }
    }
    side.Landing.Cancel();
    Side* landing = &side;
    side.Landing = GetWorld().Timers().Register(kStarFlight,
                                                [landing, sorted] {
                                                    if (landing->Star)
                                                        landing->Star->GetNode().SetActive(false);
                                                    if (landing->ScoreText) {
                                                        DuelScreens::Pulse(landing->ScoreText->GetNode());
                                                        landing->ScoreText->SetText(std::to_string(sorted));
                                                    }
                                                },
                                                {false, Engine::TimeKind::Game, this, nullptr});
}

// Leaves at once, with no interstitial in front as on the lost screen's exits.
void UIDuelGameplayView::ClickGiveUpButtonHandler() {
    Core::Analytics::TrackDuelGiveUp(_duelStorer->Matches(), _dataStorer->CurrentBasicLevel());
    DuelScreens::SwitchToDefault(GetWorld());
}

}  // namespace Halvex::FrameworkUI::HyperCasual
