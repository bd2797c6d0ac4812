// Injection: Call with parameter types deduced from the method, InjectTree in tree order, and
// instantiating a template through the container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/pool/Prefab.h"

namespace DiInjectionTest {

using Engine::Container;
using Engine::Node;

struct GameSettings {
    int Floors = 3;
};
struct DataStorer {
    int Money = 0;
};
struct Camera {};
struct Floor;

// The order in which injection steps ran.
struct Order {
    std::vector<std::string> names;
};

// One parameter of every supported form.
struct EveryForm : Engine::Component {
    // Covers mutable and const references, a raw pointer, shared pointers by value and by const
    // reference, plain values, and the container itself. Call works out each argument from this
    // signature, so changing a parameter's type changes what is looked up.
    void Construct(DataStorer& storer, const GameSettings& settings, Camera* camera,
                   std::shared_ptr<DataStorer> sharedStorer, std::vector<Floor*> floors, int count,
                   const std::shared_ptr<Camera>& sharedCamera, Container& scope) {
        _storer = &storer;
        _settings = &settings;
        _camera = camera;
        _sharedStorer = std::move(sharedStorer);
        _floors = std::move(floors);
        _count = count;
        _sharedCamera = sharedCamera;
        // The container is passed without being registered; the fixture registers nothing of that
        // type.
        _scope = &scope;
    }
    void Inject(Container& c) override { c.Call(*this, &EveryForm::Construct); }

    DataStorer* _storer = nullptr;
    const GameSettings* _settings = nullptr;
    Camera* _camera = nullptr;
    std::shared_ptr<DataStorer> _sharedStorer;
    std::vector<Floor*> _floors;
    int _count = 0;
    std::shared_ptr<Camera> _sharedCamera;
    Container* _scope = nullptr;
};

// Records its node's name when injected, and whether it was injected when enabled.
struct Named : Engine::Component {
    void Initialize(Order& order) {
        _order = &order;
        order.names.push_back(GetNode().Name());
    }
    void Inject(Container& c) override { c.Call(*this, &Named::Initialize); }
    // Turns the order of injection and enabling into a flag: if OnEnable ran first, the pointer
    // would still be null and the flag would stay false.
    void OnEnable() override { injectedWhenEnabled = _order != nullptr; }

    Order* _order = nullptr;
    bool injectedWhenEnabled = false;
};

// Injection through a base class's Construct.
struct LevelBase : Engine::Component {
    void Construct(GameSettings& settings) { _settings = &settings; }
    GameSettings* _settings = nullptr;
};
struct SimpleLevel : LevelBase {
    // The method pointer belongs to LevelBase while the object is a SimpleLevel, so Call has to
    // accept a method of a base class.
    void Inject(Container& c) override { c.Call(*this, &LevelBase::Construct); }
};

struct NotInjected : Engine::Component {};

struct Calculator {
    // Sum is const and returns a value, so it exercises both a const method pointer and the
    // passing back of a result.
    int Sum(const GameSettings& settings, DataStorer& storer) const { return settings.Floors + storer.Money; }
};

class Injection : public ::testing::Test {
protected:
    Injection() {
        // The settings and the order are registered by reference and so remain the fixture's own
        // objects; the others are owned by the scope.
        scope.RegisterInstance(settings);
        scope.RegisterInstance(std::make_shared<DataStorer>(DataStorer{5}));
        scope.RegisterSingleton<Camera>();
        // Registers a copy of the fixture's list, so the tests compare contents and not the
        // address of the vector.
        scope.RegisterInstance(std::make_shared<std::vector<Floor*>>(floors));
        scope.RegisterInstance(std::make_shared<int>(42));
        scope.RegisterInstance(order);
    }
    Engine::World world;
    GameSettings settings;
    // These are made-up addresses for a type that is only declared. They may be copied and
    // compared but must never be dereferenced.
    std::vector<Floor*> floors{reinterpret_cast<Floor*>(0x10), reinterpret_cast<Floor*>(0x20)};
    Order order;
    // Declared last, so it is destroyed first, while the world, the settings and the order it
    // refers to still exist.
    Container scope{"Level"};
};

TEST_F(Injection, CallResolvesEveryParameterFormFromItsDeclaredType) {
    Node& node = world.CreateNode("Thing");
    auto& c = node.AddComponent<EveryForm>();
    scope.InjectNode(node);

    EXPECT_EQ(c._storer, &scope.Resolve<DataStorer>());
    EXPECT_EQ(c._storer->Money, 5);
    EXPECT_EQ(c._settings, &settings);
    EXPECT_EQ(c._camera, &scope.Resolve<Camera>());
    // Both forms of the parameter lead to one object, so the shared pointer and the reference hold
    // the same address.
    EXPECT_EQ(c._sharedStorer.get(), c._storer);
    EXPECT_EQ(c._floors, floors);
    EXPECT_EQ(c._count, 42);
    EXPECT_EQ(c._sharedCamera.get(), c._camera);
    EXPECT_EQ(c._scope, &scope);
}

TEST_F(Injection, ValueParametersAreCopies) {
    Node& node = world.CreateNode("Thing");
    auto& c = node.AddComponent<EveryForm>();
    scope.InjectNode(node);
    // Empties the component's own list. Had the parameter been bound to the registered vector, the
    // size below would be 0 instead of 2.
    c._floors.clear();
    EXPECT_EQ(scope.Resolve<std::vector<Floor*>>().size(), 2u);
}

TEST_F(Injection, CallReturnsWhatTheMethodReturnsAndAcceptsConstMethods) {
    Calculator calculator;
    // Floors defaults to 3 and the registered DataStorer holds 5, so the call returns 8.
    EXPECT_EQ(scope.Call(calculator, &Calculator::Sum), 3 + 5);
}

TEST_F(Injection, AMissingParameterFailsTheCallWithItsTypeName) {
    struct Lonely : Engine::Component {
        void Construct(Calculator&) {}
    };
    // This component has no node; Call needs just an object and a method, not a place in the
    // scene.
    Lonely lonely;
    try {
        // The fixture registers no Calculator, so the lookup fails before Construct can run.
        scope.Call(lonely, &Lonely::Construct);
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("DiInjectionTest::Calculator"), std::string::npos) << e.what();
    }
}

TEST_F(Injection, AConstructDeclaredOnABaseClassIsFound) {
    Node& node = world.CreateNode("Level");
    auto& level = node.AddComponent<SimpleLevel>();
    scope.InjectTree(node);
    EXPECT_EQ(level._settings, &settings);
}

TEST_F(Injection, InjectTreeVisitsEveryComponentInTreeOrderIncludingInactiveNodes) {
    // Root            [Named, NotInjected, Named]
    //  ├─ A (inactive) [Named]
    //  │   └─ A1       [Named]
    //  └─ B            [Named]
    //      └─ B1 (inactive) [Named]
    Node& root = world.CreateNode("Root");
    root.AddComponent<Named>();
    root.AddComponent<NotInjected>();
    root.AddComponent<Named>();
    Node& a = root.AddChild("A");
    a.AddComponent<Named>();
    a.AddChild("A1").AddComponent<Named>();
    a.SetActive(false);
    Node& b = root.AddChild("B");
    b.AddComponent<Named>();
    Node& b1 = b.AddChild("B1");
    b1.AddComponent<Named>();
    b1.SetActive(false);

    scope.InjectTree(root);
    // A node comes before its children, and the whole branch under A is finished before B. Root
    // appears twice because it has two Named components; NotInjected records nothing.
    EXPECT_EQ(order.names, (std::vector<std::string>{"Root", "Root", "A", "A1", "B", "B1"}));
}

TEST_F(Injection, InjectNodeLeavesTheChildrenAlone) {
    Node& root = world.CreateNode("Root");
    root.AddComponent<Named>();
    root.AddChild("Child").AddComponent<Named>();
    scope.InjectNode(root);
    EXPECT_EQ(order.names, std::vector<std::string>{"Root"});
}

TEST_F(Injection, InjectTreeSkipsDestroyedNodes) {
    Node& root = world.CreateNode("Root");
    root.AddChild("Gone").AddComponent<Named>();
    root.AddChild("Kept").AddComponent<Named>();
    // The node is marked but not yet freed, since nothing flushes the world here, so InjectTree
    // has to pass over it by itself.
    root.FindChild("Gone")->Destroy();
    scope.InjectTree(root);
    EXPECT_EQ(order.names, std::vector<std::string>{"Kept"});
}

TEST_F(Injection, InstantiateInjectsTheNewTreeBeforeItIsEnabled) {
    Node& parent = world.CreateNode("Parent");
    Engine::Prefab prefab{"Effect", [](Node& n) {
                              n.AddComponent<Named>();
                              n.AddChild("Part").AddComponent<Named>();
                          }};
    // In glm's quaternion constructor the first number is w, so this is the identity: the effect
    // is moved but not rotated.
    Node& instance = scope.Instantiate(world, prefab, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), &parent);

    EXPECT_EQ(instance.Parent(), &parent);
    EXPECT_TRUE(instance.ActiveInHierarchy());
    EXPECT_EQ(instance.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(order.names, (std::vector<std::string>{"Effect", "Part"}));
    // Each component must have received its order before OnEnable. Enabling the tree first would
    // leave these flags false.
    for (Named* n : instance.GetComponentsInChildren<Named>()) EXPECT_TRUE(n->injectedWhenEnabled);
}

TEST_F(Injection, InstantiateThatFailsToInjectLeavesNothingBehind) {
    struct Needy : Engine::Component {
        void Construct(Calculator&) {}
        void Inject(Container& c) override { c.Call(*this, &Needy::Construct); }
    };
    Engine::Prefab prefab{"Needy", [](Node& n) { n.AddComponent<Needy>(); }};
    // Injection throws after the node has been created, so Instantiate has to destroy the partly
    // prepared tree before the exception reaches the caller.
    EXPECT_THROW(scope.Instantiate(world, prefab), std::runtime_error);
    // Frees what is marked as destroyed, so that the lookup below finds no root of that name.
    world.FlushDestroyed();
    EXPECT_EQ(world.FindRoot("Needy"), nullptr);
}

}  // namespace DiInjectionTest
