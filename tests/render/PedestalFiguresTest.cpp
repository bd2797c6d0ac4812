// The tournament's pedestal, without GL: three steps with their numbers and a chest each, the
// chest of the place opening on "Open" (its clasp gone, coins inside), and the winner's figure
// standing on the step of the place reached once the finish is shown.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/events/TournamentPedestal.h"
#include "render/SceneCollector.h"
#include "render/SceneStyle.h"

namespace {

using namespace Liftwell::Render;
using Halvex::Core::TournamentPedestal;

struct PedestalScene {
    Engine::World world;
    Engine::Camera* camera = nullptr;
    TournamentPedestal* pedestal = nullptr;
    SceneStyle style;
    SceneCollector collector{nullptr, style};
    DrawList list;

    PedestalScene() {
        world.GetScreen().SetSize(540, 960);
        Engine::Node& scene = world.CreateNode("Scene");
        pedestal = &TournamentPedestal::Build(scene, "TournamentPedestal");
        Engine::Node& cameraNode = world.CreateNode("Camera");
        cameraNode.SetPosition({0, 5, -50});
        camera = &cameraNode.AddComponent<Engine::Camera>();
        camera->FieldOfView = 15;
        world.StepFrames(1);
    }
    const DrawList& Collect() {
        collector.Collect(world, *camera, list);
        return list;
    }
    size_t Count(char32_t glyph) {
        return static_cast<size_t>(
            std::count_if(list.Symbols.begin(), list.Symbols.end(),
                          [&](const SymbolInstance& s) { return s.Codepoint == glyph; }));
    }
    size_t SolidsOf(const glm::vec3& colour) {
        size_t n = 0;
        for (const auto& solids : list.Solids)
            n += static_cast<size_t>(std::count_if(solids.begin(), solids.end(), [&](const SolidInstance& s) {
                return glm::vec3(s.Colour) == colour;
            }));
        return n;
    }
};

TEST(PedestalFigures, ThreeNumberedStepsEachWithAChestOfItsMetal) {
    PedestalScene s;
    s.Collect();
    for (char32_t number : {U'1', U'2', U'3'}) EXPECT_EQ(s.Count(number), 1u) << static_cast<char>(number);
    EXPECT_EQ(s.Count(0xF091), 1u);  // the trophy on the plinth
    // Each metal: its step and the step's chest (body and lid at least).
    for (const glm::vec3& metal : {s.style.Pedestal.Gold, s.style.Pedestal.Silver, s.style.Pedestal.Bronze})
        EXPECT_GE(s.SolidsOf(metal), 2u);
    // The first place stands highest, the third lowest.
    const float first = s.pedestal->GetChestByPlace(1).GetNode().Position().y;
    const float second = s.pedestal->GetChestByPlace(2).GetNode().Position().y;
    const float third = s.pedestal->GetChestByPlace(3).GetNode().Position().y;
    EXPECT_GT(first, second);
    EXPECT_GT(second, third);
}

TEST(PedestalFigures, TheOpenedChestShowsItsCoinsAndTheWinnerStandsOnThePlace) {
    PedestalScene s;
    s.Collect();
    const size_t coinsBefore = s.SolidsOf(s.style.Pedestal.Coins);
    const size_t solidsBefore = s.list.SolidCount();
    EXPECT_EQ(coinsBefore, 0u);

    s.pedestal->SetWinnerPlace(2);
    Engine::Animator& silver = s.pedestal->GetChestByPlace(2);
    silver.SetTrigger("Shake");
    s.world.StepSeconds(0.5);
    silver.SetTrigger("Open");
    s.world.StepSeconds(0.5);
    s.Collect();
    EXPECT_EQ(s.SolidsOf(s.style.Pedestal.Coins), 3u);
    ASSERT_NE(s.pedestal->Winner(), nullptr);
    const glm::vec3 winner = s.pedestal->Winner()->LocalPosition();
    const glm::vec3 chest = silver.GetNode().LocalPosition();
    EXPECT_EQ(winner, chest + glm::vec3(0, 0, TournamentPedestal::kWinnerBehindChest));
    // The winner's figure and the coins, less the clasp the open lid lifted.
    EXPECT_GT(s.list.SolidCount(), solidsBefore + 3);

    // Shown again for another place, the same figure moves there.
    s.pedestal->SetWinnerPlace(1);
    EXPECT_EQ(s.pedestal->Winner()->LocalPosition().x,
              s.pedestal->GetChestByPlace(1).GetNode().LocalPosition().x);
    EXPECT_EQ(s.pedestal->GetNode().Children().size(), 4u);  // three chests and one winner
}

}  // namespace
