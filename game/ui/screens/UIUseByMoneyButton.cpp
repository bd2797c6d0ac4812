/*
 * Keeps a priced button's look in step with the player's coins and answers taps that can't be
 * paid. A routine started in OnEnable calls Check, which stores the result in _isAvailable;
 * OnClicked reads that flag instead of comparing the coins again. Taps are heard only between
 * OnEnable and OnDisable.
 */
#include "game/ui/screens/UIUseByMoneyButton.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
const glm::vec2 kMessageFrom{0, 100};
const glm::vec2 kMessageTo{0, 300};
}  // namespace

void UIUseByMoneyButton::BindFields(UIUseByMoneyButton& self, UIFieldReader& field) {
    UIButton::BindFields(self, field);
    field("_requireMoney", self._requireMoney);
    field("_available", self._available);
    field("_notAvailable", self._notAvailable);
    field.Optional("_notEnoughCoinsText", self._notEnoughCoinsText);
    if (self._requireMoney < 0) field.Fail("_requireMoney is a price in coins, 0 or more");
}

void UIUseByMoneyButton::Inject(Engine::Container& c) {
    c.Call(*this, &UIUseByMoneyButton::Construct);
}

void UIUseByMoneyButton::Construct(Core::DataStorer& dataStorer) {
    _dataStorer = &dataStorer;
}

void UIUseByMoneyButton::OnEnable() {
    _clicked = OnClick.Connect([this] { OnClicked(); });
    StartRoutine(CheckEverySecond());
}

void UIUseByMoneyButton::OnDisable() {
    _clicked.Reset();
}

// Polling picks up coins earned or spent elsewhere without a change event, at most about a second
// later.
Engine::Routine UIUseByMoneyButton::CheckEverySecond() {
    for (;;) {
        Check();
        co_await Engine::WaitSeconds(1.0);
    }
}

void UIUseByMoneyButton::Check() {
    if (!_dataStorer) return;
    // Having exactly the price is enough: 100 coins pay for a price of 100.
    _isAvailable = _dataStorer->Money() >= _requireMoney;
    if (_available) _available->GetNode().SetActive(_isAvailable);
    if (_notAvailable) _notAvailable->GetNode().SetActive(!_isAvailable);
}

void UIUseByMoneyButton::OnClicked() {
    // An affordable click is the asset's action; this button only answers one it cannot pay.
    if (_isAvailable || !_notEnoughCoinsText) return;
    Engine::UI::Text& text = *_notEnoughCoinsText;
    auto& rect = Engine::UI::RectTransform::Ensure(text.GetNode());
    // An earlier run leaves the message raised and transparent, so position and colour are reset
    // before each new one.
    rect.SetAnchoredPosition(kMessageFrom);
    text.GetNode().SetActive(true);
    text.SetColor({1, 1, 1, 1});
    // Quick repeated taps restart the message; two live sequences would both move and fade it.
    if (_notEnoughTextSq.IsActive()) _notEnoughTextSq.Kill();
    _notEnoughTextSq = GetWorld().Tweens().Sequence();
    // The rise lasts from 0 to 1.5 s and the fade from 0.5 to 1.5 s, so both end together.
    _notEnoughTextSq.Insert(0, detail::TweenAnchoredPosition(rect, kMessageTo, kMessageRiseSeconds))
        .Insert(kMessageFadeStart, detail::TweenColor(text, {1, 1, 1, 0}, kMessageFadeSeconds));
    _notEnoughTextSq.SetTarget(this);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
