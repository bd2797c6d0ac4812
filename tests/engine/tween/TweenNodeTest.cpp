// Node shortcuts and node lifetimes, driven through World::Step like the game does.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"

namespace Engine {
namespace {

// Compares each component with a small tolerance, for positions that go through a parent's
// transform and may pick up rounding.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(TweenNodes, ShortcutsMoveRotateAndScaleTheirNode) {
    World world;
    TweenService& tweens = world.Tweens();
    Node& parent = world.CreateNode("Shaft");
    parent.SetLocalPosition({10, 0, 0});
    Node& cabin = parent.AddChild("Cabin");
    Node& piece = world.CreateNode("Piece");
    Node& crate = world.CreateNode("Crate");
    // A quarter turn about the Y axis.
    const glm::quat turned = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));

    tweens.Move(cabin, {12, 3, 0}, 1);  // a world position, under a moved parent
    tweens.LocalMoveX(piece, 5, 1);     // the two axis shortcuts leave each other's axis alone
    tweens.LocalMoveY(piece, -2, 1);
    tweens.LocalRotate(piece, turned, 1);
    tweens.LocalScale(piece, {2, 2, 2}, 1);
    tweens.LocalMove(crate, {1, 2, 3}, 1);
    // Four frames of 0.25 s add up to exactly the 1 s duration, so every tween finishes on the
    // last frame.
    world.StepFrames(4, 0.25f);

    // The target x of 12 less the parent's 10 leaves a local x of 2. The nodes below have no moved
    // parent and must hold their end values exactly.
    ExpectNear(cabin.LocalPosition(), {2, 3, 0});
    EXPECT_EQ(piece.LocalPosition(), glm::vec3(5, -2, 0));
    EXPECT_EQ(piece.LocalRotation(), turned);
    EXPECT_EQ(piece.LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(crate.LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(TweenNodes, TweenDiesWithItsDestroyedNode) {
    World world;
    Node& node = world.CreateNode("Piece");
    int completions = 0;
    TweenHandle t =
        world.Tweens().LocalMove(node, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    world.Step(0.25f);
    // A quarter of the way to 4 with a linear ease is 1, which shows the tween was running before
    // its node was destroyed.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 1.0f);
    node.Destroy();
    world.Step(0.25f);  // the node is freed at the end of this frame; the tween must not outlive it
    EXPECT_FALSE(t.IsActive());
    world.StepFrames(4, 0.25f);
    // A tween that ends because its node is gone has not completed, so the callback must stay
    // silent even after its full second has passed.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0);
}

TEST(TweenNodes, InASequenceOnlyTheDestroyedNodesTweenStops) {
    World world;
    Node& doomed = world.CreateNode("Doomed");
    Node& kept = world.CreateNode("Kept");
    int completions = 0;
    SequenceHandle seq = world.Tweens().Sequence();
    TweenHandle doomedMove = world.Tweens().LocalMoveX(doomed, 4, 1);
    // Both moves share the same second of the sequence, so the surviving one is still needed to
    // carry it to its end.
    seq.Append(doomedMove).Join(world.Tweens().LocalMoveX(kept, 4, 1));
    seq.OnComplete([&] { ++completions; });
    world.Step(0.25f);
    doomed.Destroy();
    world.StepFrames(3, 0.25f);
    EXPECT_FALSE(doomedMove.IsActive());
    EXPECT_EQ(kept.LocalPosition().x, 4.0f);
    // Losing one child neither kills the sequence nor holds it up: after 0.25 + 3 * 0.25 = 1 s it
    // completes once.
    EXPECT_EQ(completions, 1);
}

TEST(TweenNodes, KillByNodeFindsItsTweensAndSequences) {
    World world;
    TweenService& tweens = world.Tweens();
    Node& a = world.CreateNode("A");
    Node& b = world.CreateNode("B");
    SequenceHandle seq = tweens.Sequence();
    seq.Append(tweens.LocalMoveX(a, 4, 1));
    // Ties the sequence itself to the node, so that the kill by node below counts it along with
    // its child.
    seq.SetTarget(&a);
    tweens.LocalScale(a, {3, 3, 3}, 1);
    tweens.LocalMoveX(b, 4, 1).SetEase(Ease::Linear);
    world.Step(0.25f);
    const glm::vec3 aPosition = a.LocalPosition(), aScale = a.LocalScale();

    EXPECT_EQ(tweens.Kill(&a), 3);  // the sequence, its child and the scale tween
    world.Step(0.25f);
    EXPECT_EQ(a.LocalPosition(), aPosition);
    EXPECT_EQ(a.LocalScale(), aScale);
    // The other node's tween goes on: 0.5 s of a linear move to 4 gives 2.
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST(TweenNodes, WorldTimeScaleSlowsGameTweensButNotRealTimeOnes) {
    World world;
    Node& slowed = world.CreateNode("Slowed");
    Node& steady = world.CreateNode("Steady");
    world.Tweens().LocalMoveX(slowed, 1, 1).SetEase(Ease::Linear);
    world.Tweens().LocalMoveX(steady, 1, 1).SetEase(Ease::Linear).SetTimeKind(TimeKind::Real);
    world.SetTimeScale(0.5f);
    world.Step(0.5f);
    // The frame of 0.5 s is scaled by 0.5 to 0.25 s of game time, and the linear move over 1 unit
    // in 1 s shows that directly as the position. The real-time tween gets the full 0.5 s.
    EXPECT_FLOAT_EQ(slowed.LocalPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(steady.LocalPosition().x, 0.5f);
}

}  // namespace
}  // namespace Engine
