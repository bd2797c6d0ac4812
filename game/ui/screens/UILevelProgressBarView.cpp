/*
 * Turns the stored main-line index into one state per marker and hands it to the marker elements.
 * StateOf() holds the whole rule and depends on nothing but its arguments; the two show methods
 * differ only in whether the elements jump or animate to the result.
 */
#include "game/ui/screens/UILevelProgressBarView.h"

#include "engine/di/Container.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UILevelProgressBarElement.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual {

void UILevelProgressBarView::BindFields(UILevelProgressBarView& self, UIFieldReader& field) {
    UIPanelView::BindFields(self, field);
    field("_elements", self._elements);
    // Only an empty list is refused here; an empty handle inside the list is skipped later by both
    // show methods.
    if (self._elements.empty())
        field.Fail("_elements lists no marker; the bar needs one per level of a group");
}

LevelProgressBarElementState UILevelProgressBarView::StateOf(int element, int level) {
    // The remainder in C++ takes the sign of the index, so adding the group size and reducing
    // again keeps the place within 0 to 4: -1 gives 4. For index 7 the place is 2, so markers 0
    // and 1 are passed, 2 is active, 3 and 4 are closed.
    const int place = ((level % kGroupSize) + kGroupSize) % kGroupSize;
    if (element < place) return LevelProgressBarElementState::Passed;
    if (element == place) return LevelProgressBarElementState::Active;
    return LevelProgressBarElementState::Closed;
}

void UILevelProgressBarView::Inject(Engine::Container& c) {
    c.Call(*this, &UILevelProgressBarView::Construct);
}

void UILevelProgressBarView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                                       Core::IAdsManager& ads) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
}

void UILevelProgressBarView::Initialize(UIBaseCanvas& canvas) {
    UIPanelView::Initialize(canvas);
    _uiManager = dynamic_cast<UIManager*>(canvas.BaseManager());
}

void UILevelProgressBarView::Show() {
    UIPanelView::Show();
    // The panel is up by now; without storage the markers just keep their last state.
    if (!_dataStorer) return;
    const int level = _dataStorer->CurrentBasicLevel();
    for (size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i]) _elements[i]->SetState(StateOf(static_cast<int>(i), level));
}

void UILevelProgressBarView::ShowWithAnimatedElementChange() {
    UIPanelView::Show();
    if (!_dataStorer) return;
    // The stored index must already be the new one, as markers animate from the look they have
    // now. Going from 6 to 7, marker 1 turns from active to passed and marker 2 from closed to
    // active.
    const int level = _dataStorer->CurrentBasicLevel();
    for (size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i]) _elements[i]->SetStateWithAnimation(StateOf(static_cast<int>(i), level));
}

}  // namespace Halvex::FrameworkUI::HyperCasual
