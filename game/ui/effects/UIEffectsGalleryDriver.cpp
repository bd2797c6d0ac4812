/*
 * Starts three reward effects together from Start, fed with bound references and one shared
 * _duration. World positions are taken from the widgets' rects at that moment, and an effect with
 * an unset reference is skipped.
 */
#include "game/ui/effects/UIEffectsGalleryDriver.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/FlyingObject.h"
#include "game/ui/effects/RouletteTextFilling.h"
#include "game/ui/effects/UIMoneyFX.h"
#include "game/ui/effects/UISingleStarFX.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIEffectsGalleryDriver::BindFields(UIEffectsGalleryDriver& self, UIFieldReader& field) {
    field("_earnedMoneyText", self._earnedMoneyText);
    field("_moneyFX", self._moneyFX);
    field("_moneyIcon", self._moneyIcon);
    field("_star", self._star);
    field("_starTarget", self._starTarget);
    field("_starFX", self._starFX);
    field("_starFXTarget", self._starFXTarget);
    field("_earnedMoney", self._earnedMoney);
    field("_coins", self._coins);
    field("_duration", self._duration);
}

void UIEffectsGalleryDriver::Start() {
    using Tools::CanvasExt::WidgetWorldPosition;
    if (_earnedMoneyText) {
        // With the defaults the label counts from 0 to 25 in 1 s, and the coins below are given
        // the same time.
        RouletteTextFilling(*_earnedMoneyText, 0, static_cast<float>(_earnedMoney), _duration, 0, nullptr,
                            "+{0}");
        auto* earnedRect = _earnedMoneyText->GetNode().GetComponent<Engine::UI::RectTransform>();
        if (earnedRect && _moneyFX && _moneyIcon)
            _moneyFX->Move(WidgetWorldPosition(*earnedRect), WidgetWorldPosition(*_moneyIcon), _coins,
                           _duration);
    }
    // Both star effects leave from this rect, so without _star or its rect neither plays.
    auto* starRect = _star ? _star->GetNode().GetComponent<Engine::UI::RectTransform>() : nullptr;
    // The two scale times add up to _duration, 0.2 s and 0.8 s at the default 1 s, so the shrink
    // to a tenth ends with the flight.
    if (starRect && _starTarget)
        _star->Move(WidgetWorldPosition(*starRect), WidgetWorldPosition(*_starTarget), _duration)
            .AddScaleTween({1, 1, 1}, {0.1f, 0.1f, 0.1f}, 0.2f * _duration, 0.8f * _duration);
    // The particle star leaves from where the flying star starts, on an arc of its own.
    if (starRect && _starFX && _starFXTarget)
        _starFX->Move(WidgetWorldPosition(*starRect), WidgetWorldPosition(*_starFXTarget), 1, _duration);
}

}  // namespace Halvex::FrameworkUI
