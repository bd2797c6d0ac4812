// The shipped effects gallery: it holds every effect kind and plays a payout as the reward screens
// do (the count, the coins, the stars), ending with everything on its target.

#include <gtest/gtest.h>

#include <set>

#include "engine/app/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/CanvasExt.h"
#include "game/ui/effects/UIMoneyFX.h"
#include "game/ui/effects/UISingleStarFX.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace Halvex::FrameworkUI {
namespace {

using Tools::CanvasExt::WidgetWorldPosition;

// Loads the gallery screen by name through UIScreenLoader and watches its payout play on a 540 ×
// 960 screen. The members depend on their order: the loader uses the library and kinds of S, and
// Top uses both to set the screen size and then load. One test collects the kind names the loader
// recorded; the other steps time and compares the text, the particles and the flying star with
// their targets. Particles live in their system's own space and widgets in world space, so
// InSystem converts a widget's centre before the two are compared.
struct Gallery {
    Liftwell::Testing::TestScreens S;
    UIScreenLoader Loader{S.Library, S.Kinds};
    Engine::Node& Top = [this]() -> Engine::Node& {
        // The size is set before loading, so that positions taken while the screen starts up
        // already belong to this size.
        S.World.GetScreen().SetSize(540, 960);
        return Loader.Load("UIGalleryEffects", S.Holder);
    }();
    const std::string& Earned() {
        return S.Get<Engine::UI::Text>(Top, "Root/Card/EarnedRow/EarnedMoney").GetText();
    }
    // Drops the leading sign before parsing, so "+25" gives 25. A text with no digits after the
    // first character makes stoi throw.
    int EarnedValue() { return std::stoi(Earned().substr(1)); }
    // Where a widget's centre lies in the space of an effect's particle system.
    glm::vec2 InSystem(const char* effect, const char* widget) {
        auto& fx = S.Get<Particles::UIBaseParticles>(Top, effect);
        auto& system = S.Get<Engine::ParticleSystem>(Top, effect);
        return glm::vec2(
            fx.ToSystemSpace(system, WidgetWorldPosition(S.Get<Engine::UI::RectTransform>(Top, widget))));
    }
};

TEST(EffectsGallery, HoldsEveryEffectKind) {
    Gallery g;
    std::set<std::string> used;
    // Several nodes may use the same kind; the set folds them into one name, so the test asks for
    // presence and not for a number.
    for (auto& loaded : g.Loader.Components()) used.insert(loaded.Kind->Name);
    for (std::string kind :
         {"UIAnchorPositionTween", "UIBadgeTween", "UIRotateBounceTween", "UIRotateTween", "UIScaleSequence",
          "UIScaleTween", "UIStripeTween", "RotateTween", "DisableAfterDelay", "UIButtonFeeling",
          "FlyingObject", "UIMoneyFX", "UISingleStarFX"})
        EXPECT_TRUE(used.contains(kind)) << kind;
}

TEST(EffectsGallery, PaysOutWithACountCoinsAndStarsThatEndOnTheirTargets) {
    Gallery g;
    EXPECT_EQ(g.Earned(), "+0");
    g.S.Seconds(0.5);
    // The count is caught between its ends: about half of the final 25, with a wide margin on both
    // sides.
    EXPECT_GT(g.EarnedValue(), 5);
    EXPECT_LT(g.EarnedValue(), 20);
    auto& coins = g.S.Get<Engine::ParticleSystem>(g.Top, "Root/Coins");
    ASSERT_EQ(coins.ParticleCount(), 10);
    glm::vec2 icon = g.InSystem("Root/Coins", "Root/CoinPill/CoinIcon");
    for (const Engine::Particle& p : coins.Particles())
        EXPECT_GT(glm::distance(glm::vec2(p.Position), icon), 0.5f) << "on the way";

    g.S.Seconds(0.55);  // past the 1 s flights, inside the coins' 1.1 s
    EXPECT_EQ(g.Earned(), "+25");
    ASSERT_EQ(coins.ParticleCount(), 10);
    // The comparison is exact, so the last step of the flight has to put each coin on the target
    // itself and not merely close to it.
    for (const Engine::Particle& p : coins.Particles()) EXPECT_EQ(glm::vec2(p.Position), icon);
    auto& star = g.S.Get<Engine::ParticleSystem>(g.Top, "Root/StarBurst");
    ASSERT_EQ(star.ParticleCount(), 1);
    EXPECT_EQ(glm::vec2(star.Particles()[0].Position), g.InSystem("Root/StarBurst", "Root/Card/Pulse"));
    auto& flyer = g.S.Get<Engine::UI::RectTransform>(g.Top, "Root/Card/FlyingStar");
    glm::vec3 score =
        WidgetWorldPosition(g.S.Get<Engine::UI::RectTransform>(g.Top, "Root/ScorePill/StarIcon"));
    // The flying star is a widget placed through its parents' transforms, so a small rounding
    // error is allowed here, unlike for the particles.
    EXPECT_NEAR(glm::distance(WidgetWorldPosition(flyer), score), 0, 1e-2f);
    EXPECT_EQ(flyer.GetNode().LocalScale(), glm::vec3(0.1f)) << "shrunk as it lands";
}

}  // namespace
}  // namespace Halvex::FrameworkUI
