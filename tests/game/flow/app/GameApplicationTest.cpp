// The whole game composed headless: the loader, the scopes, the session on the gameplay scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/InputManager.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelLevel.h"
#include "game/events/DuelSettings.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/events/TournamentLevelSequenceService.h"
#include "game/events/TournamentPedestal.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelFactory.h"
#include "game/flow/content/LevelIndexFacade.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/flow/storage/DataStorer.h"
#include "game/flow/storage/StoredRecords.h"
#include "game/publisher/PublisherServices.h"
#include "tests/engine/storage/TempFolder.h"

#include <unistd.h>

using namespace Halvex::Core;

namespace {

// The stored solution of a shipped level: catalogue "default" or "bonus", position `index`.
std::vector<int> ShippedSolution(const std::string& catalogue, int index) {
    namespace fs = std::filesystem;
    // The folder is found through the loader's own default, so the solutions come from the same
    // content folder that the loader uses by default.
    fs::path dir = ContentLoader::DefaultContentDir() / "levels" / catalogue;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no specified order, so the paths are sorted to give an index a fixed
    // meaning: 0 is the first file by name. The callers pair index 0 with the first level the game
    // builds in that sequence.
    std::sort(files.begin(), files.end());
    // An index past the last file throws std::out_of_range here instead of reading some other
    // level.
    std::ifstream in(files.at(static_cast<size_t>(index)));
    return nlohmann::json::parse(in).at("Solution").get<std::vector<int>>();
}

// Gives each test an application that is composed in memory but not yet started, so a test can
// still replace it or seed its records before calling Start. Analytics and IAPManager keep
// process-wide state, which is why it is cleared both when an application is made and when the
// fixture goes away.
class GameApp : public ::testing::Test {
protected:
    GameApp() { Make({}); }
    // May be called again inside a test to swap the application for one with another start level.
    // The constructor has already made one without a start level by then.
    void Make(std::optional<int> startLevel) {
        // The old application is destroyed first, so that it is gone before the static services
        // are reset and before the new one is constructed.
        app.reset();
        Analytics::Reset();
        IAPManager::Reset();
        GameApplication::Options options;
        options.InMemory = true;
        options.StartLevel = startLevel;
        app = std::make_unique<GameApplication>(options);
    }
    // Starts the current level and plays the taps, settling after each.
    void Play(const std::vector<int>& taps) {
        // A current level must already exist, so RunUntilPlayable has to succeed before Play is
        // called.
        Level& level = *app->Game()->CurrentLevel();
        app->Game()->StartGame();
        // Casting to a reference throws std::bad_cast if the first elevator is of another kind,
        // which ends the test at once.
        auto& cabin = dynamic_cast<SimpleElevator&>(*level.Elevators[0]);
        auto idle = [&] { return ScenarioRunner::IsIdle(level); };
        // A failed ASSERT in this void helper returns only from Play, not from the calling test.
        // The callers therefore check the number of completions themselves afterwards.
        ASSERT_TRUE(World().StepUntil(idle, 30));
        for (int tap : taps) {
            cabin.MoveTo(level.Floors.at(static_cast<size_t>(tap)));
            // One fixed step passes before idleness is polled, so that the poll looks at the level
            // after the move has had a step to take effect and not at the idle state left by the
            // previous tap.
            World().Step(Engine::kFixedStep);
            ASSERT_TRUE(World().StepUntil(idle, 30));
        }
    }
    // Usable only once the loader has made the scope, which in these tests means after
    // RunUntilPlayable has returned true.
    Engine::Container& AppScope() { return AppLoader::_appScopeInstance->Scope(); }
    // Keeps the same order as Make: the application goes first, then the static services, so that
    // the next test starts without their state.
    ~GameApp() override {
        app.reset();
        Analytics::Reset();
        IAPManager::Reset();
    }
    Engine::World& World() { return app->GetWorld(); }
    // Steps the world until a game with a current level exists and returns false if the limit runs
    // out. The game is tested before its level because it can still be null while the loader is at
    // work. Straight after a scene change the previous game may still satisfy this, so tests step
    // the world a little before they call it.
    bool RunUntilPlayable() {
        return World().StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10);
    }
    int CountRoots(const std::string& name) {
        int n = 0;
        // The comparison adds 0 or 1 for each root. Roots already marked as destroyed are left
        // out, so a leftover from a previous scene does not count as a duplicate.
        for (auto& r : World().Roots()) n += r->Name() == name && !r->IsDestroyed();
        return n;
    }
    std::unique_ptr<GameApplication> app;
};

// Walks the loader frame by frame at 60 frames a second and notes when each stage is first seen,
// then runs the loader scene again to show that the application scope is made once per run.
TEST_F(GameApp, LoaderInitialisesServicesThenComposesOnce) {
    app->Start();
    int framesToInit = 0, framesToScope = 0;
    float barAtScope = 0, barMax = 0;
    // The loop ends as soon as the game exists. The bound of 200 frames, about 3.3 seconds, keeps
    // a stuck loader from hanging the test.
    for (int frame = 1; frame <= 200 && !app->Game(); ++frame) {
        World().Step(1.0f / 60.0f);
        // Frames count from 1, so 0 can mean "not seen yet" and only the first sighting is stored.
        if (!framesToInit && Analytics::IsInitialized()) framesToInit = frame;
        if (!framesToScope && AppLoader::_appScopeInstance) {
            framesToScope = frame;
            barAtScope = app->LoadingProgress();
        }
        // The bar is sampled only while loading is under way, so a value reported after that does
        // not enter the maximum.
        if (app->IsLoading()) barMax = std::max(barMax, app->LoadingProgress());
    }
    // At 60 frames a second, frame 6 is 0.1 seconds and frame 60 is one second after the start.
    // The tolerances allow for the frame on which a timer happens to expire.
    EXPECT_NEAR(framesToInit, 6, 1);
    EXPECT_NEAR(framesToScope, 60, 2);
    EXPECT_FLOAT_EQ(barAtScope, 1.0f / 3.0f);  // the bar shows a third when the scope is made
    EXPECT_LE(barMax, 0.67f);                  // and never more than about two thirds
    ASSERT_TRUE(app->Game());
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(CountRoots("[AppLifetimeScope]"), 1);
    EXPECT_EQ(CountRoots("[AdsManager]"), 1);

    // A second pass of the loader in the same run composes nothing new.
    auto* scope = AppLoader::_appScopeInstance.Get();
    // The loader scene is loaded by hand and given three seconds to run through. The comparison of
    // scope pointers then tells a reused scope from a rebuilt one, which the root counts alone
    // could not do.
    World().Scenes().Load("LoaderScene");
    World().StepSeconds(3);
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(AppLoader::_appScopeInstance.Get(), scope);
    EXPECT_EQ(CountRoots("[AppLifetimeScope]"), 1);
    EXPECT_EQ(CountRoots("[AdsManager]"), 1);
    EXPECT_EQ(CountRoots("[SoundManager]"), 1);
}

// Feeds touches straight into the static handlers of InputManager, leaving out the event system,
// and counts how often the game reports a start.
TEST_F(GameApp, FirstTouchStartsTheLevelAndALaterTouchDoesNotRestartIt) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    GameManager& game = *app->Game();
    Level& level = *game.CurrentLevel();
    // The level in play stands at the origin while the next one waits 50 units above it.
    EXPECT_EQ(level.GetNode().Position(), glm::vec3(0));
    EXPECT_EQ(game.NextLevel()->GetNode().Position(), glm::vec3(0, 50, 0));
    int started = 0;
    auto sub = game.OnGameStarted.Connect([&](GameManager*) { ++started; });

    // Touch the top floor where the camera draws it.
    World().StepSeconds(0.1);
    app->Camera()->LookAt(level);
    Floor* top = level.Floors.back();
    // The screen point is computed after LookAt, because it depends on where the camera stands.
    // The later touch reuses the same point.
    glm::vec3 screen = app->Camera()->GetCamera()->WorldToScreenPoint(top->Parts()[0]->GetBounds().Center);
    InputManager::OnPointerDownRawHandler({0, {screen.x, screen.y}, nullptr});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(level.IsStarted());
    InputManager::OnPointerUpRawHandler({0, {screen.x, screen.y}, nullptr});
    // Five seconds after the release the same point is pressed again. The level is already started
    // by then, so the count must stay at 1.
    World().StepSeconds(5);
    InputManager::OnPointerDownRawHandler({0, {screen.x, screen.y}, nullptr});
    EXPECT_EQ(started, 1);
}

// Covers the longer path of a touch: the event system of the scene finds the element under the
// finger, and InputManager then raises the click.
TEST_F(GameApp, ATouchReachesTheGameThroughTheSceneEventSystemAndSendsTheCabin) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    Level& level = *app->Game()->CurrentLevel();
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Find(World());
    ASSERT_NE(events, nullptr) << "the gameplay scene has an event system";
    int clicks = 0;
    // The check inside the handler runs only if a click arrives, so the count is verified as well;
    // otherwise a handler that was never called would pass unnoticed.
    auto sub = InputManager::OnClick.Connect([&](const InputEventArgs& e) {
        ++clicks;
        EXPECT_NE(e.RectTransform, nullptr) << "the input surface is the element under the finger";
    });

    World().StepSeconds(0.1);
    app->Camera()->LookAt(level);
    Floor* top = level.Floors.back();
    glm::vec3 screen = app->Camera()->GetCamera()->WorldToScreenPoint(top->Parts()[0]->GetBounds().Center);
    // The press alone is enough to start the level, while the click is counted once the pointer
    // has been released.
    events->PointerDown(0, {screen.x, screen.y});
    EXPECT_TRUE(level.IsStarted());
    events->PointerUp(0, {screen.x, screen.y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameApp, LosingFocusWritesEveryRecord) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    auto& data = AppLoader::_appScopeInstance->Scope().Resolve<DataStorer>();
    data.SetMoney(77);
    // None of the keys may exist before the focus is lost. That proves the records found
    // afterwards were written by the focus change and not by an earlier save.
    for (const char* key :
         {"dataStorer", "raceEventStorer", "shopStorerPlayerPrefs", "tournamentEventStorer", "duelStorer"})
        EXPECT_FALSE(app->Records().HasKey(key)) << key;
    World().SendApplicationFocus(false);
    for (const char* key :
         {"dataStorer", "raceEventStorer", "shopStorerPlayerPrefs", "tournamentEventStorer", "duelStorer"})
        EXPECT_TRUE(app->Records().HasKey(key)) << key;
    // The text is searched for the compact form, without a space after the colon, so a change in
    // how the JSON is laid out would break this check.
    EXPECT_NE(app->Records().ReadText("dataStorer", "").find("\"_money\":77"), std::string::npos);
}

// Starts at index 4 to follow one move along the sequence: 4 and 5 are built, the shift makes 5
// current, and 6 is built above it.
TEST_F(GameApp, SequenceBuildsTheCurrentLevelAtTheOriginAndTheNextAboveAndShifts) {
    Make(4);
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    GameManager& game = *app->Game();
    auto& catalogue = *AppScope().Resolve<GameSettings>().DefaultLevelDatabase;
    // Addresses are compared, not contents: the level must refer to the catalogue's own record.
    // The reference obtained above stays valid because the application scope outlives the shift.
    EXPECT_EQ(game.CurrentLevel()->Settings, &catalogue.GetLevelByIndex(4));
    EXPECT_EQ(game.NextLevel()->Settings, &catalogue.GetLevelByIndex(5));
    Level* next = game.NextLevel();
    // The level-completed screen advances the index, then the flow moves on.
    AppScope().Resolve<DataStorer>().SetCurrentBasicLevel(5);
    game.ActivateNextLevel();
    World().Step(Engine::kFixedStep);
    // The waiting level itself becomes the current one and comes down from a height of 50 to the
    // origin; it is not built a second time.
    EXPECT_EQ(game.CurrentLevel(), next);
    EXPECT_EQ(next->GetNode().Position(), glm::vec3(0));
    EXPECT_EQ(game.NextLevel()->Settings, &catalogue.GetLevelByIndex(6));
    EXPECT_EQ(game.NextLevel()->GetNode().Position(), glm::vec3(0, 50, 0));
}

// The race is started before the level is played, and the subscription is made before Play because
// the completion is raised while Play is stepping. The stored value becomes 0, the index of the
// first level, where the bonus test below finds -1 for nothing credited.
TEST_F(GameApp, ACompletedMainLineLevelIsCreditedToARunningRace) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    auto& race = AppScope().Resolve<RaceEventStorer>();
    race.StartRaceEvent(1, 20);
    int completed = 0;
    auto sub = app->Game()->OnGameCompleted.Connect([&](GameManager*) { ++completed; });
    Play(ShippedSolution("default", 0));
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(race.LastFinishedLevel(), 0);
}

TEST_F(GameApp, ACompletedBonusLevelIsNeverCreditedToTheRace) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    auto& race = AppScope().Resolve<RaceEventStorer>();
    race.StartRaceEvent(1, 20);
    // The sequence is static state that the gameplay scene uses to pick its levels, so it has to
    // be set before the scene is loaded.
    GameManager::Sequence = LevelSequenceName::Bonus;
    World().Scenes().Load("GameplayScene");
    // Two frames give the new scene time to replace the old one. Without them the poll below could
    // be satisfied at once by the game that was already running.
    World().StepFrames(2);
    ASSERT_TRUE(RunUntilPlayable());
    // Confirms that a bonus level was really built, since a main line level here would make the
    // race check meaningless.
    EXPECT_EQ(app->Game()->CurrentLevel()->Settings->Sequence, LevelSequenceName::Bonus);
    int completed = 0;
    auto sub = app->Game()->OnGameCompleted.Connect([&](GameManager*) { ++completed; });
    Play(ShippedSolution("bonus", 0));
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(race.LastFinishedLevel(), -1);
    GameManager::Sequence = LevelSequenceName::Default;
}

// Enters the duel three times: with the tutorial not yet shown, with it shown and a level matched,
// and with no tutorial in the settings.
TEST_F(GameApp, TheDuelSequencePlaysTheTutorialFirstAndThenTheMatchedLevel) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    auto& duel = AppScope().Resolve<DuelStorer>();
    // Restores the static sequence on every way out, including the early return of a failed
    // ASSERT, so that later tests do not start in a duel.
    struct BackToDefault {
        ~BackToDefault() { GameManager::Sequence = LevelSequenceName::Default; }
    } guard;
    auto playDuel = [&] {
        GameManager::Sequence = LevelSequenceName::PvP;
        World().Scenes().Load("GameplayScene");
        World().StepFrames(2);
        return RunUntilPlayable();
    };

    ASSERT_TRUE(playDuel());
    Level* level = app->Game()->CurrentLevel();
    ASSERT_NE(dynamic_cast<DuelLevel*>(level), nullptr);
    EXPECT_EQ(level->Settings->Name, "duel-tutorial");
    EXPECT_EQ(level->GetNode().Position(), glm::vec3(0, 0, 0));
    // A duel consists of a single level, so nothing waits behind it.
    EXPECT_EQ(app->Game()->NextLevel(), nullptr);
    // The duel's 3-2-1 countdown starts the match, which then counts as one.
    EXPECT_FALSE(level->IsStarted());
    // Four seconds outlast the countdown of three. The match is counted without any touch from the
    // player.
    World().StepSeconds(4);
    EXPECT_TRUE(level->IsStarted());
    EXPECT_EQ(duel.Matches(), 1);

    duel.SetIsShowedTutorial(true);
    // The index counts from 0 and the level names from 1, so index 5 gives "duel-006".
    duel.SetCurrentLevel(5);
    ASSERT_TRUE(playDuel());
    level = app->Game()->CurrentLevel();
    ASSERT_NE(dynamic_cast<DuelLevel*>(level), nullptr);
    EXPECT_EQ(level->Settings->Name, "duel-006");
    World().StepSeconds(4);
    EXPECT_EQ(duel.Matches(), 2);
    // The tutorial level of the previous scene must be gone, not merely replaced as the current
    // level.
    EXPECT_EQ(CountRoots("Level duel-tutorial"), 0);

    // Content without a tutorial level: the first duel is a match of the catalogue, and says so.
    auto& settings = AppScope().Resolve<DuelSettings>();
    // Takes the tutorial out of the shared settings and keeps it at hand, so that it can be put
    // back after the duel has loaded.
    const auto tutorial = std::exchange(settings.TutorialLevel, nullptr);
    // (Leaving a duel marks its tutorial shown: the main line comes between.)
    GameManager::Sequence = LevelSequenceName::Default;
    World().Scenes().Load("GameplayScene");
    World().StepFrames(2);
    ASSERT_TRUE(RunUntilPlayable());
    duel.SetIsShowedTutorial(false);
    {
        Engine::CaptureLog log;
        // The result is kept in a variable so that the tutorial is back in the settings before the
        // ASSERT below can leave the test.
        const bool played = playDuel();
        settings.TutorialLevel = tutorial;
        ASSERT_TRUE(played);
        EXPECT_TRUE(log.Contains("\"TutorialLevel\"", Engine::LogLevel::Error));
    }
    EXPECT_EQ(app->Game()->CurrentLevel()->Settings->Name, "duel-006");
}

// The stages still to play stand 20 apart on the x axis from the origin, the pedestal after them;
// a shift takes the finished stage away and moves the rest up.
TEST_F(GameApp, TheTournamentLaysOutItsStagesAndThePedestalAndShifts) {
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    auto& tournament = AppScope().Resolve<TournamentEventStorer>();
    auto& catalogue = *AppScope().Resolve<TournamentEventSettings>().Database;
    ASSERT_EQ(catalogue.Count(), 10);
    struct BackToDefault {
        ~BackToDefault() { GameManager::Sequence = LevelSequenceName::Default; }
    } guard;
    // Stores how many stages are done, loads the scene and returns the sequence service, or null
    // if the game runs another kind. The lambda returns a value, so it uses EXPECT: a fatal ASSERT
    // needs a function returning void.
    auto enter = [&](int done) {
        tournament.SetLastFinishedLevel(done);
        GameManager::Sequence = LevelSequenceName::Tournament;
        World().Scenes().Load("GameplayScene");
        World().StepFrames(2);
        EXPECT_TRUE(RunUntilPlayable());
        return dynamic_cast<TournamentLevelSequenceService*>(app->Game()->SequenceService());
    };
    tournament.StartEvent();
    tournament.Join();  // a return: the stage starts where it stands

    TournamentLevelSequenceService* sequence = enter(4);
    ASSERT_NE(sequence, nullptr);
    // Ten stages with four finished leave six, the catalogue indices 4 to 9. Stage i stands at x =
    // 20 * i, so index 4 is at 0 and index 9 at 100.
    ASSERT_EQ(sequence->Levels().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(sequence->Levels()[i]->Settings, &catalogue.GetLevelByIndex(static_cast<int>(4 + i)));
        EXPECT_EQ(sequence->Levels()[i]->GetNode().Position(),
                  glm::vec3(20.0f * static_cast<float>(i), 0, 0));
    }
    EXPECT_EQ(sequence->CurrentLevel, sequence->Levels()[0]);
    EXPECT_EQ(sequence->NextLevel, sequence->Levels()[1]);
    EXPECT_EQ(sequence->LastLevel->Settings, &catalogue.GetLevelByIndex(9));
    ASSERT_NE(sequence->Pedestal, nullptr);
    // The pedestal takes the slot after the last stage: 20 * 6 = 120. Its view position lies 5
    // above it and 50 towards negative z.
    EXPECT_EQ(sequence->Pedestal->GetNode().Position(), glm::vec3(120, 0, 0));
    EXPECT_EQ(sequence->PedestalViewPosition(), glm::vec3(120, 5, -50));
    EXPECT_TRUE(app->Game()->CurrentLevel()->IsStarted());

    Level* next = sequence->NextLevel;
    // The progress is stored before the shift. Five stages then remain at 0 to 80, and the
    // pedestal moves from 120 to 20 * 5 = 100.
    tournament.SetLastFinishedLevel(5);
    sequence->Shift();
    ASSERT_EQ(sequence->Levels().size(), 5u);
    EXPECT_EQ(sequence->CurrentLevel, next);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(sequence->Levels()[i]->GetNode().Position(),
                  glm::vec3(20.0f * static_cast<float>(i), 0, 0));
    EXPECT_EQ(sequence->Pedestal->GetNode().Position(), glm::vec3(100, 0, 0));

    // With nine stages finished one is left, so it is both current and last, there is no next one,
    // and the pedestal stands at 20 * 1 = 20.
    sequence = enter(9);  // the last stage alone
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->Levels().size(), 1u);
    EXPECT_EQ(sequence->NextLevel, nullptr);
    EXPECT_EQ(sequence->LastLevel, sequence->CurrentLevel);
    EXPECT_EQ(sequence->Pedestal->GetNode().Position(), glm::vec3(20, 0, 0));
    EXPECT_EQ(CountRoots("TournamentPedestal"), 0);  // it stands under the game scope, not at the top
}

// Place 0 is no podium place and gets the bronze chest, the same as third place.
TEST(TournamentPedestal, GivesTheChestOfThePlace) {
    Engine::World world;
    Engine::Node& root = world.CreateNode("Scene");
    TournamentPedestal& pedestal = TournamentPedestal::Build(root, "TournamentPedestal");
    EXPECT_EQ(pedestal.GetChestByPlace(1).GetNode().Name(), "GoldenChest");
    EXPECT_EQ(pedestal.GetChestByPlace(2).GetNode().Name(), "SilverChest");
    EXPECT_EQ(pedestal.GetChestByPlace(3).GetNode().Name(), "BronzeChest");
    EXPECT_EQ(pedestal.GetChestByPlace(0).GetNode().Name(), "BronzeChest");
}

// Builds the facade by hand, without an application, and moves the static sequence through its
// values. The two main counters start at different numbers, 7 and 2, so that a read from the wrong
// one shows.
TEST(LevelIndexFacade, ReadsAndWritesTheCounterOfTheActiveSequence) {
    DataStorer data;
    Halvex::Tools::ManualClock clock;
    Halvex::Tools::DateTimeExt time(clock);
    TournamentEventStorer tournament(std::make_shared<TournamentEventSettings>(), time);
    DuelStorer duel(std::make_shared<DuelSettings>());
    LevelIndexFacade index(data, tournament, duel);
    data.SetCurrentBasicLevel(7);
    data.SetCurrentBonusLevel(2);
    GameManager::Sequence = LevelSequenceName::Bonus;
    EXPECT_EQ(index.GetValue(), 2);
    index.SetValue(3);
    EXPECT_EQ(data.CurrentBonusLevel(), 3);
    EXPECT_EQ(data.CurrentBasicLevel(), 7);
    // In a tournament the value lands in the last finished level, and in a duel it lands in the
    // duel's current level.
    GameManager::Sequence = LevelSequenceName::Tournament;
    index.SetValue(4);
    EXPECT_EQ(tournament.LastFinishedLevel(), 4);
    GameManager::Sequence = LevelSequenceName::PvP;
    index.SetValue(5);
    EXPECT_EQ(duel.CurrentLevel(), 5);
    // Returns the static sequence to its default for later tests and shows that the writes made
    // under the other sequences left the basic counter at 7.
    GameManager::Sequence = LevelSequenceName::Default;
    EXPECT_EQ(index.GetValue(), 7);
}

// The catalogue size, the index asked for and the position expected back.
struct MappingCase {
    int Count, Index, Position;
};

// From index 95 on, the expected positions follow (Index + 10) modulo Count: 95 gives 105 mod 95 =
// 10, 179 gives 189 mod 95 = 94, and 180 gives 190 mod 95 = 0. Below 95 they follow a plain
// modulo: 3 in a catalogue of 2 gives 1, and 7 in one of 5 gives 2.
TEST(LevelFactory, IndicesFrom95OnSkipTheFirstTenLevels) {
    for (MappingCase c :
         {MappingCase{95, 94, 94}, MappingCase{95, 95, 10}, MappingCase{95, 179, 94}, MappingCase{95, 180, 0},
          MappingCase{95, 190, 10}, MappingCase{2, 3, 1}, MappingCase{5, 7, 2}}) {
        LevelDatabase::LevelList levels;
        for (int i = 0; i < c.Count; ++i) {
            auto level = std::make_shared<LevelSettings>();
            // The Id repeats the position in the list, so the record found tells which position
            // was chosen.
            level->Id = i;
            levels.push_back(level);
        }
        LevelDatabase catalogue(levels);
        EXPECT_EQ(catalogue.GetLevelByIndex(LevelFactory::MapIndex(c.Index, c.Count)).Id, c.Position)
            << "index " << c.Index << " of " << c.Count;
    }
}

}  // namespace

// The record is written after construction but before Start, so that the stores find it when they
// load. Only the bad index is corrected, from -5 to 0; the 40 coins in the same record survive.
TEST_F(GameApp, AStoredLevelIndexBelowZeroStartsAtTheFirstLevelAndKeepsTheCoins) {
    app->Records().WriteText(DataStorer::StoreKey, R"({"_currentBaseLevel":-5,"_money":40})");
    app->Start();
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(AppScope().Resolve<DataStorer>().CurrentBasicLevel(), 0);
    EXPECT_EQ(AppScope().Resolve<DataStorer>().Money(), 40);
}

TEST(GameAppStorage, AnUnwritableDataFolderIsReportedAtStartAndEverySaveTriesAgain) {
    // A folder nobody may write to; root writes anywhere but in /proc.
    LiftwellTests::TempFolder temp;
    std::filesystem::path folder = temp / "data";
    std::filesystem::create_directories(folder);
    // Permission bits do not hold root back, so a run as root needs a folder that the kernel
    // itself keeps closed.
    if (::geteuid() == 0) {
        folder = "/proc/self/fdinfo";
    } else {
        // Read and execute still let the folder be listed and entered, but no file can be created
        // in it.
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    Analytics::Reset();
    IAPManager::Reset();
    GameApplication::Options options;
    options.DataDir = folder;
    // The capture has to begin before the application is constructed, because the warning is
    // expected during construction.
    Engine::CaptureLog log;
    auto app = std::make_unique<GameApplication>(options);
    ASSERT_TRUE(app->StorageProblem().has_value());
    EXPECT_TRUE(log.Contains("the data folder cannot be written", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("every save tries again", Engine::LogLevel::Warning));

    app->Start();
    // The storage problem must not keep the game from becoming playable.
    ASSERT_TRUE(app->GetWorld().StepUntil([&] { return app->Game() && app->Game()->CurrentLevel(); }, 10));
    auto& saves = AppLoader::_appScopeInstance->Scope().Resolve<StoredRecords>();
    // Drops the messages logged so far, so that the count below covers just the two saves that
    // follow.
    log.Clear();
    EXPECT_FALSE(saves.SaveAll());
    EXPECT_FALSE(saves.SaveAll());
    EXPECT_EQ(log.Count("cannot save"), 2) << "a failed save must not stop the next one from trying";
    if (::geteuid() != 0) {
        // Only the folder made by this test can be opened again. The third save then succeeds in
        // the same run, without a restart.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        EXPECT_TRUE(saves.SaveAll());
        EXPECT_TRUE(std::filesystem::exists(folder / "records.dat"));
    }
    app.reset();
    Analytics::Reset();
    IAPManager::Reset();
}

// Three layers meet here: the switches in publisher.json, the overrides given in the options, and
// the check of the override names.
TEST(GameAppPublisher, OverridesApplyOverTheDataFoldersSwitchesAndABadOneIsRefused) {
    LiftwellTests::TempFolder temp;
    // The file must exist before the application is constructed, since the settings are examined
    // without ever calling Start.
    LiftwellTests::WriteBytes(temp.Path() / "publisher.json",
                              R"({"RewardedReady": false, "InterstitialSeconds": 4})");
    GameApplication::Options options;
    options.DataDir = temp.Path();
    options.PublisherOverrides = {"RewardedReady=true", "PurchaseOutcome=Cancelled"};
    {
        GameApplication app(options);
        auto& settings = app.Publisher().Settings();
        EXPECT_TRUE(settings.RewardedReady) << "the override wins over the file";
        EXPECT_EQ(settings.PurchaseOutcome, Halvex::Publisher::PurchaseResult::Cancelled);
        EXPECT_DOUBLE_EQ(settings.InterstitialSeconds, 4)
            << "what no override names stays as the file has it";
    }
    // The name matches no switch, so the constructor itself throws and FAIL is never reached. An
    // exception of another type would escape the handler and fail the test too.
    options.PublisherOverrides = {"RewardedSoon=true"};
    try {
        GameApplication app(options);
        FAIL() << "an unknown switch must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("publisher switch \"RewardedSoon\" is unknown"),
                  std::string::npos)
            << e.what();
    }
}
