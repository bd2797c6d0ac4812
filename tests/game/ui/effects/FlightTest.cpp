// Flights: coins and stars flying on arcs to a target (particles on a canvas), the flying object,
// and the pooled flying star.

#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/effects/EffectLibrary.h"
#include "game/flow/services/effects/EffectPool.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/FlyingObject.h"
#include "game/ui/effects/UIMoneyFX.h"
#include "game/ui/effects/UISingleStarFX.h"
#include "game/ui/effects/detail/QuadraticBezier.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace Halvex::Particles {
namespace {

using Liftwell::Testing::TestScreens;

// A reward canvas (1080 × 1920 reference pixels on a 540 × 960 screen, 100 pixels a unit) with coins
// and a star; the money counter sits at the top right.
constexpr const char* kReward = R"({
  "name": "Reward",
  "components": [{"kind": "Canvas", "referencePixelsPerUnit": 100},
                 {"kind": "CanvasScaler", "referenceResolution": [1080, 1920]}],
  "children": [
    {"name": "Coins", "components": [
      {"kind": "ParticleSystem", "space": "Canvas", "emissionRate": 0, "gravity": 0, "startSpeed": 0,
       "startSize": 0.5, "startColor": "#FFC83CFF", "endColor": "#FFC83C80", "particleShape": "Circle"},
      {"kind": "UIMoneyFX"}]},
    {"name": "Star", "active": false, "components": [
      {"kind": "ParticleSystem", "space": "Canvas", "emissionRate": 0, "gravity": 0, "startSpeed": 0,
       "startSize": 0.9, "particleShape": "Star"},
      {"kind": "UISingleStarFX"}]},
    {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                               "anchoredPosition": [100, 300], "sizeDelta": [600, 600], "scale": [2, 2, 1]},
     "children": [{"name": "Flyer", "rect": {"sizeDelta": [80, 80]}, "components": [{"kind": "FlyingObject"}]}]},
    {"name": "MoneyIcon", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-100, -100],
                                   "sizeDelta": [90, 90]}}
  ]
})";

// Holds the loaded reward canvas with the coin system and its effect at hand. Each member is
// initialised from the ones above it, so the order of declaration matters, and the references stay
// good only while S lives.
struct Reward {
    TestScreens S;
    Engine::Node& Top = [this]() -> Engine::Node& {
        // The size comes before the load because the canvas scaler works from it: 540 / 1080 makes
        // one canvas pixel half a screen pixel, and the positions in the tests rest on that ratio.
        S.World.GetScreen().SetSize(540, 960);
        return S.Load(kReward);
    }();
    Engine::ParticleSystem& Coins = S.Get<Engine::ParticleSystem>(Top, "Coins");
    UIMoneyFX& MoneyFX = S.Get<UIMoneyFX>(Top, "Coins");
};

glm::vec2 XY(const glm::vec3& v) {
    return glm::vec2(v);
}

TEST(UIMoneyFX, CoinsStartInASquareArcToTheTargetAndSitOnItWhenTheCallbackRuns) {
    Reward r;
    // World positions of widgets on a screen canvas are screen pixels: (100, 200) is canvas pixel
    // (200, 400), that is (2, 4) in units; (500, 900) is (10, 18).
    const glm::vec3 from(100, 200, 0), to(500, 900, 0);
    const glm::vec2 fromUnits(2, 4), toUnits(10, 18);
    int calls = 0;
    // Both flags start false, so a callback that never runs fails the checks on them as well as
    // the count of calls.
    bool allOnTarget = false, allAlive = false;
    // The state of the coins is sampled inside the callback, because by the time the test regains
    // control more frames have run and the coins may have changed.
    r.MoneyFX.Move(from, to, 10, 1, [&] {
        ++calls;
        allOnTarget = r.Coins.ParticleCount() == 10;
        allAlive = true;
        for (const Engine::Particle& p : r.Coins.Particles()) {
            // The comparison is exact: on arrival each coin has to hold the target position
            // itself.
            allOnTarget = allOnTarget && XY(p.Position) == toUnits;
            allAlive = allAlive && p.Age < p.Lifetime;
        }
    });

    // No frame has run yet, so Move must have created the coins before returning.
    ASSERT_EQ(r.Coins.ParticleCount(), 10);
    std::vector<glm::vec2> starts;
    for (const Engine::Particle& p : r.Coins.Particles()) {
        // The starting square reaches one unit, or 100 canvas pixels, to each side of the start
        // point. The positions are random, so only this limit can be checked.
        EXPECT_LE(glm::abs(XY(p.Position) - fromUnits).x, 1.0f);
        EXPECT_LE(glm::abs(XY(p.Position) - fromUnits).y, 1.0f);
        EXPECT_FLOAT_EQ(p.Lifetime, 1.1f) << "the coins outlive the flight";
        EXPECT_FLOAT_EQ(p.Size, 0.5f);
        EXPECT_EQ(p.Color, glm::vec4(1, 200 / 255.0f, 60 / 255.0f, 1));
        // Each coin flies on its own curve from its own start, so the starts are kept to compute
        // the expected positions later.
        starts.push_back(XY(p.Position));
    }
    EXPECT_GT(glm::distance(starts[0], starts[1]), 0.0f) << "scattered, not stacked";

    r.S.World.StepFrames(31);  // the 31st end of frame draws t = 30 frames / 1 s = 0.5
    const float t = 30 * Engine::kFixedStep;
    for (size_t i = 0; i < starts.size(); ++i) {
        // The middle control point is the coin's own start plus CurveOffset, so the scatter fades
        // out as the curves converge on the shared target.
        glm::vec2 expected = FrameworkUI::detail::QuadraticBezier(
            starts[i], starts[i] + glm::vec2(UIBaseParticles::CurveOffset), toUnits, t);
        EXPECT_NEAR(glm::distance(XY(r.Coins.Particles()[i].Position), expected), 0, 1e-3f);
        glm::vec2 line = glm::normalize(toUnits - starts[i]),
                  off = XY(r.Coins.Particles()[i].Position) - starts[i];
        // With a line of length one, the cross product is the coin's distance from the straight
        // path, here required to be more than half a unit.
        EXPECT_GT(std::abs(line.x * off.y - line.y * off.x), 0.5f) << "off the straight line: an arc";
    }
    // The alpha goes from 1 down to 128 / 255, so halfway it is about 0.75.
    EXPECT_NEAR(r.Coins.Particles()[0].Color.a, (1 + 128 / 255.0f) / 2, 0.02f) << "colour over lifetime at t";

    // About 0.52 s have passed, and 0.55 s more make 1.07 s: after the 1 s flight but before the
    // coins die at 1.1 s. The 0.2 s step further down then passes that limit too.
    r.S.World.StepSeconds(0.55);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(allOnTarget);
    EXPECT_TRUE(allAlive);
    r.S.World.StepSeconds(0.2);
    EXPECT_EQ(r.Coins.ParticleCount(), 0) << "gone once their 1.1 s are over";
}

TEST(UIMoneyFX, TheCoinsAreDrawnWithTheirCanvasAtTheirPositions) {
    Reward r;
    // The callback may be left out. Start and target are in screen pixels, as for the other
    // flights.
    r.MoneyFX.Move({270, 480, 0}, {500, 900, 0}, 10, 1);
    r.S.World.Step(Engine::kFixedStep);
    Engine::UI::UIDrawList list;
    UITest::FakeFontMetrics metrics;
    list.Collect(r.S.World, metrics);
    // The count must match before the loop, which pairs shape i with particle i and so also relies
    // on the shapes being collected in particle order.
    ASSERT_EQ(list.Shapes.size(), 10u);
    for (size_t i = 0; i < list.Shapes.size(); ++i) {
        const Engine::UI::UIShapeQuad& q = list.Shapes[i];
        // The middle of two opposite corners is the quad's centre. Particle positions are in units
        // of 100 canvas pixels, hence the factor on the next line, and the start size 0.5 gives a
        // quad of 50 pixels.
        glm::vec2 centre = (q.Corners[0] + q.Corners[2]) * 0.5f;
        EXPECT_NEAR(glm::distance(centre, XY(r.Coins.Particles()[i].Position) * 100.0f), 0, 1e-3f);
        EXPECT_EQ(q.Size, glm::vec2(50));
        EXPECT_EQ(q.Shape.Shape, Engine::UI::ShapeKind::Circle);
    }
}

TEST(UIMoneyFX, ACoinFlightStoppedByHidingItsNodeNeverCallsBack) {
    Reward r;
    int calls = 0;
    r.MoneyFX.Move({100, 200, 0}, {500, 900, 0}, 10, 1, [&] { ++calls; });
    r.S.World.StepSeconds(0.4);
    // Hiding the node 0.4 s into the 1 s flight must end it, not pause it. The node is shown again
    // for a full second below, more than the 0.6 s that were left, so a resumed flight would be
    // caught calling back.
    r.MoneyFX.GetNode().SetActive(false);
    r.S.World.StepSeconds(1);
    r.MoneyFX.GetNode().SetActive(true);
    r.S.World.StepSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(r.MoneyFX.IsFlying());
}

TEST(UISingleStarFX, TheStarStartsExactlyAtTheStartAndItsNodeIsShown) {
    Reward r;
    auto& star = r.S.Get<UISingleStarFX>(r.Top, "Star");
    auto& system = r.S.Get<Engine::ParticleSystem>(r.Top, "Star");
    star.Move({100, 200, 0}, {500, 900, 0}, 3, 0.5f);
    // The layout has this node switched off, so Move itself has to activate it before its
    // particles can play.
    EXPECT_TRUE(star.GetNode().ActiveInHierarchy());
    ASSERT_EQ(system.ParticleCount(), 3);
    // Unlike the coins, the stars are not scattered: all three share the exact start, (100, 200)
    // in screen pixels being (2, 4) in units.
    for (const Engine::Particle& p : system.Particles()) EXPECT_EQ(p.Position, glm::vec3(2, 4, 0));
    EXPECT_TRUE(system.IsPlaying());
}

TEST(UIMoneyFX, WithoutAParticleSystemItSaysSoAndTheFlowGoesOn) {
    Engine::World world;
    auto& fx = world.CreateNode("Coins").AddComponent<UIMoneyFX>();
    // The capture has to exist before Move, which is when the error is logged.
    Engine::CaptureLog log;
    int calls = 0;
    fx.Move({0, 0, 0}, {1, 1, 0}, 10, 1, [&] { ++calls; });
    // No frame is stepped, so the callback must run inside Move itself. Whatever waits for the
    // flight to end can then carry on even though nothing flies.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("has no ParticleSystem", Engine::LogLevel::Error));
}

}  // namespace
}  // namespace Halvex::Particles

namespace Halvex::Core {
namespace {

TEST(FlyingObject, FliesOnTheArcWithZGoingStraightAndShrinksAtTheEndWhenChained) {
    Engine::World world;
    Engine::Node& node = world.CreateNode("Star");
    auto& star = node.AddComponent<FlyingObject>();
    int calls = 0;
    // Move hands back the object so the shrink can be chained on: from full size to a tenth,
    // taking 0.2 s after a wait of 0.8 s, which ends together with the 1 s flight.
    star.Move({0, 0, 2}, {10, 0, 4}, 1, [&] { ++calls; })
        .AddScaleTween({1, 1, 1}, {0.1f, 0.1f, 0.1f}, 0.2f, 0.8f);
    // The z of the start, 2, is not applied yet; the node still has its own 0 until the flight's
    // frames set it.
    EXPECT_EQ(node.Position(), glm::vec3(0, 0, 0)) << "placed on the start's x and y at once";

    world.StepFrames(31);
    const float t = 30 * Engine::kFixedStep;
    // The start is the origin, so the control point is CurveOffset alone. The curve is worked out
    // in x and y, and z is checked separately as a straight blend: 2 + 2 × 0.5 = 3.
    glm::vec2 arc =
        FrameworkUI::detail::QuadraticBezier({0, 0}, glm::vec2(FlyingObject::CurveOffset), {10, 0}, t);
    EXPECT_NEAR(node.Position().x, arc.x, 1e-3f);
    EXPECT_NEAR(node.Position().y, arc.y, 1e-3f);
    EXPECT_GT(node.Position().y, 0.7f) << "bowed upwards";
    EXPECT_NEAR(node.Position().z, 2 + 2 * t, 1e-3f);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1)) << "the shrinking waits 0.8 s";

    // This brings the time to about 0.92 s, partway through the shrink that began at 0.8 s. The
    // next 0.15 s pass the end of both the flight and the shrink.
    world.StepSeconds(0.4);
    EXPECT_LT(node.LocalScale().x, 0.8f);
    world.StepSeconds(0.15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node.Position(), glm::vec3(10, 0, 4));
    EXPECT_EQ(node.LocalScale(), glm::vec3(0.1f));
}

TEST(FlyingObject, AWidgetFliesToAnotherWidgetThroughItsScaledParent) {
    Liftwell::Testing::TestScreens s;
    s.World.GetScreen().SetSize(540, 960);
    Engine::Node& top = s.Load(Halvex::Particles::kReward);
    // The flyer sits in a panel that is scaled by 2 and anchored to a corner, so its local
    // coordinates differ from the world ones in both scale and origin. A flight that wrote world
    // positions straight into the widget would miss both ends checked here.
    auto& flyer = s.Get<FlyingObject>(top, "Panel/Flyer");
    auto& flyerRect = s.Get<Engine::UI::RectTransform>(top, "Panel/Flyer");
    auto& icon = s.Get<Engine::UI::RectTransform>(top, "MoneyIcon");
    const glm::vec3 from(60, 80, 0);
    const glm::vec3 to = Tools::CanvasExt::WidgetWorldPosition(icon);
    bool arrived = false;
    // The distance is measured at the moment of the callback, so the widget must already be in
    // place when it runs.
    flyer.Move(from, to, 0.5f, [&] {
        arrived = glm::distance(Tools::CanvasExt::WidgetWorldPosition(flyerRect), to) < 1e-2f;
    });
    EXPECT_NEAR(glm::distance(Tools::CanvasExt::WidgetWorldPosition(flyerRect), from), 0, 1e-2f);
    s.World.StepSeconds(0.6);
    EXPECT_TRUE(arrived);
}

TEST(FlyingStar, ThePoolPreCreatesTwoFlyingStarWidgetsWithATrail) {
    Engine::World world;
    EffectPool pool(world, EffectLibrary::Load(ContentLoader::DefaultContentDir()));
    pool.Prefill();
    const EffectDefinition* def = pool.Library().Find("FlyingStar");
    // Ends the test if the library has no such effect, since the definition is read on the next
    // line.
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Prefill, 2);
    int stars = 0;
    // Each comparison adds 0 or 1, so this counts the stars that wait under the pool's root before
    // one has been asked for.
    for (auto& child : pool.Pool().Root().Children()) stars += child->Name() == "FlyingStar";
    EXPECT_EQ(stars, 2);

    Engine::Node& canvas = world.CreateNode("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    // The star is a widget, so it is requested with a canvas node as its parent.
    Engine::Node* star = pool.Get("FlyingStar", {0, 0, 0}, glm::quat(1, 0, 0, 0), &canvas);
    ASSERT_NE(star, nullptr);
    EXPECT_NE(star->GetComponent<FlyingObject>(), nullptr);
    EXPECT_NE(star->GetComponent<Engine::UI::Image>(), nullptr);
    auto systems = star->GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(systems.size(), 1u);
    // The trail is simulated in canvas space and its node has a RectTransform, so it is laid out
    // as part of the canvas, as the star is.
    EXPECT_EQ(systems[0]->Space, Engine::SimulationSpace::Canvas);
    EXPECT_NE(systems[0]->GetNode().GetComponent<Engine::UI::RectTransform>(), nullptr);
}

}  // namespace
}  // namespace Halvex::Core
