/*
 * Runs the opening show as two tweens: one drives the lid weight, the other is a sequence that
 * shows, lifts, fades and hides the reward view. SetVisuals has to come before Open, which plays
 * only the visuals it finds set. Disabling the chest kills both tweens, whose callbacks write to
 * the chest and its view.
 */
#include "game/core/special/Chest.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "game/core/special/ChestRewardView.h"

namespace Halvex::Core {

void Chest::Inject(Engine::Container& c) {
    // The reward view is a billboard: it faces the gameplay camera the character already holds.
    Character::Inject(c);
}

void Chest::OnDisable() {
    _keySq.Kill(false);
    _lidTween.Kill(false);
}

void Chest::SetVisuals(Engine::ParticleSystem* glow, Engine::Node* rewardView) {
    _glowFX = glow;
    _rewardView = rewardView;
    _rewardValueText = rewardView ? rewardView->GetComponent<ChestRewardView>() : nullptr;
    if (_rewardView) _rewardView->SetActive(false);
}

bool Chest::IsGlowing() const {
    return _glowFX && _glowFX->IsPlaying();
}

void Chest::Open() {
    _isOpen = true;
    auto& tweens = GetWorld().Tweens();
    _lidTween.Kill(false);
    _lidTween = tweens.Float(0, kLidOpen, kLidDuration, [this](float w) { _lidWeight = w; });
    if (_glowFX) _glowFX->Play();
    if (_rewardValueText && _rewardData.Type == RewardType::Money)
        _rewardValueText->SetText(std::to_string(_rewardData.Value));
    _keySq.Kill(false);
    if (!_rewardView) return;
    Engine::Node* view = _rewardView;
    ChestRewardView* group = _rewardValueText;
    Engine::SequenceHandle sq = tweens.Sequence();
    // The view appears at 0.5 s, rises until 1.2 s, fades from 1.0 s to 1.5 s and is then hidden.
    // Position and alpha are reset before activation, so it does not appear with leftover values.
    sq.InsertCallback(kRewardShowAt, [view, group] {
        view->SetLocalPosition({0, 0.5f, 0});
        if (group) group->SetAlpha(1);
        view->SetActive(true);
    });
    sq.Insert(kRewardShowAt, tweens.LocalMove(*view, {0, 2, -1.5f}, kRewardRise));
    if (group)
        sq.Insert(kRewardFadeAt, tweens.Float(1, 0, kRewardFade, [group](float a) { group->SetAlpha(a); }));
    sq.OnComplete([this, view] {
        view->SetActive(false);
        if (_glowFX) _glowFX->Stop();
    });
    _keySq = sq;
}

}  // namespace Halvex::Core
