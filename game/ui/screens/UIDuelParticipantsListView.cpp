/*
 * Builds the rows of the league table and plays the move from an older standing to the current
 * one. Show takes its rows from the static snapshot when there is one, otherwise from the storer,
 * and only a snapshot schedules AnimatePlaces. That method loads the current data into the
 * existing rows, sorts them and slides each to its new slot. The order of `_uiParticipantsList` is
 * the order on screen, so a row's index gives both its height through RowY and its scroll position
 * through ScrollFor.
 */
#include "game/ui/screens/UIDuelParticipantsListView.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/Keyboard.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/events/DuelRules.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/sound/ISoundManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/DuelScreens.h"
#include "game/ui/screens/UIDuelCanvas.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "game/ui/screens/UIParticipantElement.h"
#include "game/ui/screens/UIParticipantElementFactory.h"

namespace Halvex::FrameworkUI::HyperCasual {

// Cleared only by the last callback of the animation. OnDisable leaves it alone, so a table closed
// before that point starts from the same old standing the next time it is shown.
std::optional<std::vector<Core::DuelParticipant>> UIDuelParticipantsListView::SnapshotDisplayedParticipants;

namespace {
constexpr double kAnimationDelay = 1;
constexpr float kRowScale = 1.1f;
constexpr float kScaleSeconds = 0.3f;
// The other rows take this fixed time, while the player's row takes longer the more places it
// moves.
constexpr float kOtherRowsSeconds = 1;
constexpr float kScrollSeconds = 0.5f;
constexpr const char* kMovementSound = "PlayerLabelMovement";
constexpr const char* kFinishSound = "PlayerLabelFinish";
constexpr int32_t kKeyPoints = 3;
}  // namespace

void UIDuelParticipantsListView::BindFields(UIDuelParticipantsListView& self, UIFieldReader& field) {
    UIPopupView::BindFields(self, field);
    field("_activeState", self._activeState);
    field("_closedState", self._closedState);
    field("_scrollRect", self._scrollRect);
    field("_scrollRectContent", self._scrollRectContent);
    field.Optional("_letsStartButton", self._letsStartButton);
    field.Optional("_noThanksButton", self._noThanksButton);
    field.Handler("ClickLetsStartButtonHandler", self,
                  &UIDuelParticipantsListView::ClickLetsStartButtonHandler);
    field.Handler("ClickNoThanksButtonHandler", self,
                  &UIDuelParticipantsListView::ClickNoThanksButtonHandler);
}

void UIDuelParticipantsListView::Inject(Engine::Container& c) {
    c.Call(*this, &UIDuelParticipantsListView::Construct);
    // These services are optional, unlike the two storers passed to Construct: each pointer may be
    // null and is tested before use.
    _factory = c.TryResolve<UIParticipantElementFactory>();
    _sound = c.TryResolve<Core::ISoundManager>();
    _geoip = c.TryResolve<GeoIP::GeoIPService>();
    _mainMenu = Engine::Ref<UIMainMenuView>(c.TryResolve<UIMainMenuView>());
}

void UIDuelParticipantsListView::Construct(Core::DuelStorer& duelStorer, Core::DataStorer& dataStorer) {
    _duelStorer = &duelStorer;
    _dataStorer = &dataStorer;
}

float UIDuelParticipantsListView::ScrollFor(int index, int rows) {
    // A single row or an empty list would divide by zero below, so it counts as the top. With 15
    // rows, index 0 gives 1, index 7 gives 0.5 and index 14 gives 0.
    if (rows <= 1) return 1;
    return 1 - float(index) / float(rows - 1);
}

void UIDuelParticipantsListView::Show() {
    UIPopupView::Show();
    if (!_duelStorer) return;
    const bool unlocked =
        Core::DuelRules::IsUnlocked(_duelStorer->Settings(), _dataStorer->CurrentBasicLevel());
    if (_closedState) _closedState->GetNode().SetActive(!unlocked);
    if (_activeState) _activeState->GetNode().SetActive(unlocked);
    if (unlocked) _duelStorer->SetIsPopupShown(true);
    // The storer must be initialized before the rows below ask it for participants.
    if (!_duelStorer->IsInit()) _duelStorer->Initialize(_geoip ? _geoip->GetUserCountry() : std::string());
    // Show can run again while the table is up, through ReplayWithPoints. A leftover animation
    // would work on rows about to be destroyed, and its last callback would clear the new
    // snapshot.
    _animationStart.Cancel();
    _animation.Kill();
    const bool fromSnapshot = SnapshotDisplayedParticipants.has_value();
    BuildRows(fromSnapshot ? *SnapshotDisplayedParticipants : _duelStorer->GetDisplayedParticipants());
    // Without a snapshot the rows already stand at their current places and there is nothing to
    // animate.
    if (fromSnapshot)
        _animationStart = GetWorld().Timers().Register(kAnimationDelay, [this] { AnimatePlaces(); },
                                                       {false, Engine::TimeKind::Game, this, nullptr});
    StartRoutine(ScrollToPlayerNextFrame());
}

void UIDuelParticipantsListView::OnEnable() {
    _keys = GetWorld().GetKeyboard().OnKeyDown.Connect([this](Engine::Key key) {
        if (key == Engine::Key::Space) ReplayWithPoints();
    });
}

void UIDuelParticipantsListView::ReplayWithPoints() {
    if (!_duelStorer) return;
    // The snapshot has to be taken before the score changes. Show then finds it and animates from
    // the old standing to the new one.
    SnapshotDisplayedParticipants = _duelStorer->GetDisplayedParticipants();
    _duelStorer->SetPlayerScore(_duelStorer->PlayerScore() + kKeyPoints);
    Show();
}

void UIDuelParticipantsListView::OnDisable() {
    _keys.Reset();
    _animationStart.Cancel();
    _animation.Kill();
    _scrollTween.Kill();
    // The movement sound loops, and the callback that ends it belongs to the sequence killed
    // above, so it is stopped here.
    if (_sound) _sound->StopSound(kMovementSound);
}

void UIDuelParticipantsListView::BuildRows(const std::vector<Core::DuelParticipant>& window) {
    for (auto& row : _uiParticipantsList)
        if (row) row->GetNode().Destroy();
    _uiParticipantsList.clear();
    // Checked after the old rows are gone, so a missing factory or content node leaves an empty
    // table instead of an outdated one.
    if (!_factory || !_scrollRectContent) return;
    Engine::Node& content = _scrollRectContent->GetNode();
    for (const Core::DuelParticipant& entry : window) {
        UIParticipantElement* row = _factory->Create(content);
        if (!row) break;  // the row asset is broken: logged by the factory
        row->Initialize(*this, entry.Country());
        row->SetData(entry);
        // The row is not in the list yet, so the list's size is its index: the first row stands at
        // -145, the second at -343, the third at -541.
        if (auto* rect = row->Rect())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, RowY(int(_uiParticipantsList.size()))});
        _uiParticipantsList.emplace_back(row);
    }
    for (auto& row : _uiParticipantsList) row->UpdateView();
    // Room for every row and the margin above the first below the last.
    const float height = window.empty() ? 0 : -RowY(int(window.size()) - 1) - FirstRowY;
    // For three rows the last stands at -541, so the height is 541 + 145 = 686.
    _scrollRectContent->SetSizeDelta({_scrollRectContent->SizeDelta().x, height});
}

int UIDuelParticipantsListView::PlayerRowIndex() const {
    for (size_t i = 0; i < _uiParticipantsList.size(); ++i)
        if (_uiParticipantsList[i] && _uiParticipantsList[i]->Data().IsPlayer()) return int(i);
    // With no player row the first index is returned, which makes ScrollFor go to the top.
    return 0;
}

Engine::Routine UIDuelParticipantsListView::ScrollToPlayerNextFrame() {
    // The content's size is laid out by then.
    co_await Engine::NextFrame{};
    if (_scrollRect)
        _scrollRect->SetNormalizedPosition(ScrollFor(PlayerRowIndex(), int(_uiParticipantsList.size())));
}

void UIDuelParticipantsListView::PlaySound(const char* name, bool loop) {
    // The sound setting is read only when a sound starts. StopSound is called directly elsewhere,
    // so a loop still ends if the setting is switched off meanwhile.
    if (_sound && _dataStorer->IsSoundOn()) _sound->PlaySound(name, loop);
}

// Rows are reused and matched to the current window by id, so each can slide from where it stands.
// A row whose entry has left the window keeps its old data and place.
void UIDuelParticipantsListView::AnimatePlaces() {
    const std::vector<Core::DuelParticipant> window = _duelStorer->GetDisplayedParticipants();
    int oldPlace = 0, newPlace = 0;
    bool playerFound = false;
    for (const Core::DuelParticipant& entry : window) {
        auto row = std::find_if(_uiParticipantsList.begin(), _uiParticipantsList.end(),
                                [&](const auto& r) { return r && r->Data().Id() == entry.Id(); });
        // An entry new to the window has no row: it is not shown.
        if (row == _uiParticipantsList.end()) continue;
        if ((*row)->Data().IsPlayer()) {
            // The old place has to be read here, before SetData overwrites the row's data.
            oldPlace = (*row)->Data().Place();
            newPlace = entry.Place();
            playerFound = true;
        }
        (*row)->SetData(entry);
    }
    // The sort and the loops below dereference every row without a test, so empty references go
    // first.
    std::erase_if(_uiParticipantsList, [](const auto& r) { return !r; });
    // After sorting, a row's index is its target slot. A row that kept its old place may tie with
    // an updated one; the stable sort then leaves the two in their earlier order.
    std::stable_sort(_uiParticipantsList.begin(), _uiParticipantsList.end(),
                     [](const auto& a, const auto& b) { return a->Data().Place() < b->Data().Place(); });
    for (auto& row : _uiParticipantsList) row->UpdateView();

    const bool moved = playerFound && oldPlace != newPlace;
    // Moving from place 12 to 5 is 7 places at 5 per second, so 1.4 seconds. The player's row
    // grows until 0.3, travels until 1.7 and shrinks back by 2.0.
    const float travel = playerFound ? float(std::abs(newPlace - oldPlace)) / PlacesPerSecond : 0;
    auto& tweens = GetWorld().Tweens();
    _animation = tweens.Sequence();
    for (size_t i = 0; i < _uiParticipantsList.size(); ++i) {
        Engine::UI::RectTransform* rect = _uiParticipantsList[i]->Rect();
        if (!rect) continue;
        const glm::vec2 target{rect->AnchoredPosition().x, RowY(int(i))};
        // The tween callbacks hold a reference instead of the raw pointer, because BuildRows may
        // destroy the row while a tween still runs.
        Engine::Ref<Engine::UI::RectTransform> r(rect);
        auto getter = [r] { return r ? r->AnchoredPosition() : glm::vec2(0); };
        auto setter = [r](glm::vec2 v) {
            if (r) r->SetAnchoredPosition(v);
        };
        if (_uiParticipantsList[i]->Data().IsPlayer()) {
            Engine::Node& node = rect->GetNode();
            _animation.Insert(0, tweens.LocalScale(node, glm::vec3(kRowScale), kScaleSeconds))
                .Insert(kScaleSeconds, tweens.To(getter, setter, target, travel))
                .Insert(kScaleSeconds + travel, tweens.LocalScale(node, glm::vec3(1), kScaleSeconds));
        } else {
            // These tweens stay outside `_animation`, so killing the sequence does not stop them.
            tweens.To(getter, setter, target, kOtherRowsSeconds).SetTarget(&rect->GetNode());
        }
    }
    Engine::Ref<UIDuelParticipantsListView> self(this);
    // The looping sound covers exactly the travel, and the finish sound marks the arrival. If the
    // place did not change, only the finish sound plays.
    if (moved) {
        _animation.InsertCallback(kScaleSeconds, [self] {
            if (self) self->PlaySound(kMovementSound, true);
        });
        _animation.InsertCallback(kScaleSeconds + travel, [self] {
            if (!self) return;
            self->PlaySound(kFinishSound, false);
            if (self->_sound) self->_sound->StopSound(kMovementSound);
        });
    } else {
        _animation.InsertCallback(kScaleSeconds, [self] {
            if (self) self->PlaySound(kFinishSound, false);
        });
    }
    // The player's row is back to normal size at travel + 0.6, so the snapshot is dropped 0.4
    // seconds after the last visible step.
    _animation.InsertCallback(travel + 1, [self] {
        if (self) SnapshotDisplayedParticipants.reset();
    });
    _animation.SetTarget(&GetNode());
    if (_scrollRect) {
        Engine::Ref<Engine::UI::ScrollRect> scroll(_scrollRect.Get());
        // The list is already sorted, so PlayerRowIndex gives the new slot and the view scrolls
        // there while the row is still moving.
        _scrollTween = tweens.Float(_scrollRect->NormalizedPosition(),
                                    ScrollFor(PlayerRowIndex(), int(_uiParticipantsList.size())),
                                    kScrollSeconds, [scroll](float v) {
                                        if (scroll) scroll->SetNormalizedPosition(v);
                                    });
    }
}

void UIDuelParticipantsListView::ClickLetsStartButtonHandler() {
    if (auto* canvas = dynamic_cast<UIDuelCanvas*>(BaseCanvas())) canvas->ShowMatchmaking();
}

void UIDuelParticipantsListView::ClickNoThanksButtonHandler() {
    // The return keeps Hide and the menu refresh for a table opened outside a duel.
    if (Core::GameManager::Sequence == Core::LevelSequenceName::PvP) {
        DuelScreens::SwitchToDefault(GetWorld());
        return;
    }
    Hide();
    // The menu under the table refreshes its duel badge.
    if (_mainMenu && _mainMenu->GetNode().ActiveInHierarchy()) _mainMenu->Refresh();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
