// The component lifecycle contract of engine/core/Component.h, recorded on a test component.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

std::vector<std::string> gLog;

class Probe : public Engine::Component {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    void OnEnable() override { gLog.push_back(_name + ".OnEnable"); }
    void OnDisable() override { gLog.push_back(_name + ".OnDisable"); }
    void Start() override { gLog.push_back(_name + ".Start"); }
    void Update() override { gLog.push_back(_name + ".Update"); }
    void LateUpdate() override { gLog.push_back(_name + ".LateUpdate"); }
    void OnDestroy() override { gLog.push_back(_name + ".OnDestroy"); }
    void OnApplicationFocus(bool focus) override { gLog.push_back(_name + (focus ? ".Focus" : ".Blur")); }

private:
    std::string _name;
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Engine::World world;
};

TEST_F(Lifecycle, EnableOnAddStartBeforeFirstUpdateThenLateUpdate) {
    auto& root = world.CreateNode("root");
    root.AddComponent<Probe>("a");
    root.AddChild("child").AddComponent<Probe>("b");
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
    gLog.clear();
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "b.Update", "a.LateUpdate",
                                              "b.LateUpdate"}));
    gLog.clear();
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationPropagatesParentsFirstAndStartWaitsForActivation) {
    auto& root = world.CreateNode("root");
    root.SetActive(false);
    root.AddComponent<Probe>("a");
    root.AddChild("child").AddComponent<Probe>("b");
    world.Step(Engine::kFixedStep);
    EXPECT_TRUE(gLog.empty());  // inactive: no enable, no start
    root.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
    gLog.clear();
    root.SetActive(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
    gLog.clear();
    root.SetActive(true);
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog[0], "a.OnEnable");
    EXPECT_EQ(gLog[2], "a.Start");
}

TEST_F(Lifecycle, ChildKeepsItsOwnFlagUnderAnInactiveParent) {
    auto& root = world.CreateNode("root");
    auto& child = root.AddChild("child");
    child.AddComponent<Probe>("b");
    child.SetActive(false);
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.OnEnable", "b.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(Lifecycle, DestroyMarksAtOnceAndFreesAtTheEndOfTheFrame) {
    auto& root = world.CreateNode("root");
    auto& child = root.AddChild("child");
    auto& probe = child.AddComponent<Probe>("b");
    Engine::Ref<Probe> ref(&probe);
    world.Step(Engine::kFixedStep);
    gLog.clear();
    child.Destroy();
    EXPECT_FALSE(ref);                                     // reads empty once marked
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);  // searches skip it
    EXPECT_EQ(root.ChildCount(), 1);                       // still in memory this frame
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Engine::Component {
        void Update() override {
            if (!spawned) GetNode().AddChild("late").AddComponent<Probe>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    world.CreateNode("root").AddComponent<Spawner>();
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.OnEnable"}));
    gLog.clear();
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog[0], "late.Start");
}

TEST_F(Lifecycle, FocusReachesActiveComponentsInTreeOrder) {
    auto& root = world.CreateNode("root");
    root.AddComponent<Probe>("a");
    auto& off = root.AddChild("off");
    off.AddComponent<Probe>("hidden");
    off.SetActive(false);
    root.AddChild("on").AddComponent<Probe>("b");
    gLog.clear();
    world.SendApplicationFocus(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Blur", "b.Blur"}));
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    Engine::World world;
    auto& a = world.CreateNode("a");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalScale(glm::vec3(2));
    auto& b = world.CreateNode("b");
    b.SetLocalPosition({1, 2, 3});
    b.SetParent(&a);
    EXPECT_NEAR(glm::distance(b.Position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(b.LocalPosition().x, -4.5f, 1e-5f);
    a.SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(b.Position().x, -9.0f, 1e-5f);
    EXPECT_EQ(world.Find("a/b"), &b);
}

TEST(Ref, ReadsEmptyAfterTheTargetIsFreed) {
    Engine::Ref<Engine::Node> ref;
    {
        Engine::World world;
        ref = Engine::Ref<Engine::Node>(&world.CreateNode("n"));
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

}  // namespace
