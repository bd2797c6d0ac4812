// The component lifecycle contract of engine/core/Component.h, recorded on a test component.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace {

// Every Probe callback appends here in call order. It is global and would carry entries from one
// test into the next, so the fixture's SetUp clears it.
std::vector<std::string> gLog;

// Turns each lifecycle call into a "name.Callback" entry. Tests compare whole logs, so a missing,
// repeated or misplaced call fails alike.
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

// Adding to an active node enables at once, without a frame. In the first frame Start comes
// directly before the same component's Update, not in a pass of its own, while LateUpdate waits
// until the Updates of both components are done.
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
    // Entries 0 and 1 are the two OnEnable calls made by SetActive itself, so the first Start of
    // the frame is entry 2.
    EXPECT_EQ(gLog[0], "a.OnEnable");
    EXPECT_EQ(gLog[2], "a.Start");
}

// The log ends with the child's own deactivation. Switching the parent off and on adds nothing,
// because the child was already inactive and its own flag stays false.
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
    // Runs a first frame so the probe is started and would get an Update in the next one. The
    // final log then shows that a marked component gets only OnDisable and OnDestroy.
    world.Step(Engine::kFixedStep);
    gLog.clear();
    child.Destroy();
    EXPECT_FALSE(ref);                                         // reads empty once marked
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);  // searches skip it
    EXPECT_EQ(root.ChildCount(), 1);                           // still in memory this frame
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(root.ChildCount(), 0);
}

// OnEnable runs inside the spawning Update, but Start is held back to the next frame even though
// the current one is still going.
TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Engine::Component {
        void Update() override {
            // The flag limits this to one child; without it the second frame would add another.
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

// The component under the inactive node is skipped, and the walk still goes on to the active
// sibling after it.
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

// Callbacks that edit the tree under the walk that called them.
class Editor : public Probe {
public:
    using Hook = std::function<void(Editor&)>;
    // A hook left out or given as nullptr is an empty function and is skipped, so a test supplies
    // only the callback it needs.
    Editor(std::string name, Hook onEnable, Hook onDisable = {}, Hook onDestroy = {})
        : Probe(std::move(name)),
          _onEnable(std::move(onEnable)),
          _onDisable(std::move(onDisable)),
          _onDestroy(std::move(onDestroy)) {}
    // Logs before running the hook, so entries caused by the hook's edits follow this component's
    // own. The other two overrides keep the same order.
    void OnEnable() override {
        Probe::OnEnable();
        if (_onEnable) _onEnable(*this);
    }
    void OnDisable() override {
        Probe::OnDisable();
        if (_onDisable) _onDisable(*this);
    }
    void OnDestroy() override {
        Probe::OnDestroy();
        if (_onDestroy) _onDestroy(*this);
    }

private:
    Hook _onEnable, _onDisable, _onDestroy;
};

using Log = std::vector<std::string>;

TEST_F(Lifecycle, OnEnableMayAddComponentsAndChildrenToItsOwnNode) {
    auto& root = world.CreateNode("root");
    root.SetActive(false);
    root.AddComponent<Editor>("a", [](Editor& a) {
        // The root already has child c, so the count is 1 on the first call and 2 once "kid" is
        // added; a repeated OnEnable would therefore add nothing.
        if (a.GetNode().ChildCount() > 1) return;  // once
        a.GetNode().AddComponent<Probe>("a2");     // grows the list the walk is on
        a.GetNode().AddChild("kid").AddComponent<Probe>("k");
    });
    root.AddComponent<Probe>("b");
    root.AddChild("c").AddComponent<Probe>("c");

    root.SetActive(true);
    // Each gets one OnEnable, the added ones in the same walk.
    EXPECT_EQ(gLog, (Log{"a.OnEnable", "a2.OnEnable", "k.OnEnable", "b.OnEnable", "c.OnEnable"}));
    gLog.clear();
    world.Step(Engine::kFixedStep);
    // Here the order is that of the tree: the node's components a, b, a2, then its children c and
    // k. The enable log differs, with a2 and k ahead of b, because they were enabled from within
    // a's hook.
    EXPECT_EQ(gLog, (Log{"a.Start", "a.Update", "b.Start", "b.Update", "a2.Start", "a2.Update", "c.Start",
                         "c.Update", "k.Start", "k.Update", "a.LateUpdate", "b.LateUpdate", "a2.LateUpdate",
                         "c.LateUpdate", "k.LateUpdate"}));
}

TEST_F(Lifecycle, WhatACallbackDestroysGetsNothingMoreFromTheWalk) {
    // Marks the node's other components and its child c. Destroy only marks, so the component list
    // is not shortened under this loop.
    auto destroySiblings = [](Editor& e) {
        for (auto& c : e.GetNode().Components())
            if (c.get() != &e) c->Destroy();
        if (Engine::Node* c = e.GetNode().FindChild("c")) c->Destroy();
    };
    // Enabling: the destroyed ones never get OnEnable, so no OnDisable either; just OnDestroy.
    {
        auto& root = world.CreateNode("on");
        root.SetActive(false);
        root.AddComponent<Editor>("a", destroySiblings);
        root.AddComponent<Probe>("b");
        root.AddChild("c").AddComponent<Probe>("c");
        root.SetActive(true);
        EXPECT_EQ(gLog, (Log{"a.OnEnable"}));
        gLog.clear();
        world.Step(Engine::kFixedStep);
        EXPECT_EQ(gLog, (Log{"a.Start", "a.Update", "a.LateUpdate", "b.OnDestroy", "c.OnDestroy"}));
        EXPECT_EQ(root.Components().size(), 1u);
        EXPECT_EQ(root.ChildCount(), 0);
        root.Destroy();
        world.Step(Engine::kFixedStep);
    }
    // Drops the entries left by destroying the first root, so the second case starts from an empty
    // log.
    gLog.clear();
    // Disabling: the destroyed ones get their OnDisable with their OnDestroy at the end of the frame.
    {
        auto& root = world.CreateNode("off");
        root.AddComponent<Editor>("a", nullptr, destroySiblings);
        root.AddComponent<Probe>("b");
        root.AddChild("c").AddComponent<Probe>("c");
        root.SetActive(false);
        // Only a has its OnDisable so far. b and c were enabled, so theirs is still owed and comes
        // paired with OnDestroy in the next frame.
        EXPECT_EQ(gLog, (Log{"a.OnEnable", "b.OnEnable", "c.OnEnable", "a.OnDisable"}));
        gLog.clear();
        world.Step(Engine::kFixedStep);
        EXPECT_EQ(gLog, (Log{"b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
        EXPECT_EQ(root.Components().size(), 1u);
        EXPECT_EQ(root.ChildCount(), 0);
    }
}

// One OnDestroy makes nearly every kind of tree edit while a flush is running. New nodes under the
// dying one, the moved root and the newly destroyed root must all be finished in that same flush,
// while an unrelated new root survives.
TEST_F(Lifecycle, OnDestroyMayAddDestroyAndMoveNodesAndComponents) {
    auto& dying = world.CreateNode("dying");
    auto& other = world.CreateNode("other");
    other.AddComponent<Probe>("o");
    auto& stray = world.CreateNode("stray");
    stray.AddComponent<Probe>("s");
    Engine::Ref<Engine::Component> late;
    int ticks = 0;
    dying.AddComponent<Editor>("d", nullptr, nullptr, [&](Editor& d) {
        Engine::Node& node = d.GetNode();
        late = &node.AddComponent<Probe>("late");  // grows the list being retired
        node.AddChild("kid").AddComponent<Probe>("k");
        world.Find("stray")->SetParent(&node);
        world.FindRoot("other")->Destroy();
        world.CreateNode("next").AddComponent<Probe>("n");
        // The lambda captures nothing and takes the counter as a parameter: captures live in the
        // lambda object, a temporary gone after this statement, whereas parameters are kept in the
        // coroutine frame.
        d.StartRoutine([](int& t) -> Engine::Routine {
            for (;;) {
                ++t;
                co_await Engine::NextFrame{};
            }
        }(ticks));
        world.FlushDestroyed();  // asked for again from inside: the running flush goes on
    });
    // Lets the existing probes run a frame, then their entries are cleared, so the log compared
    // below holds only what the flush causes.
    world.Step(Engine::kFixedStep);
    gLog.clear();
    dying.Destroy();
    world.FlushDestroyed();

    // Added under the dying node: destroyed at once, never enabled. Moved under it: dies with it.
    // The next root lives on.
    EXPECT_EQ(gLog, (Log{"d.OnDisable", "d.OnDestroy", "n.OnEnable", "late.OnDestroy", "k.OnDestroy",
                         "s.OnDisable", "s.OnDestroy", "o.OnDisable", "o.OnDestroy"}));
    EXPECT_FALSE(late);
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0]->Name(), "next");
    EXPECT_EQ(world.Routines().Count(), 0);  // the routine did not outlive its component
    gLog.clear();
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (Log{"n.Start", "n.Update", "n.LateUpdate"}));
    // The routine ran once up to its first co_await and was not resumed by the later frame.
    EXPECT_EQ(ticks, 1);
}

// m's OnEnable switches the root off while the enabling walk is still inside mid. The nested walk
// disables a and m, the two enabled so far; back in the outer walk, m2, l and z must get no
// OnEnable, and so no OnDisable.
TEST_F(Lifecycle, ACallbackThatDeactivatesItsParentMidWalkStopsTheRestOfTheWalk) {
    auto& root = world.CreateNode("root");
    root.SetActive(false);
    root.AddComponent<Probe>("a");
    auto& mid = root.AddChild("mid");
    mid.AddComponent<Editor>("m", [&](Editor&) { root.SetActive(false); });
    mid.AddComponent<Probe>("m2");
    auto& leaf = mid.AddChild("leaf");
    leaf.AddComponent<Probe>("l");
    auto& after = root.AddChild("after");
    after.AddComponent<Probe>("z");

    root.SetActive(true);
    EXPECT_EQ(gLog, (Log{"a.OnEnable", "m.OnEnable", "a.OnDisable", "m.OnDisable"}));
    for (Engine::Node* n : {&root, &mid, &leaf, &after}) EXPECT_FALSE(n->ActiveInHierarchy()) << n->Name();
    // Checks that no Start or Update was left queued for the components enabled only briefly.
    gLog.clear();
    world.Step(Engine::kFixedStep);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(Lifecycle, AChildMovedAwayMidWalkDoesNotMakeTheWalkSkipItsSibling) {
    auto& elsewhere = world.CreateNode("elsewhere");
    auto& root = world.CreateNode("root");
    root.SetActive(false);
    auto& p = root.AddChild("p");
    p.AddComponent<Probe>("p");
    // Moving p out shifts r from index 2 to index 1. A walk that simply went on to index 2 would
    // miss r. p goes to an active parent, so it stays enabled and logs nothing more.
    root.AddChild("q").AddComponent<Editor>("q", [&](Editor&) { p.SetParent(&elsewhere); });
    root.AddChild("r").AddComponent<Probe>("r");

    root.SetActive(true);
    EXPECT_EQ(gLog, (Log{"p.OnEnable", "q.OnEnable", "r.OnEnable"}));
    EXPECT_TRUE(root.Find("r")->ActiveInHierarchy());
}

// The flush is requested while the frame is still updating, before the later component's turn. Its
// log has no Start or Update, since it is already marked, and its removal waits for the end of
// that same frame.
TEST_F(Lifecycle, AFlushAskedForFromUpdateWaitsForTheEndOfTheFrame) {
    struct Flusher : Engine::Component {
        void Update() override {
            if (Engine::Node* later = GetNode().FindChild("later")) {
                later->Destroy();
                GetWorld().FlushDestroyed();  // the frame still holds the later component
            }
        }
    };
    auto& root = world.CreateNode("root");
    root.AddComponent<Flusher>();
    root.AddChild("later").AddComponent<Probe>("l");
    gLog.clear();
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (Log{"l.OnDisable", "l.OnDestroy"}));
    EXPECT_EQ(root.ChildCount(), 0);
}

// The root made by the callback is enabled and then destroyed within the same Clear, so clearing
// just the roots present at the start would leave it behind.
TEST_F(Lifecycle, ClearAlsoClearsRootsMadeByDestroyCallbacks) {
    world.CreateNode("level").AddComponent<Editor>(
        "l", nullptr, nullptr, [&](Editor&) { world.CreateNode("leftover").AddComponent<Probe>("x"); });
    gLog.clear();
    world.Clear();
    EXPECT_EQ(gLog, (Log{"l.OnDisable", "l.OnDestroy", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
    EXPECT_TRUE(world.Roots().empty());
}

// Only Start: the frame drops it from its lists after its first frame.
class StartOnly : public Engine::Component {
public:
    explicit StartOnly(std::string name) : _name(std::move(name)) {}
    void Start() override { gLog.push_back(_name + ".Start"); }

private:
    std::string _name;
};

TEST_F(Lifecycle, UpdatesKeepTreeOrderThroughMovesReenablesAndComponentsWithoutAnUpdate) {
    auto& root = world.CreateNode("root");
    auto& a = root.AddChild("a");
    auto& b = root.AddChild("b");
    a.AddComponent<Probe>("a");
    a.AddComponent<StartOnly>("quiet");
    auto& pb = b.AddComponent<Probe>("b");
    gLog.clear();
    world.Step(Engine::kFixedStep);
    // "quiet" takes its Start in tree order, between a and b, and adds nothing to the later
    // passes.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.Update", "quiet.Start", "b.Start", "b.Update",
                                              "a.LateUpdate", "b.LateUpdate"}));
    // Moving b before a in the tree, and re-enabling a component, keep the tree order.
    gLog.clear();
    // b becomes a root and a goes under it, which reverses their order without any enable or
    // disable calls.
    b.SetParent(nullptr);
    a.SetParent(&b);
    // Switched off and on between frames: b gets no second Start and still updates before a.
    // Putting a re-enabled component at the end of the update list would break that.
    pb.SetEnabled(false);
    pb.SetEnabled(true);
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.OnDisable", "b.OnEnable", "b.Update", "a.Update",
                                              "b.LateUpdate", "a.LateUpdate"}));
    // A frame in which nothing changed calls the same, and a component destroyed is gone from it.
    gLog.clear();
    pb.Destroy();
    world.Step(Engine::kFixedStep);
    // The marked component loses its Update at once, while its OnDisable and OnDestroy come after
    // the frame's LateUpdate.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    gLog.clear();
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

// Under a parent at x = 10 with scale 2, world x = 1 needs local x = (1 - 10) / 2 = -4.5. Moving
// the parent to 0 then puts the child at -4.5 × 2 = -9, showing that the local value is what is
// kept from then on.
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
    // Declared outside the block so that it outlives the world, whose destruction frees the node
    // without any call to Destroy.
    Engine::Ref<Engine::Node> ref;
    {
        Engine::World world;
        ref = Engine::Ref<Engine::Node>(&world.CreateNode("n"));
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

}  // namespace
