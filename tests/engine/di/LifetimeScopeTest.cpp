// LifetimeScope: a node's scope, built from its Configure, ending with its node.
#include "engine/di/LifetimeScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace DiLifetimeScopeTest {

using Engine::Container;

struct Journal {
    std::vector<std::string> lines;
};
struct Service {
    explicit Service(Journal& j) : journal(j) {}
    // Writes one line per destroyed service, so the journal shows both when it ended and that it
    // ended once.
    ~Service() { journal.lines.push_back("service ended"); }
    Journal& journal;
};

struct LevelScope : Engine::LifetimeScope {
    explicit LevelScope(Journal& j) : journal(j) {}
    void Configure(Container& c) override {
        // The factory runs at the first resolution, after Configure has returned, and reads the
        // journal through this component. The component must therefore still exist at that time.
        c.RegisterSingleton<Service>([this](Container&) { return std::make_shared<Service>(journal); });
    }
    Journal& journal;
};

TEST(LifetimeScope, BuildsAChildScopeNamedAfterItsNodeWithConfigureThenTheExtraStep) {
    Engine::World world;
    Journal j;
    Container game("Game");
    auto& scope = world.CreateNode("Level").AddComponent<LevelScope>(j);
    EXPECT_FALSE(scope.IsBuilt());

    Container& level = scope.Build(&game, [](Container& c) { c.RegisterInstance(std::make_shared<int>(7)); });
    EXPECT_TRUE(scope.IsBuilt());
    EXPECT_EQ(&scope.Scope(), &level);
    // The scope takes its name from the node, which makes "Level" the last part of the path.
    EXPECT_EQ(level.Path(), "Game/Level");
    EXPECT_EQ(level.Resolve<int>(), 7);
    EXPECT_TRUE(level.IsRegistered<Service>());
    // Configure registers in the new child scope, so the parent does not learn of the service.
    EXPECT_FALSE(game.IsRegistered<Service>());
}

TEST(LifetimeScope, EndsItsScopeWhenItsNodeIsDestroyed) {
    Engine::World world;
    Journal j;
    Container game("Game");
    Engine::Node& node = world.CreateNode("Level");
    auto& scope = node.AddComponent<LevelScope>(j);
    // Resolving matters: an unused singleton is never made, and its end would leave nothing in the
    // journal.
    scope.Build(&game).Resolve<Service>();

    node.Destroy();
    EXPECT_TRUE(j.lines.empty());  // destroying marks; the end of the frame frees
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(j.lines, std::vector<std::string>{"service ended"});
}

TEST(LifetimeScope, DisposingTheParentFirstIsSafe) {
    Engine::World world;
    Journal j;
    auto game = std::make_unique<Container>("Game");
    Engine::Node& node = world.CreateNode("Level");
    node.AddComponent<LevelScope>(j).Build(game.get()).Resolve<Service>();

    game.reset();  // ends the level scope too
    EXPECT_EQ(j.lines, std::vector<std::string>{"service ended"});
    node.Destroy();
    world.Step(Engine::kFixedStep);
    // The node is freed after its scope has already ended with the parent. A count of 1 shows that
    // the service was not ended twice.
    EXPECT_EQ(j.lines.size(), 1u);
}

TEST(LifetimeScope, IsBuiltOnce) {
    Engine::World world;
    Journal j;
    auto& scope = world.CreateNode("App").AddComponent<LevelScope>(j);
    // Asking for the scope before Build throws instead of handing out an empty one.
    EXPECT_THROW(scope.Scope(), std::logic_error);
    // A null parent is allowed and makes this a root scope.
    scope.Build(nullptr);
    EXPECT_EQ(scope.Scope().Parent(), nullptr);
    // A second Build would replace a scope whose services may already be in use, so it throws.
    EXPECT_THROW(scope.Build(nullptr), std::logic_error);
}

}  // namespace DiLifetimeScopeTest
