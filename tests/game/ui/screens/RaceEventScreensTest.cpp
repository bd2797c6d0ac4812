// The race event's screens over the whole game: the welcome popup the menu shows when the race
// starts, the badges on the track and their slide after a level, and the result popup's prize.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/UIRaceEventBadge.h"
#include "game/ui/screens/UIRaceEventCanvas.h"
#include "game/ui/screens/UIRaceEventCompletedPopupView.h"
#include "game/ui/screens/UIRaceEventProgressBarPanel.h"
#include "game/ui/screens/UIRaceEventWelcomePopupView.h"
#include "tests/game/ui/screens/ScreenFlowFixture.h"

using namespace Halvex;
using namespace Halvex::FrameworkUI::HyperCasual;

namespace {

class RaceEventScreens : public Testing::ScreenFlowFixture {
protected:
    // The game at main-line index `level` on a wall clock the test moves (records in memory).
    void StartAt(int level, std::optional<Lang::Language> language = {}) {
        app.reset();
        Core::GameApplication::Options options;
        options.Language = language;
        options.InMemory = true;
        options.StartLevel = level;
        options.Clock = clock;
        app = std::make_unique<Core::GameApplication>(options);
        app->Start();
        ASSERT_TRUE(WaitUntilReady());
        World().Step(1.0f);
    }
    void Advance(int seconds) { clock->Advance(std::chrono::seconds(seconds)); }

    Core::RaceEventStorer& Race() { return AppScope().Resolve<Core::RaceEventStorer>(); }
    Core::DataStorer& Data() { return AppScope().Resolve<Core::DataStorer>(); }
    UIRaceEventCanvas& Canvas() { return Get<UIRaceEventCanvas>(); }
    UIRaceEventWelcomePopupView& Welcome() { return Get<UIRaceEventWelcomePopupView>(); }
    UIRaceEventCompletedPopupView& Result() { return Get<UIRaceEventCompletedPopupView>(); }
    const std::vector<Engine::Ref<UIRaceEventBadge>>& Badges() {
        return Canvas().ProgressBar()->Participants();
    }
    static float X(const UIRaceEventBadge& badge) { return badge.RectTr()->AnchoredPosition().x; }
    static float At(int score) { return 700.0f * static_cast<float>(score) / 2900.0f; }
    static std::string Text(FrameworkUI::UIBaseView& view, const std::string& path) {
        Engine::Node* node = view.GetNode().Find(path);
        auto* text = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->PlainText() : "<none>";
    }
    static bool Active(FrameworkUI::UIBaseView& view, const std::string& path) {
        Engine::Node* node = view.GetNode().Find(path);
        return node && node->ActiveInHierarchy();
    }

    std::shared_ptr<Tools::ManualClock> clock = std::make_shared<Tools::ManualClock>(
        std::chrono::system_clock::time_point(std::chrono::hours(490000)));
};

TEST_F(RaceEventScreens, TheMenuAtTheStartLevelStartsTheRaceAndWelcomesThePlayer) {
    StartAt(6);  // the menu shows level 7
    ASSERT_TRUE(Welcome().Displayed);
    EXPECT_TRUE(Race().IsActive());
    EXPECT_EQ(Text(Welcome(), "Content/Description"),
              "Reach level 35 faster than the other players to get amazing prizes");
    EXPECT_EQ(Text(Welcome(), "Content/TimeLeft/Value"), "08:00:00");
    // The label follows the clock every second while the popup is open.
    Advance(3);
    World().Step(1.1f);
    EXPECT_EQ(Text(Welcome(), "Content/TimeLeft/Value"), "07:59:57");

    Welcome().ClickJoinRaceEventButtonHandler();
    EXPECT_TRUE(Race().PlayedJoined());
    World().Step(1.0f);
    EXPECT_FALSE(Welcome().Displayed);
}

TEST_F(RaceEventScreens, TheDescriptionIsInThePlayersLanguage) {
    StartAt(6, Lang::Language::Russian);
    ASSERT_TRUE(Welcome().Displayed);
    EXPECT_EQ(Text(Welcome(), "Content/Description"),
              "Пройдите уровень 35 быстрее других игроков и получите отличные призы");
}

TEST_F(RaceEventScreens, DecliningLeavesTheRaceRunningWithoutThePlayerOrItsTrack) {
    StartAt(6);
    Welcome().ClickNoThanksButtonHandler();
    World().Step(1.0f);
    EXPECT_TRUE(Race().IsActive());
    EXPECT_FALSE(Race().PlayedJoined());
    Game().StartGame();
    World().Step(0.5f);
    EXPECT_FALSE(Canvas().ProgressBar()->Displayed);
}

TEST_F(RaceEventScreens, AJustStartedRaceStandsItsBadgesByScoreWithThePlayerLast) {
    StartAt(6);
    Welcome().ClickJoinRaceEventButtonHandler();
    Game().StartGame();  // the flow shows the track as the level starts
    World().Step(0.5f);
    ASSERT_TRUE(Canvas().ProgressBar()->Displayed);
    ASSERT_EQ(Badges().size(), 4u);
    // Place order: racer 3 (90 points) first, the player (0) last.
    const int scores[] = {90, 60, 30, 0};
    for (size_t i = 0; i < 4; ++i) {
        const UIRaceEventBadge& badge = *Badges()[i];
        EXPECT_EQ(badge.Data().Score(), scores[i]);
        EXPECT_FLOAT_EQ(X(badge), At(scores[i]));
        EXPECT_EQ(badge.YouLabel()->ActiveInHierarchy(), badge.Data().Id == 0);
        EXPECT_TRUE(badge.PlaceIcon()->GetNode().ActiveInHierarchy());
    }
    // The leader is drawn over the others: it is the track's last child.
    Engine::Node* track = Badges()[0]->GetNode().Parent();
    EXPECT_EQ(track->Child(track->ChildCount() - 1), &Badges()[0]->GetNode());

    // Another show rebuilds the badges; the old ones are gone at the end of the frame.
    Canvas().ShowProgressBar(false);
    World().Step(0.1f);
    EXPECT_EQ(track->ChildCount(), 4);
}

TEST_F(RaceEventScreens, AfterALevelOnlyTheRacersThatMovedSlide) {
    StartAt(6);
    Welcome().ClickJoinRaceEventButtonHandler();
    Advance(600);           // racer 1: two intervals of 300 s
    Race().LevelFinish(6);  // the player: 100
    Canvas().ShowProgressBar(true);
    ASSERT_EQ(Badges().size(), 4u);
    const UIRaceEventBadge& racer1 = *Badges()[0];
    const UIRaceEventBadge& player = *Badges()[1];
    ASSERT_EQ(racer1.Data().Id, 1);  // 230
    ASSERT_EQ(player.Data().Id, 0);
    EXPECT_FLOAT_EQ(X(racer1), At(30));
    EXPECT_FLOAT_EQ(X(player), At(0));
    EXPECT_FLOAT_EQ(X(*Badges()[2]), At(90));  // racer 3 did not move
    EXPECT_FLOAT_EQ(X(*Badges()[3]), At(60));  // nor racer 2
    World().Step(1.5f);
    EXPECT_GT(X(player), At(0));
    EXPECT_LT(X(player), At(100));
    World().Step(1.7f);
    EXPECT_NEAR(X(player), At(100), 0.01);
    EXPECT_NEAR(X(racer1), At(230), 0.01);
    EXPECT_NEAR(X(*Badges()[2]), At(90), 0.01);
}

TEST_F(RaceEventScreens, APlaceWithoutAnIconShowsNone) {
    StartAt(6);
    auto settings = std::make_shared<Core::RaceEventSettings>(Race().Settings());
    settings->BadgeIcons.resize(2);  // icons for places 1 and 2 only
    Race().OnAfterDeserialize(settings);
    Canvas().ShowProgressBar(false);
    ASSERT_EQ(Badges().size(), 4u);
    for (const auto& badge : Badges())
        EXPECT_EQ(badge->PlaceIcon()->GetNode().ActiveSelf(), badge->Data().Place <= 2)
            << badge->Data().Place;
}

TEST_F(RaceEventScreens, FirstPlacePaysSixHundredCoinsOnceWithTheStagesPicture) {
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        StartAt(6);
        if (stage == 2) {
            // The first race behind the player, the second runs.
            Race().FinishRaceEvent();
            Race().Reset();
            Race().StartRaceEvent(Race().Settings().StartLevelStage2, Race().Settings().EndLevelStage2);
        }
        Race().Join();
        for (int index = Race().StartLevel() - 1; index < Race().EndLevel(); ++index)
            Race().LevelFinish(index);
        ASSERT_TRUE(Race().IsFinished());
        ASSERT_EQ(Race().Player()->Place, 1);
        const int32_t before = Data().Money();
        Canvas().ShowRaceEventCompletedPopup();
        World().Step(1.0f);
        ASSERT_TRUE(Result().Displayed);
        EXPECT_EQ(Result().MoneyReward(), 600);
        EXPECT_EQ(Active(Result(), "Content/FirstPlaceStage1"), stage == 1);
        EXPECT_EQ(Active(Result(), "Content/FirstPlaceStage2"), stage == 2);
        EXPECT_FALSE(Active(Result(), "Content/SecondPlace"));
        EXPECT_EQ(Text(Result(), "Content/Reward/Amount"), "600");
        Result().ClickOkButtonHandler();
        Result().ClickOkButtonHandler();  // a second tap while it hides pays nothing more
        EXPECT_EQ(Data().Money(), before + 600);
        EXPECT_FALSE(Race().IsFinished());
        EXPECT_FALSE(Race().PlayedJoined());
    }
}

TEST_F(RaceEventScreens, OtherPlacesPayNothingButClearTheRecord) {
    for (int place : {2, 3, 4}) {
        SCOPED_TRACE(place);
        StartAt(6);
        Welcome().ClickJoinRaceEventButtonHandler();
        // Racer 1 gains a level every 300 s, racer 2 every 1500 s: after 600 s only racer 1 (230)
        // is ahead of the player's 100, after 1500 s racers 1 and 2 (530, 160); without a level
        // the player stays last.
        if (place != 4) {
            Advance(place == 2 ? 600 : 1500);
            Race().LevelFinish(6);
        }
        Race().FinishRaceEvent();
        ASSERT_EQ(Race().Player()->Place, place);
        const int32_t before = Data().Money();
        Canvas().ShowRaceEventCompletedPopup();
        World().Step(1.0f);
        EXPECT_EQ(Result().MoneyReward(), 0);
        EXPECT_EQ(Active(Result(), "Content/SecondPlace"), place == 2);
        EXPECT_EQ(Active(Result(), "Content/ThirdPlace"), place == 3);
        EXPECT_EQ(Active(Result(), "Content/LastPlace"), place == 4);
        EXPECT_FALSE(Active(Result(), "Content/Reward"));
        Result().ClickOkButtonHandler();
        EXPECT_EQ(Data().Money(), before);
        EXPECT_FALSE(Race().IsFinished());
    }
}

}  // namespace
