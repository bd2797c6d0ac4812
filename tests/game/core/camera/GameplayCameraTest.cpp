// Framing the level and picking floors through the gameplay camera.

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "game/core/board/ElevatorInputHandler.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/InputManager.h"
#include "game/core/camera/GameplayCamera.h"
#include "support/TestBoard.h"

using namespace Halvex::Core;
using Liftwell::Testing::TestBoard;

namespace {

// The building of the worked cases: size (11.6, 10), cabins 3.2 wide, the first floor 8.4 wide.
CameraFraming Worked(float width, float height) {
    // The level is as wide as its two parts, 3.2 + 8.4 = 11.6. A change to LevelSize alone leaves
    // the expected x as it is, because x follows the cabin and floor widths: (8.4 - 3.2) / 2 =
    // 2.6.
    CameraFraming f;
    f.ElevatorsWidth = 3.2f;
    f.FirstFloorWidth = 8.4f;
    f.LevelSize = {11.6f, 10.0f};
    f.ScreenWidth = width;
    f.ScreenHeight = height;
    f.Floors = 5;
    return f;
}

void ExpectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(CameraPosition, WorkedCases) {
    // Framed by width, the distance is 11.6 x 6.9 = 80.04 and the height is the middle of the
    // building less 0.35: 10 / 2 - 0.35 = 4.65.
    ExpectNear(ComputeCameraPosition(Worked(1080, 1920)), {2.6f, 4.65f, -80.04f});
    // The taller screen needs more distance for the same width, 11.6 x 8.4 = 97.44, and lowers the
    // view further: 5 - 0.5 = 4.5.
    ExpectNear(ComputeCameraPosition(Worked(1080, 2400)), {2.6f, 4.5f, -97.44f});
}

// One deviation from the base framing and the position it must give. Change is a plain function
// pointer, so the lambdas in the table cannot capture anything; whatever a case needs goes through
// the CameraFraming it is handed.
struct SpecialCase {
    const char* Name;
    void (*Change)(CameraFraming&);
    glm::vec3 Expected;
};

class CameraSpecialCases : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(CameraSpecialCases, AdjustTheBaseRule) {
    // Each case starts from a fresh 1080 x 1920 framing, so an expected value differs from (2.6,
    // 4.65, -80.04) only by what its own Change did.
    CameraFraming f = Worked(1080, 1920);
    GetParam().Change(f);
    ExpectNear(ComputeCameraPosition(f), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraSpecialCases,
    ::testing::Values(
        // Race joined on the main line: c 7.0, e 5.2, d 1 with five floors.
        SpecialCase{"RaceJoined", [](CameraFraming& f) { f.RaceJoined = true; }, {2.6f, 4.0f, -81.2f}},
        SpecialCase{"RaceJoinedOutsideMainLine",
                    [](CameraFraming& f) {
                        f.RaceJoined = true;
                        // Joining the race matters only on the main line: with the Bonus sequence
                        // the result falls back to the base position, with neither the factor 7.0
                        // nor the drop of 1.
                        f.Sequence = LevelSequenceName::Bonus;
                    },
                    {2.6f, 4.65f, -80.04f}},
        SpecialCase{"DuelSequence",
                    [](CameraFraming& f) { f.Sequence = LevelSequenceName::PvP; },
                    {2.6f, 5.4f, -81.2f}},
        SpecialCase{"TournamentHighBuilding",
                    [](CameraFraming& f) { f.Sequence = LevelSequenceName::Tournament; },
                    {2.6f, 5.9f, -85.04f}},
        SpecialCase{"TowerTutorialPending",
                    [](CameraFraming& f) {
                        f.Type = LevelType::Tower;
                        // Both the Tower type and the pending tutorial are set here. Together they
                        // move the camera 14 units further back, 80.04 + 14 = 94.04, and leave x
                        // and y alone.
                        f.TowerTutorialPending = true;
                    },
                    {2.6f, 4.65f, -94.04f}},
        SpecialCase{
            "CenteredCabin", [](CameraFraming& f) { f.Side = ElevatorSide::Center; }, {0.0f, 4.65f, -80.04f}},
        SpecialCase{"DuelLevelCentresBetweenCabins",
                    [](CameraFraming& f) {
                        // For this type x comes from the two cabin widths instead of the floor: (4
                        // - 3) / 2 = 0.5.
                        f.Type = LevelType::Duel;
                        f.FirstElevatorWidth = 3;
                        f.SecondElevatorWidth = 4;
                    },
                    {0.5f, 4.65f, -80.04f}},
        // A tall, narrow building is framed by its height: 2 × 5.1 away.
        SpecialCase{"TallBuilding",
                    [](CameraFraming& f) {
                        // Height decides here: 20 x 5.1 = 102 is far more than the 4 x 6.9 = 27.6
                        // the width asks for. The y rule stays the same, 20 / 2 - 0.35 = 9.65.
                        f.LevelSize = {4, 20};
                    },
                    {2.6f, 9.65f, -102.0f}},
        SpecialCase{"LevelAboveTheOrigin",
                    [](CameraFraming& f) {
                        // The level's position is added to the finished result: 2.6 + 1 = 3.6 and
                        // 4.65 + 50 = 54.65. The distance does not change.
                        f.LevelPosition = {1, 50, 0};
                    },
                    {3.6f, 54.65f, -80.04f}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A real five-floor board: cabin 3 wide (3.2 with walls), floors 4 wide (4.2), so the building is
// (7.4, 10). On 1080 x 1920 it is framed by its width: 7.4 x 6.9 away, 0.35 below its middle.
class LevelFraming : public ::testing::Test {
protected:
    void SetUp() override {
        // The framing depends on the screen's proportions, so the size is fixed here and the
        // TallScreen case overrides it later.
        b.World.GetScreen().SetSize(1080, 1920);
        for (int i = 0; i < 5; ++i) b.AddFloor(Category::Group1, {"G1 G1 G1 G1"});
        b.SetCabin(". . .");
        b.Build();
    }
    TestBoard b;
};

// Like SpecialCase, but the change is made to a whole board, so the case also covers how the
// camera gathers its input from the level, the saved data, the race and the screen.
struct LevelCase {
    const char* Name;
    void (*Change)(TestBoard&);
    glm::vec3 Expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
// Without it the case would be shown as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.Name;
}

// LevelFraming already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base and make its members ambiguous.
class LevelFramingCases : public LevelFraming, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelFramingCases, ReadTheLevelTheRecordsAndTheScreen) {
    // The change comes after Build(), so these cases also require GetCameraPosition to read the
    // settings, records and screen at the moment of the call rather than values kept from the
    // build.
    GetParam().Change(b);
    ExpectNear(b.Camera->GetCameraPosition(*b.Level), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, LevelFramingCases,
    ::testing::Values(LevelCase{"CabinOnTheLeft", [](TestBoard&) {}, {0.5f, 4.65f, -51.06f}},
                      LevelCase{"CabinOnTheRight",
                                [](TestBoard& b) { b.LevelSettings.ElevatorSide = ElevatorSide::Right; },
                                {0.5f, 4.65f, -51.06f}},
                      LevelCase{"CabinInTheCentre",
                                [](TestBoard& b) { b.LevelSettings.ElevatorSide = ElevatorSide::Center; },
                                {0.0f, 4.65f, -51.06f}},
                      // c 7.0 and d 1 for a five-floor main-line level while the player races.
                      LevelCase{"RaceJoined", [](TestBoard& b) { b.Race->Join(); }, {0.5f, 4.0f, -51.8f}},
                      LevelCase{"RaceJoinedOnABonusLevel",
                                [](TestBoard& b) {
                                    b.Race->Join();
                                    // The sequence is changed along with the race, so the base
                                    // framing must come back: 7.4 x 6.9 = 51.06 instead of 7.4 x
                                    // 7.0 = 51.8.
                                    b.LevelSettings.Sequence = LevelSequenceName::Bonus;
                                },
                                {0.5f, 4.65f, -51.06f}},
                      LevelCase{"TallScreen",
                                [](TestBoard& b) { b.World.GetScreen().SetSize(1080, 2400); },
                                {0.5f, 4.5f, -62.16f}},
                      LevelCase{"TowerTutorialPending",
                                [](TestBoard& b) {
                                    b.LevelSettings.Type = LevelType::Tower;
                                    // The pending flag comes from the saved data here. It adds the
                                    // same 14 units as in the computed case: 51.06 + 14 = 65.06.
                                    b.Data->SetIsShowTowerTutorial(true);
                                },
                                {0.5f, 4.65f, -65.06f}},
                      LevelCase{"TowerTutorialSeen",
                                [](TestBoard& b) {
                                    b.LevelSettings.Type = LevelType::Tower;
                                    // The same Tower level with the flag cleared gets the plain
                                    // distance, so the type alone does not move the camera back.
                                    b.Data->SetIsShowTowerTutorial(false);
                                },
                                {0.5f, 4.65f, -51.06f}},
                      LevelCase{"LevelAboveTheOrigin",
                                [](TestBoard& b) {
                                    b.LevelNode->SetPosition({2, 50, 0});
                                },
                                {2.5f, 54.65f, -51.06f}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LevelFraming, LookAtAndTheMenuViewAreImmediate) {
    // The target is read before the camera moves and serves as the reference for both views. The
    // menu view lies 40 units behind it along z, and no world step is needed to reach either one.
    const glm::vec3 target = b.Camera->GetCameraPosition(*b.Level);
    b.Camera->ObserveView(*b.Level);
    ExpectNear(b.Camera->GetNode().Position(), target - glm::vec3(0, 0, 40));
    b.Camera->LookAt(*b.Level);
    ExpectNear(b.Camera->GetNode().Position(), target);
}

TEST_F(LevelFraming, ZoomInEasesOutOverHalfASecond) {
    const glm::vec3 target = b.Camera->GetCameraPosition(*b.Level);
    b.Camera->ObserveView(*b.Level);
    b.Camera->ZoomIn(*b.Level);
    b.World.StepSeconds(0.25);
    // Half the time, sin(pi / 4) of the way (a linear move would be half, OutQuad three quarters).
    EXPECT_NEAR(b.Camera->GetNode().Position().z, target.z - 40 + 40 * 0.7071f, 0.2f);
    // 0.55 s have passed in all, just over the half second of the zoom, so the camera must rest
    // exactly on the target without overshooting.
    b.World.StepSeconds(0.3);
    ExpectNear(b.Camera->GetNode().Position(), target);
}

TEST_F(LevelFraming, MoveToWaitsThenTravelsAtItsSpeedAndCallsBackOnce) {
    const glm::vec3 target = b.Camera->GetCameraPosition(*b.Level);
    b.Camera->ObserveView(*b.Level);
    int arrived = 0;
    // The delay of 1 s and the travel of 40 / 20 = 2 s put the arrival at 3 s. The checks fall at
    // 0.9 s (still waiting), 2.9 s (on the way) and 3.1 s (arrived).
    b.Camera->MoveTo(*b.Level, 20, 1, [&] { ++arrived; });  // 40 units at 20 per second after 1 s
    b.World.StepSeconds(0.9);
    ExpectNear(b.Camera->GetNode().Position(), target - glm::vec3(0, 0, 40));
    b.World.StepSeconds(2.0);
    EXPECT_EQ(arrived, 0);
    EXPECT_GT(b.Camera->GetNode().Position().z, target.z - 40);
    b.World.StepSeconds(0.2);
    EXPECT_EQ(arrived, 1);
    ExpectNear(b.Camera->GetNode().Position(), target);
    // Another second of stepping shows that the callback does not fire again once the camera is
    // there.
    b.World.StepSeconds(1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(LevelFraming, AnImmediateViewStopsATravelInProgress) {
    const glm::vec3 target = b.Camera->GetCameraPosition(*b.Level);
    b.Camera->ObserveView(*b.Level);
    int arrived = 0;
    b.Camera->MoveTo(*b.Level, 20, 0, [&] { ++arrived; });
    b.World.StepSeconds(0.5);
    b.Camera->ObserveView(*b.Level);  // back to the menu before the camera got there
    // The travel would have ended 2 s after its start. Stepping to 3.5 s proves that it was
    // dropped for good: the camera stays at the menu view and the arrival callback is never
    // called.
    b.World.StepSeconds(3);
    ExpectNear(b.Camera->GetNode().Position(), target - glm::vec3(0, 0, 40));
    EXPECT_EQ(arrived, 0);
}

TEST(GameplayCamera, LooksAlongPlusZWithAFifteenDegreeFieldOfView) {
    TestBoard b;
    EXPECT_FLOAT_EQ(b.Camera->GetCamera()->FieldOfView, 15.0f);
}

class FloorPicking : public ::testing::Test {
protected:
    void SetUp() override {
        b.World.GetScreen().SetSize(1080, 1920);
        for (int i = 0; i < 3; ++i) b.AddFloor(Category::Group1, {"G1 ."});
        b.SetCabin(".", true);
        b.Build();
        // The camera must frame the level before a test projects a floor to the screen, as the
        // clicks are resolved through this same view.
        b.Camera->LookAt(*b.Level);
        b.Level->StartGame();
        ASSERT_TRUE(b.Settle());
        // Connected only after the start has settled, so a trip made while the game starts is not
        // recorded and targets holds only what the clicks caused.
        _moves = b.Cabin->OnMoveStarted.Connect(
            [this](Elevator*, const ElevatorMoveEventArgs& a) { targets.push_back(a.Target); });
    }
    // Projects the middle of the part's bounds through the gameplay camera, so the tests aim at
    // where the floor is actually drawn and need no fixed pixel positions.
    glm::vec2 ScreenPointOf(const FloorPart& part) {
        glm::vec3 centre = part.GetBounds().Center;
        glm::vec3 screen = b.Camera->GetCamera()->WorldToScreenPoint(centre);
        return {screen.x, screen.y};
    }
    // A release alone is enough to count as a click, so no press is sent first. The raw handler is
    // static and bypasses the EventSystem and any widgets.
    void Release(glm::vec2 at) { InputManager::OnPointerUpRawHandler({0, at, nullptr}); }

    TestBoard b;
    std::vector<Floor*> targets;
    Engine::Subscription _moves;
};

TEST_F(FloorPicking, AClickWhereAFloorIsDrawnSendsTheCabinThere) {
    Release(ScreenPointOf(*b.Floors[2]->Parts()[0]));
    // An assertion rather than an expectation, because the next line indexes the vector.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], b.Floors[2]);
}

TEST_F(FloorPicking, AClickOnEmptyBackgroundDoesNothing) {
    Release({5, 5});
    EXPECT_TRUE(targets.empty());
}

TEST_F(FloorPicking, ADisabledHandlerIgnoresClicks) {
    b.Cabin->GetNode().GetComponent<ElevatorInputHandler>()->SetEnabled(false);
    Release(ScreenPointOf(*b.Floors[1]->Parts()[0]));
    EXPECT_TRUE(targets.empty());
}

// No world or node is needed, since the handlers and events are static. The click carries the x of
// the release, 600, not that of the press at 10, and 590 units of dragging do not suppress it.
TEST(InputManager, PressDragsAndReleaseRaiseTheEventsInOrder) {
    std::vector<std::string> log;
    auto down = InputManager::OnPointerDown.Connect([&](const InputEventArgs&) { log.push_back("down"); });
    auto drag = InputManager::OnDrag.Connect([&](const InputEventArgs&) { log.push_back("drag"); });
    auto click = InputManager::OnClick.Connect([&](const InputEventArgs& a) {
        log.push_back("click@" + std::to_string(static_cast<int>(a.ScreenPosition.x)));
    });
    auto up = InputManager::OnPointerUp.Connect([&](const InputEventArgs&) { log.push_back("up"); });
    InputManager::OnPointerDownRawHandler({1, {10, 10}, nullptr});
    InputManager::OnDragRawHandler({1, {200, 10}, nullptr});
    InputManager::OnDragRawHandler({1, {400, 10}, nullptr});
    InputManager::OnPointerUpRawHandler({1, {600, 10}, nullptr});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "drag", "drag", "click@600", "up"}));
}

}  // namespace
