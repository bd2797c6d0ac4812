/*
 * Shows the stored money, less the coins still in flight, as plain digits. Injection supplies the
 * storer, OnEnable draws the current amount and subscribes to changes, and OnDisable drops the
 * subscription, so a hidden label catches up when it is next enabled.
 */
#include "game/ui/screens/UIMoneyLabel.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIMoneyLabel::BindFields(UIMoneyLabel& self, UIFieldReader& field) {
    field("_moneyIcon", self._moneyIcon);
    field("_moneyValue", self._moneyValue);
}

void UIMoneyLabel::Inject(Engine::Container& c) {
    c.Call(*this, &UIMoneyLabel::Construct);
}

void UIMoneyLabel::Construct(Core::DataStorer& dataStorer) {
    _dataStorer = &dataStorer;
    // Covers injection into an already active node: an OnEnable that ran before this returned
    // early for lack of a storer.
    if (GetNode().ActiveInHierarchy()) OnEnable();
}

glm::vec3 UIMoneyLabel::MoneyIconPosition() const {
    if (!_moneyIcon || !_moneyIcon->Rect()) return GetNode().Position();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (0, 0) and (40, 20)
    // give (20, 10).
    auto corners = _moneyIcon->Rect()->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

void UIMoneyLabel::SetCoinsInFlight(int32_t coins) {
    _coinsInFlight = coins > 0 ? coins : 0;
    if (_dataStorer && GetNode().ActiveInHierarchy()) ShowMoney(_dataStorer->Money());
}

void UIMoneyLabel::OnEnable() {
    if (!_dataStorer) return;
    ShowMoney(_dataStorer->Money());
    _moneyChanged =
        _dataStorer->OnMoneyChanged.Connect([this](Core::DataStorer*, int32_t money) { ShowMoney(money); });
}

void UIMoneyLabel::OnDisable() {
    _moneyChanged.Reset();
}

void UIMoneyLabel::ShowMoney(int32_t money) {
    // With 500 stored and 120 in flight, the text reads 380.
    if (_moneyValue) _moneyValue->SetText(fmt::format("{}", money - _coinsInFlight));
}

}  // namespace Halvex::FrameworkUI::HyperCasual
