// The duel on a shared building: its template, the verdict, the credit of a floor, the move count,
// and the computer opponent's tick and choice. Boards are written as rows ("G3 . G1"), built with
// the game's own builder on a stage.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/Floor.h"
#include "game/core/board/SimpleElevator.h"
#include "game/events/AIEnemy.h"
#include "game/events/DuelLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"

using namespace Halvex::Core;
using State = AIEnemy::AIState;

namespace {

struct FloorRow {
    Category Kind;
    std::string Places;
};

std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

Category Group(int n) {
    return static_cast<Category>(n - 1);
}

// A duel template: the floors in the middle, the player's cabin on the left and the opponent's on
// the right. `cabins` rows give the cabins in order; `aiMarks` says which carry the opponent.
LevelSettings MakeLevel(const std::vector<FloorRow>& floors, const std::vector<std::string>& cabins,
                        const std::vector<bool>& aiMarks, LevelType type = LevelType::Duel) {
    LevelSettings s;
    s.Name = "duel-test";
    s.Type = type;
    s.Sequence = LevelSequenceName::PvP;
    s.Floors = static_cast<int>(floors.size());
    s.MaxSteps = 3;
    LevelTemplate& t = s.Prefab;
    auto occupant = [&t](const std::string& token) -> std::optional<int> {
        if (token == ".") return std::nullopt;
        LevelTemplate::CharacterEntry c;
        c.Category = Group(std::stoi(token.substr(1)));
        t.Characters.push_back(c);
        return static_cast<int>(t.Characters.size()) - 1;
    };
    float width = 0;
    for (size_t f = 0; f < floors.size(); ++f) {
        LevelTemplate::FloorEntry floor;
        floor.Category = floors[f].Kind;
        floor.Position = {0, 2.0f * static_cast<float>(f), 0};
        LevelTemplate::PartEntry part;
        part.Location = PartLocation::Right;
        const auto tokens = Tokens(floors[f].Places);
        part.Width = width = static_cast<float>(tokens.size());
        for (size_t i = 0; i < tokens.size(); ++i)
            part.Places.push_back(
                {{static_cast<float>(i) - (part.Width - 1) / 2, 0, 0}, occupant(tokens[i])});
        floor.Parts.push_back(std::move(part));
        t.Floors.push_back(std::move(floor));
    }
    for (size_t e = 0; e < cabins.size(); ++e) {
        LevelTemplate::ElevatorEntry cabin;
        const auto tokens = Tokens(cabins[e]);
        cabin.Width = static_cast<float>(tokens.size());
        const float x = width / 2 + 0.3f + cabin.Width / 2;
        cabin.Side = e == 0 ? ElevatorSide::Left : ElevatorSide::Right;
        cabin.Position = {e == 0 ? -x : x, 0, 0};
        cabin.Ai = aiMarks.at(e);
        for (size_t i = 0; i < tokens.size(); ++i)
            cabin.Places.push_back(
                {{static_cast<float>(i) - (cabin.Width - 1) / 2, 0, 0}, false, occupant(tokens[i])});
        t.Elevators.push_back(std::move(cabin));
    }
    return s;
}

LevelSettings MakeDuel(const std::vector<FloorRow>& floors, const std::string& player,
                       const std::string& opponent) {
    return MakeLevel(floors, {player, opponent}, {false, true});
}

// Floor 0 of Group12 is full from the start (completed there, credited to nobody); floor i of
// Group i lacks one character, which one of the cabins carries.
std::vector<FloorRow> OneMissingEach(int floors) {
    std::vector<FloorRow> rows{{Group(12), "G12 G12"}};
    for (int i = 1; i <= floors; ++i) rows.push_back({Group(i), "G" + std::to_string(i) + " ."});
    return rows;
}

class Duel : public ::testing::Test {
protected:
    explicit Duel(uint64_t seed = 1) : stage(AppContent::Load(ContentLoader::DefaultContentDir()), seed) {}

    DuelLevel& Build(LevelSettings s) {
        settings = std::make_unique<LevelSettings>(std::move(s));
        auto* duel = dynamic_cast<DuelLevel*>(&stage.Build(*settings));
        EXPECT_NE(duel, nullptr);
        level = duel;
        runner = std::make_unique<ScenarioRunner>(World(), *level);
        subs.push_back(level->OnLevelCompleted.Connect([this](Level*) { ++completed; }));
        subs.push_back(level->OnLevelFailed.Connect([this](Level*) { ++failed; }));
        subs.push_back(Opponent().OnMoveStarted.Connect(
            [this](Elevator*, const ElevatorMoveEventArgs&) { ++opponentMoves; }));
        return *duel;
    }
    Engine::World& World() { return stage.GetWorld(); }
    SimpleElevator& Player() { return *level->PlayerElevator(); }
    SimpleElevator& Opponent() { return *level->OpponentElevator(); }
    AIEnemy& Ai() { return *level->Opponent(); }
    bool Decided() const { return completed + failed > 0; }
    // Both cabins idle: not moving, not locked, no first trip pending.
    bool BothIdle() {
        for (SimpleElevator* e : {&Player(), &Opponent()})
            if (e->IsMoving() || e->IsLock() || e->IsFirstMovePending()) return false;
        return true;
    }
    int CompletedFloors() const {
        int n = 0;
        for (const Floor* f : level->Floors) n += f->IsCompleted();
        return n;
    }

    LevelStage stage;
    std::unique_ptr<LevelSettings> settings;
    DuelLevel* level = nullptr;
    std::unique_ptr<ScenarioRunner> runner;
    std::vector<Engine::Subscription> subs;
    int completed = 0, failed = 0, opponentMoves = 0;
};

// ---- The template ---------------------------------------------------------------------------

TEST_F(Duel, TheOpponentDrivesTheSecondCabinAndTapsReachOnlyTheFirst) {
    DuelLevel& duel = Build(MakeDuel(OneMissingEach(2), "G1 .", "G2 ."));
    ASSERT_EQ(duel.Elevators.size(), 2u);
    EXPECT_EQ(&Player(), duel.Elevators[0]);
    EXPECT_EQ(&Opponent(), duel.Elevators[1]);
    EXPECT_EQ(Ai().Elevator(), &Opponent());
    EXPECT_NE(Player().GetNode().GetComponent<ElevatorInputHandler>(), nullptr);
    EXPECT_EQ(Player().GetNode().GetComponent<AIEnemy>(), nullptr);
    EXPECT_EQ(Opponent().GetNode().GetComponent<ElevatorInputHandler>(), nullptr);
    // Both serve the one floor list, so a floor's credit is shared.
    EXPECT_EQ(Player().Floors(), duel.Floors);
    EXPECT_EQ(Opponent().Floors(), duel.Floors);
    EXPECT_EQ(Ai().Floors(), duel.Floors);
}

TEST_F(Duel, TemplatesThatAreNotADuelOfTwoCabinsAreRefused) {
    const auto floors = OneMissingEach(1);
    struct Case {
        const char* why;
        LevelSettings level;
        const char* says;
    } cases[] = {
        {"one cabin", MakeLevel(floors, {"G1 ."}, {false}), "exactly two elevators"},
        {"three cabins", MakeLevel(floors, {"G1", ".", "."}, {false, true, false}), "exactly two elevators"},
        {"the player's cabin marked", MakeLevel(floors, {"G1", "."}, {true, true}), "elevator 0 of a duel"},
        {"no cabin marked", MakeLevel(floors, {"G1", "."}, {false, false}), "mark it \"ai\""},
        {"a plain level with a marked cabin",
         MakeLevel(floors, {"G1", "."}, {false, true}, LevelType::Simple), "only a level of type Duel"},
    };
    for (auto& c : cases) {
        try {
            stage.Build(c.level);
            ADD_FAILURE() << c.why << ": built";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.why << ": " << e.what();
        }
    }
}

// ---- The verdict ----------------------------------------------------------------------------

TEST_F(Duel, MoreCreditedFloorsWinAndATieIsTheOpponents) {
    struct Case {
        int player, opponent;
        bool won;
    } cases[] = {{4, 3, true}, {3, 3, false}, {2, 3, false}, {3, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "P = " << c.player << ", A = " << c.opponent);
        completed = failed = opponentMoves = 0;
        subs.clear();
        std::string mine, theirs;
        for (int i = 1; i <= c.player; ++i) mine += "G" + std::to_string(i) + " ";
        for (int i = c.player + 1; i <= c.player + c.opponent; ++i) theirs += "G" + std::to_string(i) + " ";
        Build(MakeDuel(OneMissingEach(c.player + c.opponent), mine + ".", theirs + "."));
        ASSERT_TRUE(runner->Start());
        for (int floor = 1; floor <= c.player; ++floor) ASSERT_TRUE(runner->Tap(floor));
        ASSERT_TRUE(runner->PlayOut(nullptr, 120));

        EXPECT_EQ(completed, c.won ? 1 : 0);
        EXPECT_EQ(failed, c.won ? 0 : 1);
        EXPECT_EQ(level->PlayerSortedFloors(), c.player);
        EXPECT_EQ(level->OpponentSortedFloors(), c.opponent);
        EXPECT_EQ(CompletedFloors(), 1 + c.player + c.opponent);  // floor 0 counted for nobody
        EXPECT_TRUE(level->IsCompleted());
        EXPECT_FALSE(Ai().IsRunning());
        // A duel spends no moves: more trips than MaxSteps, and Steps never moved.
        EXPECT_EQ(level->Steps(), settings->MaxSteps);

        // Once decided, neither cabin plays on and no second verdict comes.
        const int moves = opponentMoves;
        Player().MoveTo(level->Floors[0]);
        Opponent().MoveTo(level->Floors[0]);
        World().StepSeconds(10);
        EXPECT_EQ(completed + failed, 1);
        EXPECT_EQ(opponentMoves, moves);
    }
}

// Both cabins carry the floor's last character and arrive in the same frame: the first arrival
// fills the floor and takes the credit; the second finds it full but not yet completed, and gets
// nothing.
TEST_F(Duel, AFloorIsCreditedToTheFirstCabinThatFindsItSorted) {
    for (bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst ? "player first" : "opponent first");
        completed = failed = 0;
        subs.clear();
        Build(MakeDuel({{Group(2), "G2 G2"}, {Group(1), "G1 ."}}, "G1", "G1"));
        level->StartGame(level->Floors[0]);  // the base start: both cabins, the opponent idle
        ASSERT_TRUE(World().StepUntil([&] { return BothIdle(); }, 10));
        ASSERT_FALSE(Ai().IsRunning());
        Floor* target = level->Floors[1];
        if (playerFirst) {
            Player().MoveTo(target);
            Opponent().MoveTo(target);
        } else {
            Opponent().MoveTo(target);
            Player().MoveTo(target);
        }
        ASSERT_TRUE(World().StepUntil([&] { return Decided(); }, 10));
        EXPECT_EQ(level->PlayerSortedFloors(), playerFirst ? 1 : 0);
        EXPECT_EQ(level->OpponentSortedFloors(), playerFirst ? 0 : 1);
        EXPECT_TRUE(target->TakenIntoAccount());
        EXPECT_EQ(completed, playerFirst ? 1 : 0);
        EXPECT_EQ(failed, playerFirst ? 0 : 1);
    }
}

TEST_F(Duel, OnlyThePlayersRealMovesAreCounted) {
    Build(MakeDuel(OneMissingEach(3), "G1 G2 .", "G3 ."));
    ASSERT_TRUE(runner->Start());
    EXPECT_EQ(level->IndependentStepsCounter(), 0);  // the start's trip in place
    ASSERT_TRUE(runner->Tap(1));
    ASSERT_TRUE(runner->Tap(1));  // to the floor it stands at
    EXPECT_EQ(level->IndependentStepsCounter(), 1);
    ASSERT_TRUE(runner->Tap(2));
    ASSERT_TRUE(runner->PlayOut(nullptr, 60));
    EXPECT_GT(opponentMoves, 0);
    EXPECT_EQ(level->IndependentStepsCounter(), 2);
    EXPECT_EQ(level->Steps(), settings->MaxSteps);

    level->Revive();  // no screen offers it; the counters still take its values
    EXPECT_EQ(level->Steps(), 5);
    EXPECT_EQ(level->Playtime(), 15);
    level->PausePlaytimeTimer(true);  // no clock: nothing to pause, nothing breaks
}

// ---- The opponent ---------------------------------------------------------------------------

TEST_F(Duel, TheOpponentWaitsDecidesAndMovesOnTheSecondTick) {
    Build(MakeDuel(OneMissingEach(2), "G1 .", "G2 ."));
    const double start = World().GetTime().GameTime;
    level->StartGame();
    EXPECT_EQ(Ai().State(), State::Wait);
    EXPECT_TRUE(Ai().IsRunning());
    auto since = [&] { return World().GetTime().GameTime - start; };

    ASSERT_TRUE(World().StepUntil([&] { return Ai().State() == State::DecisionMaking; }, 3));
    EXPECT_NEAR(since(), 1.0, 0.05);
    const int before = opponentMoves;  // the start's own trip in place
    ASSERT_TRUE(World().StepUntil([&] { return Ai().State() == State::Move; }, 3));
    EXPECT_NEAR(since(), 2.0, 0.05);
    EXPECT_EQ(opponentMoves, before + 1);
    EXPECT_EQ(Opponent().Floors()[static_cast<size_t>(Opponent().CurrentFloorIndex())]->GetCategory(),
              Group(2));

    // Back to Wait when the move completes; the next decision comes one to two seconds later.
    ASSERT_TRUE(World().StepUntil([&] { return Ai().State() == State::Wait; }, 10));
    const double completedAt = since();
    ASSERT_TRUE(World().StepUntil([&] { return Ai().State() == State::Move; }, 3));
    EXPECT_GT(since() - completedAt, 1.0 - 0.05);
    EXPECT_LE(since() - completedAt, 2.0 + 0.05);
}

TEST_F(Duel, WithoutFocusTheOpponentStandsStillAndThenGoesOnFromItsState) {
    Build(MakeDuel(OneMissingEach(2), "G1 .", "G2 ."));
    level->StartGame();
    ASSERT_TRUE(World().StepUntil([&] { return Ai().State() == State::DecisionMaking; }, 3));
    const int moves = opponentMoves;
    World().SendApplicationFocus(false);
    EXPECT_FALSE(Ai().HasFocus());
    World().StepSeconds(5);
    EXPECT_EQ(Ai().State(), State::DecisionMaking);
    EXPECT_EQ(opponentMoves, moves);
    World().SendApplicationFocus(true);
    ASSERT_TRUE(World().StepUntil([&] { return Ai().State() == State::Move; }, 1.1));
    EXPECT_EQ(opponentMoves, moves + 1);

    Ai().Stop();
    EXPECT_FALSE(Ai().IsRunning());
    World().StepSeconds(6);
    EXPECT_EQ(opponentMoves, moves + 1);
}

TEST_F(Duel, TheOpponentGoesToTheFloorOfItsFirstRider) {
    // Floors of Group3, Group1 and Group2 from the bottom: the first floor of a category is not
    // always floor 0.
    const std::vector<FloorRow> floors{{Group(3), "G3 ."}, {Group(1), "G1 ."}, {Group(2), "G2 ."}};
    struct Case {
        const char* cabin;
        int floor;
    } cases[] = {
        {". G2 G1", 2},   // places in the cabin's order: the second place's rider decides
        {"G1 G2 G3", 1},  // a full cabin: its first place
        {"G9 G1 .", 0},   // a category no floor has: floor 0
        {". . G3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cabin);
        subs.clear();
        Build(MakeDuel(floors, ".", c.cabin));
        Engine::Random random(7);
        EXPECT_EQ(AIEnemy::ChooseFloor(Opponent(), level->Floors, random), level->Floors[size_t(c.floor)]);
    }
}

TEST_F(Duel, AnEmptyCabinGoesToAnyFloorAtRandomItsOwnIncluded) {
    Build(MakeDuel({{Group(1), "G1 G1"}, {Group(2), "G2 G2"}, {Group(3), "G3 G3"}}, ".", ". ."));
    Engine::Random random(3);
    std::vector<int> hits(3, 0);
    for (int i = 0; i < 300; ++i) {
        Floor* f = AIEnemy::ChooseFloor(Opponent(), level->Floors, random);
        auto it = std::find(level->Floors.begin(), level->Floors.end(), f);
        ASSERT_NE(it, level->Floors.end());
        hits[size_t(it - level->Floors.begin())] += 1;
    }
    for (int h : hits) EXPECT_GT(h, 60);  // each about 100
    EXPECT_EQ(AIEnemy::ChooseFloor(Opponent(), {}, random), nullptr);
}

}  // namespace
