// The scopes put together the way the game composes itself: an application
// scope with lazily made records and a sound service instantiated as a scene object, and a level
// scope built on a level template's root, injected in tree order and ended with the level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/LifetimeScope.h"
#include "engine/pool/Prefab.h"

namespace DiCompositionTest {

using Engine::Container;
using Engine::Node;

struct GameSettings {
    float DistanceBetweenFloors = 2.5f;
};
struct LevelSettings {
    int Id = 0;
};
struct DataStorer {
    // Counts constructions for the whole process, so a test sets it to zero before it relies on
    // the number.
    static inline int loads = 0;
    DataStorer() { ++loads; }
};
struct ISoundManager {
    virtual ~ISoundManager() = default;
    virtual void PlaySound(const char* name) = 0;
};
struct SoundManager : Engine::Component, ISoundManager {
    void Construct(GameSettings& settings) { _settings = &settings; }
    void Inject(Container& c) override { c.Call(*this, &SoundManager::Construct); }
    void PlaySound(const char*) override { ++played; }
    GameSettings* _settings = nullptr;
    int played = 0;
};

struct Floor : Engine::Component {
    void Construct(const GameSettings& settings, ISoundManager& sound) {
        _settings = &settings;
        _sound = &sound;
    }
    void Inject(Container& c) override { c.Call(*this, &Floor::Construct); }
    const GameSettings* _settings = nullptr;
    ISoundManager* _sound = nullptr;
};

struct Level : Engine::Component {
    // The list arrives by value, so the level moves its own copy into the member and leaves the
    // scope's list untouched.
    void Construct(const LevelSettings& settings, std::vector<Floor*> floors, DataStorer& storer) {
        _settings = &settings;
        _floors = std::move(floors);
        _storer = &storer;
    }
    void Inject(Container& c) override { c.Call(*this, &Level::Construct); }
    // Keeps the floor count as it was at enabling. The initial -1 tells "never enabled" apart from
    // "enabled before the floors arrived", which would give 0.
    void OnEnable() override { floorsWhenEnabled = static_cast<int>(_floors.size()); }
    const LevelSettings* _settings = nullptr;
    std::vector<Floor*> _floors;
    DataStorer* _storer = nullptr;
    int floorsWhenEnabled = -1;
};

struct LevelScope : Engine::LifetimeScope {
    void Configure(Container& c) override {
        Node& root = GetNode();
        // The factory runs at the first resolution, not here, so it holds the node by reference
        // and finds the floors that exist by then. The node has to outlive the scope's use of this
        // factory.
        c.RegisterScoped<std::vector<Floor*>>([&root](Container&) {
            // Passing true takes in inactive nodes. Floor1 is switched off in the template, and
            // the test still expects two floors.
            return std::make_shared<std::vector<Floor*>>(root.GetComponentsInChildren<Floor>(true));
        });
    }
};

TEST(Composition, AppGameAndLevelScopes) {
    Engine::World world;
    GameSettings gameSettings;
    Engine::Prefab soundPrefab{"SoundManager", [](Node& n) { n.AddComponent<SoundManager>(); }};

    Container app("App");
    // Registered by reference, so the settings must outlive the container; they are declared
    // before it and therefore destroyed after it.
    app.RegisterInstance(gameSettings);
    app.RegisterSingleton<DataStorer>();
    app.RegisterSingleton<SoundManager>([&](Container& c) {
           Node& node = c.Instantiate(world, soundPrefab);
           node.SetKeepAcrossLoads(true);
           // The scene node owns the component, so the container gets a pointer that must not
           // delete it.
           return Container::Unowned(*node.GetComponent<SoundManager>());
       })
        .As<ISoundManager>();
    auto game = app.CreateChild("Game");
    DataStorer::loads = 0;

    // A level template: root (LevelScope, Level) → two floors, the second inactive.
    Engine::Prefab levelPrefab{"Level-007", [](Node& n) {
                                   n.AddComponent<LevelScope>();
                                   n.AddComponent<Level>();
                                   n.AddChild("Floor0").AddComponent<Floor>();
                                   Node& upper = n.AddChild("Floor1");
                                   upper.AddComponent<Floor>();
                                   upper.SetActive(false);
                               }};
    LevelSettings levelSettings{7};
    // The tree starts inactive so that OnEnable waits until injection has filled the components.
    Node& root = Engine::InstantiateInactive(world, levelPrefab);
    auto levelToken = std::make_shared<int>(0);  // something owned by the level scope
    std::weak_ptr<int> levelTokenWatch = levelToken;
    Container& levelScope = root.GetComponent<LevelScope>()->Build(game.get(), [&](Container& c) {
        c.RegisterInstance(levelSettings);
        // Moving the token leaves the level scope as its owner, so the weak pointer expires once
        // that scope lets go of it.
        c.RegisterInstance(std::move(levelToken));
    });
    levelScope.InjectTree(root);
    // Activation has to follow InjectTree. The other way round, OnEnable would see an empty list
    // and record 0 floors instead of 2.
    root.SetActive(true);

    auto* level = root.GetComponent<Level>();
    EXPECT_EQ(level->_settings, &levelSettings);
    ASSERT_EQ(level->_floors.size(), 2u);
    EXPECT_EQ(level->_floors[1]->GetNode().Name(), "Floor1");
    EXPECT_EQ(level->floorsWhenEnabled, 2);
    EXPECT_EQ(DataStorer::loads, 1);  // made on first use, in the application scope
    // The level asked through the game scope, which registers nothing itself, and got the very
    // object the application scope holds.
    EXPECT_EQ(level->_storer, &app.Resolve<DataStorer>());

    auto& sound = app.Resolve<SoundManager>();
    EXPECT_EQ(sound._settings, &gameSettings);  // injected when instantiated
    EXPECT_TRUE(sound.GetNode().KeepAcrossLoads());
    // The interface is a second base of SoundManager, so its address can differ from the
    // component's; the cast makes the pointers comparable.
    EXPECT_EQ(level->_floors[0]->_sound, static_cast<ISoundManager*>(&sound));

    // The sequence service destroys the level: its scope ends, the application's services stay.
    root.Destroy();
    // Destroy only marks the node. The step frees it, and the level scope and its token go with
    // it.
    world.Step(Engine::kFixedStep);
    EXPECT_TRUE(levelTokenWatch.expired());
    EXPECT_FALSE(game->IsDisposed());
    EXPECT_EQ(&app.Resolve<ISoundManager>(), static_cast<ISoundManager*>(&sound));
}

}  // namespace DiCompositionTest
