/*
 * Invites the player to a duel with a text chosen by whether the storer already has a table. The
 * start button marks the popup as shown, creates the table if needed, records the entry point and
 * only then asks the canvas for matchmaking. Construct() must have supplied the storer before that
 * button is pressed.
 */
#include "game/ui/screens/UIDuelWelcomeView.h"

#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/events/DuelStorer.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIDuelCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UIDuelWelcomeView::BindFields(UIDuelWelcomeView& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_description", self._description);
    // Held so a script can press them; their clicks come through the handlers below.
    field.Optional("_letsStartButton", self._letsStartButton);
    field.Optional("_hideButton", self._hideButton);
    field.Handler("ClickLetsStartButtonHandler", self, &UIDuelWelcomeView::ClickLetsStartButtonHandler);
    field.Handler("ClickHideButtonHandler", self, &UIDuelWelcomeView::ClickHideButtonHandler);
}

void UIDuelWelcomeView::Inject(Engine::Container& c) {
    c.Call(*this, &UIDuelWelcomeView::Construct);
    _geoip = c.TryResolve<GeoIP::GeoIPService>();
}

void UIDuelWelcomeView::Construct(Core::DuelStorer& duelStorer) {
    _duelStorer = &duelStorer;
}

void UIDuelWelcomeView::Show() {
    // Once the table exists someone has overtaken the player since: the popup calls for revenge.
    if (_description && _duelStorer)
        _description->SetText(_duelStorer->IsInit() ? DescriptionOnNextDisplay : DescriptionOnFirstDisplay);
    // The popup opens after its text is set, so it never appears with the previous wording.
    UIPopupView::Show();
}

void UIDuelWelcomeView::ClickLetsStartButtonHandler() {
    _duelStorer->SetIsPopupShown(true);
    // The check keeps an existing table from being initialized again on later visits.
    if (!_duelStorer->IsInit()) _duelStorer->Initialize(_geoip ? _geoip->GetUserCountry() : std::string());
    _duelStorer->SetPointOfEntry("popUp");
    if (auto* canvas = dynamic_cast<UIDuelCanvas*>(BaseCanvas())) canvas->ShowMatchmaking();
    // The popup closes even when the canvas is of another type and no search was opened.
    Hide();
}

void UIDuelWelcomeView::ClickHideButtonHandler() {
    Hide();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
