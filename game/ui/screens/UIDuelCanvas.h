#pragma once
// UIDuelCanvas: the layer of the duel screens: the welcome popup, the opponent search, the 3-2-1
// countdown, the in-match score bar, the won and lost screens and the league table. Its views open
// one at a time at the moments the screen flow and the views themselves choose, so showing the
// canvas opens nothing. A component on the canvas node, owned by that node; the views are weak
// handles.

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseCanvas.h"

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelCountdownView;
class UIDuelGameplayView;
class UIDuelLevelCompletedView;
class UIDuelLevelFailedView;
class UIDuelMatchmakingView;
class UIDuelParticipantsListView;
class UIDuelWelcomeView;

class UIDuelCanvas : public UIBaseCanvas {
public:
    static void BindFields(UIDuelCanvas& self, UIFieldReader& field);

    void Show() override {}
    // Hides the league table, the score bar, both result screens and the countdown; the welcome
    // popup and the search finish by themselves.
    void Hide() override;

    void ShowCountdownView();
    void ShowMatchmaking();
    void ShowParticipantsList();
    void HideParticipantsList();
    void ShowGameplayView();
    void HideGameplayView();
    void ShowLevelCompletedPopup();
    void ShowLevelFailedPopup();
    void ShowWelcomePopup();

    UIDuelParticipantsListView* ParticipantsList() const;

private:
    Engine::Ref<UIDuelWelcomeView> _duelWelcomePopup;
    Engine::Ref<UIDuelCountdownView> _duelCountdownView;
    Engine::Ref<UIDuelParticipantsListView> _duelParticipantsList;
    Engine::Ref<UIDuelGameplayView> _duelGameplay;
    Engine::Ref<UIDuelLevelCompletedView> _duelLevelCompleted;
    Engine::Ref<UIDuelLevelFailedView> _duelLevelFailed;
    Engine::Ref<UIDuelMatchmakingView> _duelMatchmaking;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
