/*
 * Draws the stored tournament time as text and, if enabled, as an indicator on a bar. The label
 * has no timer of its own: it shows the storer's time as of the last UpdateTime call, so its owner
 * must call that whenever the time changes.
 */
#include "game/ui/screens/UITournamentTimeLabel.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UITournamentTimeLabel::BindFields(UITournamentTimeLabel& self, UIFieldReader& field) {
    field("_timeTextValue", self._timeTextValue);
    field("_isUseProgressBar", self._isUseProgressBar);
    field.Optional("_timeIndicator", self._timeIndicator);
}

void UITournamentTimeLabel::Inject(Engine::Container& c) {
    c.Call(*this, &UITournamentTimeLabel::Construct);
}

void UITournamentTimeLabel::Construct(Core::TournamentEventSettings& settings,
                                      Core::TournamentEventStorer& storer) {
    _settings = &settings;
    _storer = &storer;
}

float UITournamentTimeLabel::IndicatorX(double seconds, double scaleEnd) {
    // Maps time linearly onto the bar: with a scale end of 600, 150 s gives -450 + 900 * 150 / 600
    // = -225. A scale end of 0 or less skips the division and gives the right end.
    const double x = scaleEnd > 0 ? -kBarHalfWidth + 2 * kBarHalfWidth * seconds / scaleEnd : kBarHalfWidth;
    return static_cast<float>(
        std::clamp(x, -static_cast<double>(kBarHalfWidth), static_cast<double>(kBarHalfWidth)));
}

void UITournamentTimeLabel::UpdateTime() {
    if (!_storer) return;
    if (_timeTextValue) _timeTextValue->SetText(_storer->GetPrintTime());
    // The bar's right end stands for the third place's finish time.
    if (_isUseProgressBar && _timeIndicator)
        _timeIndicator->SetAnchoredPosition(
            {IndicatorX(_storer->CurrentTime(), _settings->FinishTimeForThirdPlace), kIndicatorY});
}

}  // namespace Halvex::FrameworkUI::HyperCasual
