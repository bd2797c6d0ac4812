#pragma once
// UIDuelParticipantsListView: the duel league table: up to 14 entries above and below the player,
// with the start button, or a locked notice before the duel opens. After a won match it first shows
// the table as it was before the match and, a second later, moves the player's row to its new place
// (the other rows slide to theirs) with the movement sound, then scrolls to it. No thanks leaves the
// duel, or closes the table over the main menu. The space key, while the table is up, gives the
// player 3 points and shows the table again from where it stood, to watch the climb. A component on the
// popup's node, owned by that node; the rows are children of the list's content.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenHandle.h"
#include "game/events/DuelParticipant.h"
#include "game/ui/framework/UIPopupView.h"

namespace Engine {
class Container;
class Node;
namespace UI {
class RectTransform;
class ScrollRect;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class DataStorer;
class DuelStorer;
class ISoundManager;
}  // namespace Halvex::Core
namespace Halvex::GeoIP {
class GeoIPService;
}
namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIMainMenuView;
class UIParticipantElement;
class UIParticipantElementFactory;

class UIDuelParticipantsListView : public UIPopupView {
public:
    // Rows stand this far apart in the list's content, the first this far below its top.
    static constexpr float RowSpacing = 198;
    static constexpr float FirstRowY = -145;
    static constexpr float PlacesPerSecond = 5;

    // The table's window as it was before the last won match; the next list shown starts from it
    // and animates to the table as it is now, then clears it. It outlives the scene's screens.
    static std::optional<std::vector<Core::DuelParticipant>> SnapshotDisplayedParticipants;

    static void BindFields(UIDuelParticipantsListView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DuelStorer& duelStorer, Core::DataStorer& dataStorer);

    void Show() override;
    void ClickLetsStartButtonHandler();
    void ClickNoThanksButtonHandler();

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<UIParticipantElement>>& Rows() const { return _uiParticipantsList; }
    // The anchored vertical position of the row at `index`.
    static float RowY(int index) { return FirstRowY - RowSpacing * float(index); }
    // The scroll position that brings the row at `index` of `rows` into view (1 top, 0 bottom).
    static float ScrollFor(int index, int rows);

private:
    void BuildRows(const std::vector<Core::DuelParticipant>& window);
    void AnimatePlaces();
    int PlayerRowIndex() const;
    Engine::Routine ScrollToPlayerNextFrame();
    void PlaySound(const char* name, bool loop);
    void ReplayWithPoints();

    Engine::Ref<Engine::UI::RectTransform> _activeState;
    Engine::Ref<Engine::UI::RectTransform> _closedState;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::UI::RectTransform> _scrollRectContent;
    Engine::Ref<UIButton> _letsStartButton, _noThanksButton;
    std::vector<Engine::Ref<UIParticipantElement>> _uiParticipantsList;
    UIParticipantElementFactory* _factory = nullptr;
    Core::DuelStorer* _duelStorer = nullptr;
    Core::DataStorer* _dataStorer = nullptr;
    Core::ISoundManager* _sound = nullptr;
    GeoIP::GeoIPService* _geoip = nullptr;
    Engine::Ref<UIMainMenuView> _mainMenu;
    Engine::TimerHandle _animationStart;
    Engine::SequenceHandle _animation;
    Engine::TweenHandle _scrollTween;
    Engine::Subscription _keys;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
