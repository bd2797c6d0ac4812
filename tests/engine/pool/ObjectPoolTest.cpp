// ObjectPool: pre-filled effect instances, handed out and taken back, never dangling.
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace PoolTest {

using Engine::Node;

// Remembers where its node was when it was enabled.
struct Effect : Engine::Component {
    void OnEnable() override {
        ++enables;
        // Taken at the moment of enabling, so a later move cannot hide that an instance was
        // enabled before it was placed.
        enabledAt = GetNode().Position();
    }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
    glm::vec3 enabledAt{0};
};

// The scale of 2 differs from a new node's usual 1, so a test can tell a reset to the template's
// scale from a reset to the default.
const Engine::Prefab kSpark{"Spark", [](Node& n) {
                                n.AddComponent<Effect>();
                                n.SetLocalScale(glm::vec3(2));
                            }};
// A second template, used to show that free instances are counted for each template separately.
const Engine::Prefab kStar{"Star", [](Node& n) { n.AddComponent<Effect>(); }};
// glm's quaternion constructor takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity(1, 0, 0, 0);

// Compares each component with a tolerance of 1e-4, since positions pass through parent transforms
// and may pick up rounding errors.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// The pool is built on the world and so is declared after it; it is also destroyed first, while
// the world is still there to be cleaned up.
class ObjectPoolTest : public ::testing::Test {
protected:
    Engine::World world;
    Engine::ObjectPool pool{world};
};

TEST_F(ObjectPoolTest, PrefillMakesInactiveInstancesUnderARootKeptAcrossLoads) {
    pool.Prefill(kSpark, 3);
    EXPECT_EQ(pool.Available(kSpark), 3);
    EXPECT_EQ(pool.InUse(kSpark), 0);
    EXPECT_TRUE(pool.Root().KeepAcrossLoads());
    EXPECT_EQ(pool.Root().Parent(), nullptr);
    ASSERT_EQ(pool.Root().ChildCount(), 3);
    for (auto& child : pool.Root().Children()) {
        EXPECT_EQ(child->Name(), "Spark");
        EXPECT_FALSE(child->ActiveSelf());
        // Zero enables means that the instances were built inactive, not built active and then
        // switched off.
        EXPECT_EQ(child->GetComponent<Effect>()->enables, 0);
    }
}

TEST_F(ObjectPoolTest, PrefillTopsUpToTheCountOfFreeInstances) {
    pool.Prefill(kSpark, 3);
    // The count is a target for free instances, not a number to add: asking for 2 when 3 are free
    // changes nothing, and asking for 5 then adds 2.
    pool.Prefill(kSpark, 2);
    EXPECT_EQ(pool.Available(kSpark), 3);
    pool.Prefill(kSpark, 5);
    EXPECT_EQ(pool.Available(kSpark), 5);
    EXPECT_EQ(pool.Available(kStar), 0);
}

TEST_F(ObjectPoolTest, GetActivatesAFreeInstanceAtTheGivenPlaceUnderTheParent) {
    pool.Prefill(kSpark, 2);
    Node& part = world.CreateNode("FloorPart");
    // With the parent at x = 10, the world position (10, 1.5, 0) passed to Get becomes the local
    // position (0, 1.5, 0). This shows that Get takes world coordinates, whatever the parent.
    part.SetPosition({10, 0, 0});
    glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    Node& spark = pool.Get(kSpark, {10, 1.5f, 0}, turn, &part);
    EXPECT_EQ(spark.Parent(), &part);
    EXPECT_TRUE(spark.ActiveInHierarchy());
    EXPECT_TRUE(Near(spark.Position(), {10, 1.5f, 0}));
    EXPECT_TRUE(Near(spark.LocalPosition(), {0, 1.5f, 0}));
    // The dot product of two unit quaternions is 1 when they hold the same rotation.
    EXPECT_NEAR(glm::dot(spark.Rotation(), turn), 1.0f, 1e-4f);
    // Placed before it was enabled.
    EXPECT_TRUE(Near(spark.GetComponent<Effect>()->enabledAt, {10, 1.5f, 0}));
    EXPECT_EQ(pool.Available(kSpark), 1);
    EXPECT_EQ(pool.InUse(kSpark), 1);
}

TEST_F(ObjectPoolTest, GetWithoutParentKeepsTheInstanceUnderThePoolRoot) {
    pool.Prefill(kStar, 1);
    Node& star = pool.Get(kStar, {1, 2, 3}, kIdentity);
    // The pool's root is itself active, so an instance left under it can be active in the
    // hierarchy too.
    EXPECT_EQ(star.Parent(), &pool.Root());
    EXPECT_TRUE(star.ActiveInHierarchy());
    EXPECT_TRUE(Near(star.Position(), {1, 2, 3}));
}

TEST_F(ObjectPoolTest, GetFromAnEmptyPoolWarnsAndMakesOneMore) {
    pool.Prefill(kSpark, 1);
    // Capturing starts before the first Get, which finds a free instance and must therefore log
    // nothing. The warning checked below can then come only from the second one.
    Engine::CaptureLog log;
    pool.Get(kSpark, {0, 0, 0}, kIdentity);
    EXPECT_TRUE(log.Records().empty());

    Node& extra = pool.Get(kSpark, {0, 0, 0}, kIdentity);
    EXPECT_TRUE(log.Contains("no free 'Spark'", Engine::LogLevel::Warning));
    EXPECT_TRUE(extra.ActiveInHierarchy());
    // The instance made on demand is counted like a pre-filled one: one from the pool plus one
    // extra makes 2.
    EXPECT_EQ(pool.InUse(kSpark), 2);
    EXPECT_EQ(pool.Available(kSpark), 0);
}

TEST_F(ObjectPoolTest, ReleaseDeactivatesAndReturnsTheInstanceToThePoolRoot) {
    pool.Prefill(kSpark, 1);
    Node& part = world.CreateNode("FloorPart");
    Node& spark = pool.Get(kSpark, {0, 0, 0}, kIdentity, &part);
    pool.Release(spark);

    EXPECT_FALSE(spark.ActiveSelf());
    EXPECT_EQ(spark.Parent(), &pool.Root());
    // Exactly one disable: moving the instance back under the root must not switch it off and on
    // again.
    EXPECT_EQ(spark.GetComponent<Effect>()->disables, 1);
    EXPECT_EQ(pool.Available(kSpark), 1);
    EXPECT_EQ(pool.InUse(kSpark), 0);
    // With a single instance in the pool, the same address proves that the node was reused and not
    // built anew.
    EXPECT_EQ(&pool.Get(kSpark, {0, 0, 0}, kIdentity), &spark);  // reused
}

TEST_F(ObjectPoolTest, AReusedInstanceGetsTheTemplatesScaleBack) {
    pool.Prefill(kSpark, 1);
    Node& spark = pool.Get(kSpark, {0, 0, 0}, kIdentity);
    spark.SetLocalScale(glm::vec3(0));  // an effect that shrank away
    pool.Release(spark);
    // The template's build function does not run again on reuse, so the pool itself has to restore
    // the scale of 2.
    EXPECT_EQ(pool.Get(kSpark, {0, 0, 0}, kIdentity).LocalScale(), glm::vec3(2));
}

TEST_F(ObjectPoolTest, ReleasingANodeThatIsNotFromThePoolWarnsAndDestroysIt) {
    Node& stranger = world.CreateNode("Stranger");
    Engine::CaptureLog log;
    pool.Release(stranger);
    EXPECT_TRUE(log.Contains("'Stranger' is not an instance of this pool", Engine::LogLevel::Warning));
    // No step has run since the release, so the destroyed node can still be asked for its state.
    EXPECT_TRUE(stranger.IsDestroyed());
}

TEST_F(ObjectPoolTest, ReleasingTwiceOnlyWarns) {
    pool.Prefill(kSpark, 1);
    Node& spark = pool.Get(kSpark, {0, 0, 0}, kIdentity);
    pool.Release(spark);
    Engine::CaptureLog log;
    pool.Release(spark);
    EXPECT_TRUE(log.Contains("released twice", Engine::LogLevel::Warning));
    EXPECT_FALSE(spark.IsDestroyed());
    // A node listed as free twice could be handed to two users at once, so the count must stay at
    // 1.
    EXPECT_EQ(pool.Available(kSpark), 1);
}

TEST_F(ObjectPoolTest, ReleaseAfterReturnsTheInstanceOnGameTime) {
    pool.Prefill(kSpark, 1);
    Node& spark = pool.Get(kSpark, {0, 0, 0}, kIdentity);
    pool.ReleaseAfter(spark, 3.0);

    // 2.9 s falls short of the 3 s delay and the further 0.2 s makes 3.1 s, which leaves a tenth
    // of a second on either side for the rounding to whole frames.
    world.StepSeconds(2.9);
    EXPECT_EQ(pool.InUse(kSpark), 1);
    world.StepSeconds(0.2);
    EXPECT_EQ(pool.InUse(kSpark), 0);
    EXPECT_FALSE(spark.ActiveSelf());
}

TEST_F(ObjectPoolTest, ReleaseAfterWaitsWhileGameTimeIsStopped) {
    pool.Prefill(kSpark, 1);
    Node& spark = pool.Get(kSpark, {0, 0, 0}, kIdentity);
    pool.ReleaseAfter(spark, 1.0);
    world.SetTimeScale(0);
    // 120 frames last two seconds at 60 frames a second, twice the delay, yet game time has not
    // moved.
    world.StepFrames(120);
    EXPECT_EQ(pool.InUse(kSpark), 1);
    world.SetTimeScale(1);
    // A little over the delay of one second, so that frame rounding cannot leave the timer just
    // short.
    world.StepSeconds(1.05);
    EXPECT_EQ(pool.InUse(kSpark), 0);
}

TEST_F(ObjectPoolTest, AnEarlierReleaseCancelsTheTimerSoTheNextUseIsNotCutShort) {
    pool.Prefill(kSpark, 1);
    Node& first = pool.Get(kSpark, {0, 0, 0}, kIdentity);
    pool.ReleaseAfter(first, 1.0);
    pool.Release(first);
    Node& second = pool.Get(kSpark, {0, 0, 0}, kIdentity);
    // The test means something only if both uses share one node: a timer left over from the first
    // use would then hit the second.
    ASSERT_EQ(&second, &first);

    // Goes past the moment at 1.0 s when the first use's timer would have fired.
    world.StepSeconds(1.5);
    EXPECT_TRUE(second.ActiveSelf());
    EXPECT_EQ(pool.InUse(kSpark), 1);
}

TEST_F(ObjectPoolTest, AnInstanceDiesWithItsParentAndThePoolForgetsIt) {
    pool.Prefill(kSpark, 2);
    Node& part = world.CreateNode("FloorPart");
    Node& spark = pool.Get(kSpark, {0, 0, 0}, kIdentity, &part);
    // Leaves a timer pending on an instance that is about to be freed along with its parent.
    pool.ReleaseAfter(spark, 1.0);

    part.Destroy();
    world.Step(Engine::kFixedStep);  // frees the part and the spark
    EXPECT_EQ(pool.InUse(kSpark), 0);
    EXPECT_EQ(pool.Available(kSpark), 1);

    world.StepSeconds(1.5);  // the pending release must not touch the freed node
    Engine::CaptureLog log;
    pool.Get(kSpark, {0, 0, 0}, kIdentity);
    pool.Get(kSpark, {0, 0, 0}, kIdentity);  // the lost one is replaced, with a warning
    // One instance is still free, so the first Get is silent and the second one builds a
    // replacement: one warning for two calls.
    EXPECT_EQ(log.Count("no free 'Spark'"), 1);
    EXPECT_EQ(pool.InUse(kSpark), 2);
}

TEST_F(ObjectPoolTest, FreeInstancesSurviveSceneLoadsAndSceneParentedOnesDie) {
    world.Scenes().Register("Gameplay", [](Engine::World& w) { w.CreateNode("Level"); });
    // The scene has to be loaded before Get, because its "Level" node serves as the parent of the
    // spark.
    world.Scenes().Load("Gameplay");
    pool.Prefill(kSpark, 2);
    Node& spark = pool.Get(kSpark, {0, 0, 0}, kIdentity, world.FindRoot("Level"));
    (void)spark;

    // Loading again replaces "Level", and the spark below it goes too. The other instance sits
    // under the pool's root, which is kept across loads, so 1 stays available and 0 are in use.
    world.Scenes().Load("Gameplay");
    EXPECT_EQ(pool.Available(kSpark), 1);
    EXPECT_EQ(pool.InUse(kSpark), 0);
    EXPECT_NE(world.FindRoot("[ObjectPool]"), nullptr);
}

TEST_F(ObjectPoolTest, TemplatesAreToldApartByName) {
    pool.Prefill(kSpark, 1);
    Engine::Prefab copy = kSpark;  // a content record holding the same template
    EXPECT_EQ(pool.Available(copy), 1);
    // The name is what tells templates apart, so a template without one is refused.
    EXPECT_THROW(pool.Prefill(Engine::Prefab{"", [](Node&) {}}, 1), std::invalid_argument);
}

TEST(ObjectPoolLifetime, DestroyingThePoolDestroysItsRootAndCancelsItsTimers) {
    Engine::World world;
    // Declared outside the block because the node has to be looked at after the pool is gone.
    Node* spark = nullptr;
    {
        Engine::ObjectPool pool(world);
        pool.Prefill(kSpark, 1);
        // Given a parent of its own, the spark does not hang under the pool's root and so is not
        // destroyed with it.
        spark = &pool.Get(kSpark, {0, 0, 0}, kIdentity, &world.CreateNode("Scene"));
        pool.ReleaseAfter(*spark, 1.0);
        EXPECT_NE(world.FindRoot("[ObjectPool]"), nullptr);
    }
    EXPECT_EQ(world.FindRoot("[ObjectPool]"), nullptr);
    world.StepSeconds(1.5);            // the cancelled timer must not reach the freed pool
    EXPECT_TRUE(spark->ActiveSelf());  // left to the scene it was given to
}

TEST(ObjectPoolLifetime, APoolThatOutlivesItsWorldDoesNotTouchIt) {
    auto world = std::make_unique<Engine::World>();
    {
        Engine::ObjectPool pool(*world);
        pool.Prefill(kSpark, 2);
        pool.ReleaseAfter(pool.Get(kSpark, {0, 0, 0}, kIdentity), 1.0);
        // Reverses the usual order of destruction, with one instance free and another waiting for
        // its timed release.
        world.reset();
        // The instances and the root went with the World: the pool reads them as gone.
        EXPECT_EQ(pool.Available(kSpark), 0);
        EXPECT_EQ(pool.InUse(kSpark), 0);
        // Root() returns a reference, which cannot say "none", so it has to throw once the root is
        // gone.
        EXPECT_THROW(pool.Root(), std::logic_error);
    }  // the destructor cancels the pending release and must not reach the freed root
}

}  // namespace PoolTest
