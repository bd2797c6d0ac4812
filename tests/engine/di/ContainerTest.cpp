// Container: lifetimes, scopes, failures and disposal.
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace DiTest {

using Engine::Container;

// Writes "+Name" when made and "-Name" when it ends.
struct Journal {
    std::vector<std::string> lines;
};
struct Tracked {
    // The journal is held by reference and written again in the destructor, so it must outlive
    // every tracked object. The tests declare it before their containers for that reason.
    Tracked(Journal& j, std::string n) : journal(j), name(std::move(n)) {
        journal.lines.push_back("+" + name);
    }
    virtual ~Tracked() { journal.lines.push_back("-" + name); }
    Journal& journal;
    std::string name;
};
template <class T>
Container::Factory<T> Tracking(Journal& j, std::string name, int* made = nullptr) {
    // The name and the counter pointer are copied because the factory runs after this function has
    // returned; only the journal is captured by reference. A null counter means the calls are not
    // counted.
    return [&j, name, made](Container&) {
        if (made) ++*made;
        return std::make_shared<T>(j, name);
    };
}

struct Widget : Tracked {
    using Tracked::Tracked;
};
struct Gadget : Tracked {
    using Tracked::Tracked;
};
struct Unregistered {};

struct ISoundManager {
    virtual ~ISoundManager() = default;
    virtual int Volume() const = 0;
};
struct IMusic {
    virtual ~IMusic() = default;
};
struct SoundManager : ISoundManager, IMusic {
    int Volume() const override { return 7; }
};

struct NeedsScope {
    // Takes the container itself, so a registration without a factory can show which scope was
    // passed to the constructor.
    explicit NeedsScope(Container& c) : scope(&c) {}
    Container* scope;
};

struct CycleA {};
struct CycleB {};
struct CycleC {};

struct Pair {
    // Mixes a borrowed dependency with a shared one. The pair keeps its gadget alive but relies on
    // the scope to keep the widget.
    Pair(Widget& w, std::shared_ptr<Gadget> g) : widget(&w), gadget(std::move(g)) {}
    Widget* widget;
    std::shared_ptr<Gadget> gadget;
};

// --- Singleton -------------------------------------------------------------------------------

TEST(ContainerSingleton, IsMadeOnFirstResolutionNotAtRegistration) {
    Journal j;
    int made = 0;
    Container app("App");
    app.RegisterSingleton<Widget>(Tracking<Widget>(j, "w", &made));
    EXPECT_EQ(made, 0);

    Widget& first = app.Resolve<Widget>();
    Widget& second = app.Resolve<Widget>();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(&first, &second);
    // Asking for shared ownership reaches the same cached object as asking for a reference.
    EXPECT_EQ(app.ResolveShared<Widget>().get(), &first);
}

TEST(ContainerSingleton, IsMadeOnceInTheScopeThatRegistersItWhateverScopeAsks) {
    Container app("App");
    Container* factoryScope = nullptr;
    app.RegisterSingleton<Unregistered>([&](Container& c) {
        factoryScope = &c;
        return std::make_shared<Unregistered>();
    });
    auto game = app.CreateChild("Game");
    auto level = game->CreateChild("Level");

    // The first request comes from the deepest scope, so a container that built singletons in the
    // asking scope would record the level here instead of the application.
    Unregistered& fromLevel = level->Resolve<Unregistered>();
    EXPECT_EQ(factoryScope, &app);
    EXPECT_EQ(&game->Resolve<Unregistered>(), &fromLevel);
    EXPECT_EQ(&app.Resolve<Unregistered>(), &fromLevel);
}

TEST(ContainerSingleton, ResolvesItsDependenciesFromItsOwnScope) {
    // A singleton of the application scope cannot see what a game scope registers.
    Journal j;
    Container app("App");
    app.RegisterSingleton<Pair>(
        [](Container& c) { return c.Make<Pair, Widget&, std::shared_ptr<Gadget>>(); });
    auto game = app.CreateChild("Game");
    game->RegisterSingleton<Widget>(Tracking<Widget>(j, "w"));
    game->RegisterSingleton<Gadget>(Tracking<Gadget>(j, "g"));

    // The game scope has both dependencies, but the factory looks them up in the application
    // scope, which has neither. If it looked from the asking scope, a long-lived object would hold
    // parts of a shorter-lived one.
    EXPECT_THROW(game->Resolve<Pair>(), std::runtime_error);
}

TEST(ContainerSingleton, OneImplementationUnderSeveralServiceTypesIsOneObject) {
    Container app("App");
    int made = 0;
    app.RegisterSingleton<SoundManager>([&](Container&) {
           ++made;
           return std::make_shared<SoundManager>();
       })
        .As<ISoundManager, IMusic>();

    SoundManager& concrete = app.Resolve<SoundManager>();
    ISoundManager& sound = app.Resolve<ISoundManager>();
    IMusic& music = app.Resolve<IMusic>();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(&sound, static_cast<ISoundManager*>(&concrete));
    // IMusic is the second base, so its address normally differs from that of the whole object.
    // Comparing after a cast checks identity, not raw addresses.
    EXPECT_EQ(&music, static_cast<IMusic*>(&concrete));
    EXPECT_EQ(sound.Volume(), 7);
}

TEST(ContainerSingleton, InterfaceFirstRegistrationWithoutFactoryDefaultConstructs) {
    Container app("App");
    // The service type comes first and the implementation second. AsSelf adds the implementation's
    // own type, which would otherwise not be registered.
    app.RegisterSingleton<ISoundManager, SoundManager>().AsSelf();

    EXPECT_EQ(app.Resolve<ISoundManager>().Volume(), 7);
    EXPECT_EQ(&app.Resolve<ISoundManager>(), static_cast<ISoundManager*>(&app.Resolve<SoundManager>()));
    // Implementing an interface is not enough: IMusic was not named in the registration, so it
    // stays unknown to the container.
    EXPECT_FALSE(app.IsRegistered<IMusic>());
}

TEST(ContainerSingleton, ContainerConstructibleTypesGetTheirScope) {
    Container app("App");
    app.RegisterSingleton<NeedsScope>();
    EXPECT_EQ(app.Resolve<NeedsScope>().scope, &app);
}

// --- Scoped ----------------------------------------------------------------------------------

TEST(ContainerScoped, EveryScopeThatResolvesItMakesItsOwnOnce) {
    Journal j;
    int made = 0;
    Container game("Game");
    std::vector<Container*> factoryScopes;
    // There is one registration in the game scope, but the factory receives the scope that asks,
    // so each widget carries that scope's name.
    game.RegisterScoped<Widget>([&](Container& c) {
        ++made;
        factoryScopes.push_back(&c);
        return std::make_shared<Widget>(j, c.Name());
    });
    auto level1 = game.CreateChild("Level1");
    auto level2 = game.CreateChild("Level2");

    Widget& a = level1->Resolve<Widget>();
    Widget& b = level2->Resolve<Widget>();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(&level1->Resolve<Widget>(), &a);
    EXPECT_EQ(a.name, "Level1");
    EXPECT_EQ(b.name, "Level2");
    EXPECT_EQ(made, 2);
    // The factory ran once per level, in the order of the first requests; the repeated request to
    // the first level added no entry.
    EXPECT_EQ(factoryScopes, (std::vector<Container*>{level1.get(), level2.get()}));

    EXPECT_NE(&game.Resolve<Widget>(), &a);  // the registering scope has one of its own
    EXPECT_EQ(made, 3);
}

TEST(ContainerScoped, EndsWithTheScopeThatMadeIt) {
    Journal j;
    Container game("Game");
    game.RegisterScoped<Widget>([&](Container& c) { return std::make_shared<Widget>(j, c.Name()); });
    auto level = game.CreateChild("Level");
    level->Resolve<Widget>();
    game.Resolve<Widget>();

    // Ending the level releases only the widget made there. The journal is compared while the game
    // scope is still alive, so "-Game" must not appear yet.
    level.reset();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"+Level", "+Game", "-Level"}));
}

// --- Transient -------------------------------------------------------------------------------

TEST(ContainerTransient, IsNewOnEveryResolution) {
    Journal j;
    int made = 0;
    Container app("App");
    app.RegisterTransient<Widget>(Tracking<Widget>(j, "t", &made));

    auto a = app.ResolveShared<Widget>();
    auto b = app.ResolveShared<Widget>();
    EXPECT_NE(a, b);
    // A count of 1 shows that the caller is the sole owner; a container that also kept the
    // transient would give 2.
    EXPECT_EQ(a.use_count(), 1);  // handed out, not kept
    // A bare reference carries no ownership, so the container has to hold this third object
    // itself.
    Widget& c = app.Resolve<Widget>();
    EXPECT_NE(&c, a.get());
    EXPECT_EQ(made, 3);
}

TEST(ContainerTransient, ResolvedByReferenceLivesUntilTheScopeIsDisposed) {
    Journal j;
    Container app("App");
    app.RegisterTransient<Widget>(Tracking<Widget>(j, "t"));
    // The returned reference is dropped at once, yet no "-t" follows until Dispose, because the
    // scope keeps the object.
    app.Resolve<Widget>();
    EXPECT_EQ(j.lines, std::vector<std::string>{"+t"});
    app.Dispose();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"+t", "-t"}));
}

// --- Instance --------------------------------------------------------------------------------

TEST(ContainerInstance, HandsOutTheObjectRegisteredByReference) {
    Journal j;
    Widget outside(j, "outside");
    {
        Container app("App");
        app.RegisterInstance(outside);
        EXPECT_EQ(&app.Resolve<Widget>(), &outside);
        EXPECT_EQ(app.TryResolve<Widget>(), &outside);
    }
    // Checked after the container's block has ended but before the widget's own destructor runs,
    // so a "-outside" here could only come from the container.
    EXPECT_EQ(j.lines, std::vector<std::string>{"+outside"});  // not owned: the scope's end leaves it alone
}

TEST(ContainerInstance, ReleasesTheObjectRegisteredBySharedPtrWhenDisposed) {
    Journal j;
    auto owned = std::make_shared<Widget>(j, "owned");
    std::weak_ptr<Widget> watch = owned;
    Container app("App");
    // The move leaves the container as the only owner. If the test kept its own pointer, the weak
    // pointer could not expire after Dispose.
    app.RegisterInstance(std::move(owned));
    EXPECT_EQ(app.ResolveShared<Widget>().get(), watch.lock().get());

    app.Dispose();
    EXPECT_TRUE(watch.expired());
}

TEST(ContainerInstance, CanBeRegisteredUnderAnInterface) {
    SoundManager sound;
    Container app("App");
    // Naming the interface makes it the only key for this object, which is why the lookup by the
    // concrete class below gives null.
    app.RegisterInstance<ISoundManager>(sound);
    EXPECT_EQ(&app.Resolve<ISoundManager>(), static_cast<ISoundManager*>(&sound));
    EXPECT_EQ(app.TryResolve<SoundManager>(), nullptr);
}

TEST(ContainerInstance, CopyableValuesAreInstancesToo) {
    Container level("Level");
    level.RegisterInstance(std::make_shared<std::vector<int>>(std::vector<int>{3, 1, 2}));
    EXPECT_EQ(level.Resolve<std::vector<int>>(), (std::vector<int>{3, 1, 2}));
}

struct Probe : Engine::Component {};

TEST(ContainerInstance, AFreedSceneObjectFailsLoudlyInsteadOfDangling) {
    Engine::World world;
    Engine::Node& node = world.CreateNode("Probe");
    Probe& probe = node.AddComponent<Probe>();
    Container game("Game");
    // The scene owns this component and the container merely refers to it, so the component can be
    // freed while its registration remains.
    game.RegisterInstance(probe);
    EXPECT_EQ(&game.Resolve<Probe>(), &probe);

    node.Destroy();
    // Destroy marks the node and this call frees it, after which the registered reference points
    // at nothing usable.
    world.FlushDestroyed();
    try {
        game.Resolve<Probe>();
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        // The message must name the type as well as the cause, so that a stale registration can be
        // found from the text alone.
        EXPECT_NE(std::string(e.what()).find("DiTest::Probe"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("freed"), std::string::npos) << e.what();
    }
}

// --- Scopes ----------------------------------------------------------------------------------

TEST(ContainerScopes, ResolutionFallsBackToTheParent) {
    Journal j;
    Container app("App");
    app.RegisterInstance(std::make_shared<Widget>(j, "app"));
    auto game = app.CreateChild("Game");
    auto level = game->CreateChild("Level");
    // Neither the level nor the game registers a widget, so the lookup climbs two scopes to reach
    // the application's.
    EXPECT_EQ(level->Resolve<Widget>().name, "app");
    EXPECT_TRUE(level->IsRegistered<Widget>());
    EXPECT_EQ(level->Path(), "App/Game/Level");
    EXPECT_EQ(level->Parent(), game.get());
}

TEST(ContainerScopes, AChildRegistrationHidesTheParents) {
    Journal j;
    Container app("App");
    app.RegisterInstance(std::make_shared<Widget>(j, "app"));
    auto game = app.CreateChild("Game");
    game->RegisterInstance(std::make_shared<Widget>(j, "game"));
    auto level = game->CreateChild("Level");

    // The search starts at the asking scope and stops at the first match: the level has none, the
    // game has one, and the application's is not reached.
    EXPECT_EQ(level->Resolve<Widget>().name, "game");
    EXPECT_EQ(app.Resolve<Widget>().name, "app");
}

TEST(ContainerScopes, RegisteringATypeTwiceInOneScopeIsAnError) {
    Journal j;
    Container app("App");
    app.RegisterSingleton<Widget>(Tracking<Widget>(j, "a"));
    // Registering twice throws logic_error, a wiring mistake, while the failed lookups in these
    // tests throw runtime_error. Code that catches one does not catch the other.
    EXPECT_THROW(app.RegisterSingleton<Widget>(Tracking<Widget>(j, "b")), std::logic_error);
}

// --- Failures --------------------------------------------------------------------------------

TEST(ContainerFailures, AnUnregisteredTypeNamesTheTypeAndSaysToRegisterIt) {
    Container app("App");
    auto game = app.CreateChild("Game");
    try {
        game->Resolve<Unregistered>();
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("'DiTest::Unregistered'"), std::string::npos) << message;
        EXPECT_NE(message.find("Register"), std::string::npos) << message;
        // The path shows where the search began, which tells a missing registration from one made
        // in the wrong scope.
        EXPECT_NE(message.find("App/Game"), std::string::npos) << message;
    }
    // TryResolve reports an unregistered type as null, so optional services need no exception
    // handling.
    EXPECT_EQ(game->TryResolve<Unregistered>(), nullptr);
}

TEST(ContainerFailures, AMissingDependencySaysWhatNeededIt) {
    Journal j;
    Container app("App");
    app.RegisterSingleton<Pair>(
        [](Container& c) { return c.Make<Pair, Widget&, std::shared_ptr<Gadget>>(); });
    // Widget is registered and Gadget is not, so construction gets past the first parameter and
    // fails on the second.
    app.RegisterSingleton<Widget>(Tracking<Widget>(j, "w"));
    try {
        app.Resolve<Pair>();
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("'DiTest::Gadget'"), std::string::npos) << message;
        // The missing type alone would not say who asked for it, so the message adds the object
        // under construction.
        EXPECT_NE(message.find("while constructing DiTest::Pair"), std::string::npos) << message;
    }
}

TEST(ContainerFailures, ADependencyCycleIsReportedWithTheChain) {
    Container app("App");
    // Each factory resolves the next type before it returns, so none of the three can finish: A
    // waits for B, B for C, and C for A again.
    app.RegisterSingleton<CycleA>([](Container& c) {
        c.Resolve<CycleB>();
        return std::make_shared<CycleA>();
    });
    app.RegisterSingleton<CycleB>([](Container& c) {
        c.Resolve<CycleC>();
        return std::make_shared<CycleB>();
    });
    app.RegisterSingleton<CycleC>([](Container& c) {
        c.Resolve<CycleA>();
        return std::make_shared<CycleC>();
    });
    try {
        app.Resolve<CycleA>();
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("cycle"), std::string::npos) << message;
        // The chain starts at the type first asked for and repeats it at the end, which shows
        // where the loop closes.
        EXPECT_NE(message.find("DiTest::CycleA -> DiTest::CycleB -> DiTest::CycleC -> DiTest::CycleA"),
                  std::string::npos)
            << message;
    }
    // Nothing is left half-made: the scope still works.
    app.RegisterInstance(std::make_shared<Unregistered>());
    EXPECT_NE(app.TryResolve<Unregistered>(), nullptr);
}

TEST(ContainerFailures, ATransientThatNeedsItselfIsACycle) {
    Container app("App");
    app.RegisterTransient<CycleA>([](Container& c) {
        // A transient is not cached, so without a check on what is under construction this call
        // would recurse until the stack ran out.
        c.Resolve<CycleA>();
        return std::make_shared<CycleA>();
    });
    EXPECT_THROW(app.Resolve<CycleA>(), std::runtime_error);
}

TEST(ContainerFailures, AScopedObjectMayUseTheSameRegistrationInAnotherScope) {
    // Not a cycle: the level's Widget is made from the game's Widget.
    Journal j;
    Container game("Game");
    game.RegisterScoped<Widget>([&](Container& c) {
        std::string name = c.Name();
        // For the level, the parent's widget is made first and is named "Game", since that scope
        // has no parent; the level's then becomes "Level<Game". Both runs use the same
        // registration and overlap, so a cycle check must consider the scope as well as the type.
        if (c.Parent()) name += "<" + c.Parent()->Resolve<Widget>().name;
        return std::make_shared<Widget>(j, name);
    });
    auto level = game.CreateChild("Level");
    EXPECT_EQ(level->Resolve<Widget>().name, "Level<Game");
}

TEST(ContainerFailures, ResolvingFromADisposedScopeThrows) {
    Journal j;
    Container app("App");
    app.RegisterInstance(std::make_shared<Widget>(j, "w"));
    app.Dispose();
    EXPECT_TRUE(app.IsDisposed());
    EXPECT_THROW(app.Resolve<Widget>(), std::runtime_error);
    // TryResolve returns null for an unregistered type but throws here, so a disposed scope cannot
    // be mistaken for a missing service.
    EXPECT_THROW(app.TryResolve<Widget>(), std::runtime_error);
    EXPECT_THROW(app.CreateChild("Game"), std::runtime_error);
}

// --- Disposal --------------------------------------------------------------------------------

TEST(ContainerDisposal, EndsWhatTheScopeMadeInReverseCreationOrderThenItsInstances) {
    Journal j;
    // Held by pointer so that the test chooses the moment of destruction and can still read the
    // journal afterwards.
    auto container = std::make_unique<Container>("Game");
    Container& game = *container;
    game.RegisterInstance(std::make_shared<Tracked>(j, "instance"));
    // Pair needs Widget and Gadget, so they are made first and end after it.
    game.RegisterSingleton<Pair>(
        [](Container& c) { return c.Make<Pair, Widget&, std::shared_ptr<Gadget>>(); });
    game.RegisterSingleton<Widget>(Tracking<Widget>(j, "widget"));
    game.RegisterScoped<Gadget>(Tracking<Gadget>(j, "gadget"));
    // A separate type is needed because one scope accepts a service type only once. It journals
    // its own end, made after the pair.
    struct Last : Tracked {
        using Tracked::Tracked;
    };
    game.RegisterSingleton<Last>(Tracking<Last>(j, "last"));

    // This one request creates the widget, then the gadget, then the pair that uses them.
    game.Resolve<Pair>();
    game.Resolve<Last>();
    // Drops the creation entries, so the comparison below covers endings alone.
    j.lines.clear();

    container.reset();  // the destructor disposes
    // Creation order was widget, gadget, pair, last, and the endings run backwards. The pair
    // writes nothing, but it must go before the gadget, because it shares ownership of it. The
    // registered instance follows everything the scope made.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"-last", "-gadget", "-widget", "-instance"}));
}

TEST(ContainerDisposal, DisposesLiveChildScopesFirst) {
    Journal j;
    Container game("Game");
    game.RegisterScoped<Widget>([&](Container& c) { return std::make_shared<Widget>(j, c.Name()); });
    game.Resolve<Widget>();
    auto level1 = game.CreateChild("Level1");
    auto level2 = game.CreateChild("Level2");
    level1->Resolve<Widget>();
    level2->Resolve<Widget>();
    j.lines.clear();

    game.Dispose();
    // The children end newest first and the game's own widget last, so a child's objects can still
    // use the parent's services while they end.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"-Level2", "-Level1", "-Game"}));
    EXPECT_TRUE(level1->IsDisposed());
    // The test still holds the child container, so its link to the parent is cleared; the parent
    // may be destroyed before the child object is.
    EXPECT_EQ(level1->Parent(), nullptr);
    EXPECT_THROW(level1->Resolve<Widget>(), std::runtime_error);
}

TEST(ContainerDisposal, IsHarmlessTwice) {
    Journal j;
    Container app("App");
    app.RegisterSingleton<Widget>(Tracking<Widget>(j, "w"));
    app.Resolve<Widget>();
    app.Dispose();
    app.Dispose();
    // The second Dispose adds no line, so an explicit call followed by the destructor's own is
    // fine too.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"+w", "-w"}));
}

TEST(ContainerDisposal, AChildScopeMayEndBeforeItsParent) {
    Journal j;
    Container game("Game");
    game.RegisterSingleton<Widget>(Tracking<Widget>(j, "w"));
    {
        auto level = game.CreateChild("Level");
        // The level triggers the creation, but the game scope registered the singleton and keeps
        // it.
        level->Resolve<Widget>();
    }
    EXPECT_EQ(game.Resolve<Widget>().name, "w");  // the singleton belongs to the game scope
    // A single "+w" and no "-w" shows that the widget neither ended with the level nor was made
    // again.
    EXPECT_EQ(j.lines, std::vector<std::string>{"+w"});
}

}  // namespace DiTest
