// Prefab: a template built into a fresh node, enabled only once it is whole.
#include "engine/pool/Prefab.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace PoolPrefabTest {

using Engine::Node;

// Sees, when enabled, whether its node's child already exists.
struct ChildWatcher : Engine::Component {
    void OnEnable() override {
        ++enables;
        // Looks for the child at the moment of enabling, so the result shows how much of the tree
        // was built by then.
        sawChild = GetNode().FindChild("Sparkles") != nullptr;
    }
    int enables = 0;
    bool sawChild = false;
};

// The order is deliberate: the component comes first and the child second. If adding a component
// enabled it straight away, the watcher would miss the child and sawChild would stay false.
const Engine::Prefab kEffect{"Effect", [](Node& n) {
                                 n.AddComponent<ChildWatcher>();
                                 n.AddChild("Sparkles");
                             }};

TEST(Prefab, InstantiateBuildsANodeNamedAfterTheTemplate) {
    Engine::World world;
    Node& root = Engine::Instantiate(world, kEffect);
    EXPECT_EQ(root.Name(), "Effect");
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(world.FindRoot("Effect"), &root);
    EXPECT_NE(root.FindChild("Sparkles"), nullptr);

    Node& parent = world.CreateNode("Parent");
    Node& child = Engine::Instantiate(world, kEffect, &parent);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST(Prefab, ComponentsAreEnabledOnlyOnceTheWholeTreeIsBuilt) {
    Engine::World world;
    Node& node = Engine::Instantiate(world, kEffect);
    auto* watcher = node.GetComponent<ChildWatcher>();
    EXPECT_TRUE(node.ActiveSelf());
    // One enable, not two: the node must not be switched on during the build and again after it.
    EXPECT_EQ(watcher->enables, 1);
    EXPECT_TRUE(watcher->sawChild);
}

TEST(Prefab, InstantiateInactiveLeavesTheRootInactive) {
    Engine::World world;
    Node& node = Engine::InstantiateInactive(world, kEffect);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(node.GetComponent<ChildWatcher>()->enables, 0);
    // The first enable is left to the caller, who can place or change the finished tree before
    // this.
    node.SetActive(true);
    EXPECT_EQ(node.GetComponent<ChildWatcher>()->enables, 1);
}

TEST(Prefab, ATemplateWithoutContentIsAnError) {
    Engine::World world;
    // The empty braces give a template whose build function is not set; it is reported as an
    // invalid argument, and no node is left behind.
    EXPECT_THROW(Engine::Instantiate(world, Engine::Prefab{"Empty", {}}), std::invalid_argument);
    EXPECT_EQ(world.FindRoot("Empty"), nullptr);
}

TEST(Prefab, ABuildThatThrowsLeavesNothingBehind) {
    Engine::World world;
    Engine::Prefab broken{"Broken", [](Node&) { throw std::runtime_error("bad template"); }};
    // The template's own exception reaches the caller with its type kept, and the half-built node
    // is already out of the world's roots without a step being run.
    EXPECT_THROW(Engine::Instantiate(world, broken), std::runtime_error);
    EXPECT_EQ(world.FindRoot("Broken"), nullptr);
}

}  // namespace PoolPrefabTest
