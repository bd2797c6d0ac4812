/*
 * Shows how far the player is through the tournament as a row of markers. Show hides the markers
 * beyond the database's stage count, then UpdateAllElements sets each marker's state from the
 * level index by way of StateOf. Nothing here listens for changes, so a new index appears only on
 * the next Show or UpdateAllElements.
 */
#include "game/ui/screens/UITournamentEventLevelProgressBarView.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/events/TournamentEventSettings.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UILevelProgressBarElement.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UITournamentEventLevelProgressBarView::BindFields(UITournamentEventLevelProgressBarView& self,
                                                       UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_elements", self._elements);
    if (self._elements.empty()) field.Fail("_elements lists no marker; the bar needs one per stage");
}

// Markers count from 0: with 3 stages done, markers 0 to 2 are passed, 3 is active and 4 onwards
// are closed.
LevelProgressBarElementState UITournamentEventLevelProgressBarView::StateOf(int element, int done) {
    if (element < done) return LevelProgressBarElementState::Passed;
    if (element == done) return LevelProgressBarElementState::Active;
    return LevelProgressBarElementState::Closed;
}

void UITournamentEventLevelProgressBarView::Inject(Engine::Container& c) {
    c.Call(*this, &UITournamentEventLevelProgressBarView::Construct);
}

void UITournamentEventLevelProgressBarView::Construct(Core::TournamentEventSettings& settings,
                                                      Core::ILevelIndex& levelIndex) {
    _settings = &settings;
    _levelIndex = &levelIndex;
}

void UITournamentEventLevelProgressBarView::Show() {
    UIPanelView::Show();
    // Missing settings or a missing database count as 0 stages, which hides the whole row.
    const int stages = _settings && _settings->Database ? _settings->Database->Count() : 0;
    for (size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i]) _elements[i]->GetNode().SetActive(static_cast<int>(i) < stages);
    UpdateAllElements();
}

// Hidden markers get a state too, so this doesn't depend on the stage count.
void UITournamentEventLevelProgressBarView::UpdateAllElements() {
    if (!_levelIndex) return;
    const int done = _levelIndex->GetValue();
    for (size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i]) _elements[i]->SetState(StateOf(static_cast<int>(i), done));
}

}  // namespace Halvex::FrameworkUI::HyperCasual
