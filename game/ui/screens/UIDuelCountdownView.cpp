/*
 * Plays a timed sequence of text beats, then starts the match and closes its own panel. OnEnable
 * builds the sequence, Beat draws each step and OnDisable kills it. The game manager has to be
 * injected before the view is enabled, or nothing is played.
 */
#include "game/ui/screens/UIDuelCountdownView.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Text.h"
#include "game/flow/app/GameManager.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// "3", "2", "1" a second each, then "GO!" for half a second.
constexpr float kLength = 3.5f;
}  // namespace

void UIDuelCountdownView::BindFields(UIDuelCountdownView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_countdownText", self._countdownText);
}

void UIDuelCountdownView::Inject(Engine::Container& c) {
    c.Call(*this, &UIDuelCountdownView::Construct);
}

void UIDuelCountdownView::Construct(Core::GameManager& gameManager) {
    _gameManager = &gameManager;
}

void UIDuelCountdownView::Beat(const char* text, float seconds) {
    Engine::Node& node = _countdownText->GetNode();
    _countdownText->SetText(text);
    node.SetLocalScale(glm::vec3(2));
    GetWorld().Tweens().LocalScale(node, glm::vec3(1), seconds);
}

void UIDuelCountdownView::OnEnable() {
    // _started is set when a countdown completes and is not cleared again, so one view starts the
    // match once; a countdown cut short leaves it false.
    if (!_gameManager || !_countdownText || _started) return;
    Engine::Ref<UIDuelCountdownView> self(this);
    auto beat = [self](const char* text, float seconds) {
        return [self, text, seconds] {
            if (self) self->Beat(text, seconds);
        };
    };
    _sequence = GetWorld().Tweens().Sequence();
    // The delay of kLength inserted at 0 makes the sequence last 3 + 0.5 = 3.5 seconds, so
    // completion waits until "GO!" has shrunk to its normal size.
    _sequence.InsertCallback(0, beat("3", 1))
        .InsertCallback(1, beat("2", 1))
        .InsertCallback(2, beat("1", 1))
        .InsertCallback(3, beat("GO!", 0.5f))
        .Insert(0, GetWorld().Tweens().Delay(kLength));
    _sequence.SetTarget(&_countdownText->GetNode());
    _sequence.OnComplete([self] {
        if (!self) return;
        // Set before the two calls below, so an enable caused by either cannot begin a second
        // countdown.
        self->_started = true;
        self->_gameManager->StartGame();
        self->Hide();
    });
}

void UIDuelCountdownView::OnDisable() {
    _sequence.Kill();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
