// The four in-level tutorials on the game's own levels and screens: when each starts, how its steps
// follow the elevator, where the hand points, and the flags that keep each one done once, written
// to the store as each lesson ends.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/core/board/Floor.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestElevator.h"
#include "game/core/special/TowerElevator.h"
#include "game/events/DuelStorer.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/screens/UIBasicGameplayTutorialManager.h"
#include "game/ui/screens/UIChestGameplayTutorialManager.h"
#include "game/ui/screens/UIDuelGameplayTutorialManager.h"
#include "game/ui/screens/UIDuelGameplayView.h"
#include "game/ui/screens/UIMainMenuView.h"
#include "game/ui/screens/UITowerGameplayTutorialManager.h"
#include "game/ui/screens/UITutorialCanvas.h"
#include "tests/game/ui/screens/ScreenFlowFixture.h"

namespace Halvex::FrameworkUI::HyperCasual::Testing {

namespace {

class Tutorials : public ScreenFlowFixture {
protected:
    Core::DataStorer& Data() { return AppScope().Resolve<Core::DataStorer>(); }
    Core::DuelStorer& Duel() { return AppScope().Resolve<Core::DuelStorer>(); }
    bool TutorialShown() { return Shown(&Get<UITutorialCanvas>()); }
    // A field of a record as the store holds it, what the next start reads; null while the record
    // has not been written.
    nlohmann::json Stored(const char* record, const char* field) {
        const std::string text = app->Records().ReadText(record, "");
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text).value(field, nlohmann::json());
    }
    void Play() {
        Get<UIMainMenuView>().ClickPlayGameButtonHandler();
        ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
    }
    void Tap(int floor) {
        Level().Elevators[0]->MoveTo(Level().Floors.at(static_cast<size_t>(floor)));
        World().Step(Engine::kFixedStep);
        ASSERT_TRUE(World().StepUntil([&] { return Core::ScenarioRunner::IsIdle(Level()); }, 30));
    }
    template <class T>
    std::vector<T*> OnFloor(int floor) {
        std::vector<T*> found;
        for (Core::CharacterPlace* place : Level().Floors.at(static_cast<size_t>(floor))->Places())
            if (auto* c = dynamic_cast<T*>(place->Character)) found.push_back(c);
        return found;
    }
};

// A trip to another floor first changes nothing, floor 1 gives the second step, floor 0 ends it;
// the level's end leaves the other tutorials pending, and the first level shows it no more.
TEST_F(Tutorials, TheBasicTutorialFollowsTheCabinToFloorOneThenFloorZero) {
    Start(0);
    auto& basic = Get<UIBasicGameplayTutorialManager>();
    Play();
    ASSERT_TRUE(basic.IsWatching());
    EXPECT_TRUE(TutorialShown());
    EXPECT_EQ(basic.TutorialStep(), 0);
    EXPECT_EQ(basic.CurrentArgs().DescriptionText, "TAP ON THE FLOOR");
    EXPECT_EQ(basic.CurrentArgs().AdditionalDescriptionText, "NUMBER OF MOVEMENTS IS LIMITED");
    EXPECT_EQ(basic.CurrentArgs().HandPosition.x, 350);
    EXPECT_EQ(basic.CurrentArgs().HandTweenType, UITutorialHandTweenType::BounceRotate);

    Tap(0);
    EXPECT_EQ(basic.TutorialStep(), 0);
    Tap(1);
    EXPECT_EQ(basic.TutorialStep(), 1);
    EXPECT_TRUE(Data().IsShowBasicTutorial());
    EXPECT_NE(Stored("dataStorer", "_isShowBasicTutorial"), false);
    Tap(0);
    EXPECT_EQ(basic.TutorialStep(), 2);
    EXPECT_FALSE(basic.IsWatching());
    EXPECT_FALSE(Data().IsShowBasicTutorial());
    EXPECT_EQ(Stored("dataStorer", "_isShowBasicTutorial"), false);  // written as it ends
    ASSERT_TRUE(World().StepUntil([&] { return !TutorialShown(); }, 2));
    // The gameplay display went away with the level: the tower and chest lessons still wait.
    ASSERT_TRUE(World().StepUntil([&] { return !basic.GetNode().ActiveInHierarchy(); }, 5));
    EXPECT_TRUE(Data().IsShowTowerTutorial());
    EXPECT_TRUE(Data().IsShowChestTutorial());
}

TEST_F(Tutorials, TheStepsPlaceTheirCaptionsAndHandAsTheLessonsGo) {
    const UITutorialArgs first = UIBasicGameplayTutorialManager::StepArgs(0);
    const UITutorialArgs second = UIBasicGameplayTutorialManager::StepArgs(1);
    EXPECT_EQ(first.DescriptionTextPosition, glm::vec2(0, -750));
    EXPECT_EQ(first.AdditionalDescriptionTextPosition, glm::vec2(0, 1100));
    EXPECT_EQ(first.HandPosition, glm::vec2(350, 100));
    EXPECT_EQ(second.HandPosition, glm::vec2(350, -450));
    EXPECT_EQ(first.HandScale, glm::vec3(1));

    const UITutorialArgs tap = UIDuelGameplayTutorialManager::StepArgs(0);
    const UITutorialArgs win = UIDuelGameplayTutorialManager::StepArgs(1);
    EXPECT_EQ(tap.HandPosition, glm::vec2(0, 300));
    EXPECT_EQ(tap.HandTweenType, UITutorialHandTweenType::Move);
    EXPECT_FALSE(win.IsActiveHand);
    EXPECT_EQ(win.DescriptionText, "SORT MORE LEVELS THAN OPPONENT TO WIN THE MATCH!");
    EXPECT_EQ(win.DescriptionTextPosition, glm::vec2(0, 960));

    struct Case {
        std::optional<glm::vec2> chest, tower;
        int floor;
    };
    const Case cases[] = {{glm::vec2(240, -1080), glm::vec2(240, -700), 0},
                          {glm::vec2(240, -500), glm::vec2(240, -150), 1},
                          {glm::vec2(240, 80), glm::vec2(240, 370), 2},
                          {glm::vec2(240, 660), std::nullopt, 3},
                          {std::nullopt, std::nullopt, 4},
                          {std::nullopt, std::nullopt, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIChestGameplayTutorialManager::HandPositionAtFloor(c.floor), c.chest) << c.floor;
        EXPECT_EQ(UITowerGameplayTutorialManager::HandPositionAtFloor(c.floor), c.tower) << c.floor;
    }
}

// The first chest level (LEVEL 10) with Group1 chests on floors 1 and 3: the hand goes to floor 3,
// (240, 660). With no Group2 chest after the first fight the hand stays; the second fight ends it.
TEST_F(Tutorials, TheChestTutorialPointsAtTheLastChestOfTheKeyAndEndsAfterTwoFights) {
    Start(9);
    auto& chest = Get<UIChestGameplayTutorialManager>();
    Play();
    ASSERT_TRUE(chest.IsWatching());
    EXPECT_EQ(chest.CurrentArgs().DescriptionText, "COMBINE WITH THE SAME COLOR CHEST TO GET KEYS");
    EXPECT_EQ(UIChestGameplayTutorialManager::FloorOfLastChest(Level(), Core::Category::Group1), 2);

    for (int floor : {1, 3})
        for (Core::Chest* c : OnFloor<Core::Chest>(floor))
            c->SetCategories(Core::Category::Group1, Core::Category::None);
    for (Core::Chest* c : OnFloor<Core::Chest>(2))
        c->SetCategories(Core::Category::Group4, Core::Category::None);
    EXPECT_EQ(UIChestGameplayTutorialManager::FloorOfLastChest(Level(), Core::Category::Group1), 3);
    EXPECT_EQ(UIChestGameplayTutorialManager::FloorOfLastChest(Level(), Core::Category::Group2),
              std::nullopt);

    auto& cabin = dynamic_cast<Core::ChestElevator&>(*Level().Elevators[0]);
    // Fights are the elevator's to report; the lesson only listens.
    const glm::vec2 before = chest.CurrentArgs().HandPosition;
    cabin.OnFightCompleted.Raise(&cabin);
    EXPECT_EQ(chest.TutorialStep(), 1);
    EXPECT_EQ(chest.CurrentArgs().HandPosition, before);
    EXPECT_TRUE(Data().IsShowChestTutorial());
    cabin.OnFightCompleted.Raise(&cabin);
    EXPECT_EQ(chest.TutorialStep(), 2);
    EXPECT_FALSE(chest.IsWatching());
    EXPECT_FALSE(Data().IsShowChestTutorial());
    EXPECT_EQ(Stored("dataStorer", "_isShowChestTutorial"), false);
    ASSERT_TRUE(World().StepUntil([&] { return !TutorialShown(); }, 2));
}

// Living enemies of levels 5 (floor 2) and 3 (floor 1): the hand goes to floor 1, (240, -150);
// a dead enemy does not count, and of equals the first found wins.
TEST_F(Tutorials, TheTowerTutorialPointsAtTheWeakestLivingEnemy) {
    Start(4);
    auto& tower = Get<UITowerGameplayTutorialManager>();
    Play();
    ASSERT_TRUE(tower.IsWatching());
    EXPECT_EQ(tower.CurrentArgs().DescriptionText, "BEAT AN ENEMY WITH LOWER LEVEL");
    std::vector<Core::ArmedEnemy*> first = OnFloor<Core::ArmedEnemy>(1),
                                   second = OnFloor<Core::ArmedEnemy>(2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    for (Core::ArmedEnemy* e : first) e->SetLevel(3);
    for (Core::ArmedEnemy* e : second) e->SetLevel(5);
    EXPECT_EQ(UITowerGameplayTutorialManager::FloorOfWeakestEnemy(Level()), 1);
    EXPECT_EQ(UITowerGameplayTutorialManager::HandPositionAtFloor(1), glm::vec2(240, -150));
    for (Core::ArmedEnemy* e : second) e->SetLevel(3);
    EXPECT_EQ(UITowerGameplayTutorialManager::FloorOfWeakestEnemy(Level()), 1);
    for (Core::ArmedEnemy* e : first) e->Die();
    EXPECT_EQ(UITowerGameplayTutorialManager::FloorOfWeakestEnemy(Level()), 2);

    auto& cabin = dynamic_cast<Core::TowerElevator&>(*Level().Elevators[0]);
    cabin.OnFightCompleted.Raise(&cabin);
    EXPECT_EQ(tower.TutorialStep(), 1);
    EXPECT_TRUE(Data().IsShowTowerTutorial());
    cabin.OnFightCompleted.Raise(&cabin);
    EXPECT_FALSE(Data().IsShowTowerTutorial());
    EXPECT_EQ(Stored("dataStorer", "_isShowTowerTutorial"), false);
    EXPECT_FALSE(tower.IsWatching());
}

// Leaving the tower level mid-lesson (the menu button) counts the lesson as done.
TEST_F(Tutorials, LeavingTheTowerLevelMidLessonEndsTheTowerTutorial) {
    Start(4);
    Play();
    ASSERT_TRUE(Get<UITowerGameplayTutorialManager>().IsWatching());
    Flow().Reset();  // the gameplay display goes away, as on the way to the menu
    auto& host = Get<UITowerGameplayTutorialManager>().GetNode();
    ASSERT_TRUE(World().StepUntil([&] { return !host.ActiveInHierarchy(); }, 2));
    EXPECT_FALSE(Data().IsShowTowerTutorial());
    EXPECT_EQ(Stored("dataStorer", "_isShowTowerTutorial"), false);
    ASSERT_TRUE(World().StepUntil([&] { return !TutorialShown(); }, 2));
}

// The first duel plays the tutorial level and shows its lesson once the match starts; giving it
// up marks the lesson shown, so the next duel is a match of the catalogue without it.
TEST_F(Tutorials, LeavingTheFirstDuelBeforeItsTutorialEndsStillMarksItShown) {
    Start(8);
    Duel().Initialize("SE");
    Core::GameManager::Sequence = Core::LevelSequenceName::PvP;
    World().Scenes().Load(Core::AppLoader::kGameplayScene);
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    ASSERT_EQ(Level().Settings->Name, "duel-tutorial");
    auto& lesson = Get<UIDuelGameplayTutorialManager>();
    ASSERT_TRUE(World().StepUntil([&] { return lesson.IsWatching(); }, 6));
    EXPECT_TRUE(TutorialShown());
    EXPECT_EQ(lesson.CurrentArgs().DescriptionText, "TAP ON THE FLOOR");
    EXPECT_FALSE(Duel().IsShowedTutorial());

    Get<UIDuelGameplayView>().ClickGiveUpButtonHandler();
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_TRUE(Duel().IsShowedTutorial());
    EXPECT_EQ(Stored("duelStorer", "_isShowedTutorial"), true);
    EXPECT_EQ(Core::GameManager::Sequence, Core::LevelSequenceName::Default);

    Core::GameManager::Sequence = Core::LevelSequenceName::PvP;
    World().Scenes().Load(Core::AppLoader::kGameplayScene);
    World().StepFrames(2);
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_NE(Level().Settings->Name, "duel-tutorial");
    ASSERT_TRUE(World().StepUntil([&] { return Level().IsStarted(); }, 6));
    World().StepSeconds(1);
    EXPECT_FALSE(Get<UIDuelGameplayTutorialManager>().IsWatching());
    EXPECT_FALSE(TutorialShown());
}

// A step's overlay lies just beneath the node it names, in that node's screen, at scale 1, and
// goes back under the tutorial as its first child when a step leaves it off; the OK button runs
// only the handler of the latest step.
TEST_F(Tutorials, TheOverlaySlipsBeneathTheNamedNodeAndTheOkButtonRunsTheLatestHandler) {
    Start(0);
    auto& canvas = Get<UITutorialCanvas>();
    UITutorialView& view = *canvas.View();
    Engine::Node& overlay = *view.GetNode().Find("Overlay");
    Engine::Node& target = *Flow().GameplayCanvas()->GetNode().Find("Root/Gameplay/BottomBar");
    canvas.Show();
    int first = 0, second = 0;
    UITutorialArgs args;
    args.IsActiveOverlay = true;
    args.OverlayUnderThisObject = &target;
    args.IsShowOkButton = true;
    args.OkButtonHandler = [&] { ++first; };
    overlay.SetLocalScale(glm::vec3(2));
    canvas.SetViewParams(args);
    EXPECT_EQ(overlay.Parent(), target.Parent());
    EXPECT_EQ(overlay.SiblingIndex() + 1, target.SiblingIndex());
    EXPECT_EQ(overlay.LocalScale(), glm::vec3(1));
    EXPECT_TRUE(view.IsOverlayShown());

    args.OkButtonHandler = [&] { ++second; };
    args.IsActiveOverlay = false;
    canvas.SetViewParams(args);
    EXPECT_EQ(overlay.Parent(), &view.GetNode());
    EXPECT_EQ(overlay.SiblingIndex(), 0);
    EXPECT_FALSE(view.IsOverlayShown());
    view.GetNode().Find("OkButton")->GetComponent<UIButton>()->OnClick.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    args.IsShowOkButton = false;
    canvas.SetViewParams(args);
    EXPECT_FALSE(view.GetNode().Find("OkButton")->ActiveSelf());
    EXPECT_FALSE(view.IsCaptionShown());
}

}  // namespace

}  // namespace Halvex::FrameworkUI::HyperCasual::Testing
