// The safe-area fitting of every canvas root on tall screens.

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/framework/ScreenTestSupport.h"

namespace Halvex::FrameworkUI {
namespace {

using Liftwell::Testing::TestScreens;

// Root and Panel are both stretched over their parent with a zero size delta, so their offsets
// start at zero and a different value read later comes from the fitting.
constexpr const char* kScreens = R"({
  "name": "UI", "components": [{"kind": "UIBaseManager"}, {"kind": "UltraWideScreenSupport", "_safeArea": "iPhoneX"}],
  "children": [
    {"name": "Menu", "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler", "referenceResolution": [1080, 1920]},
                                    {"kind": "UIBaseCanvas"}],
     "children": [{"name": "Root", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]},
    {"name": "Rootless", "components": [{"kind": "Canvas"}, {"kind": "UIBaseCanvas"}],
     "children": [{"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}
  ]
})";

// The screen size and safe area are in pixels with y counted from the bottom edge; the offsets are
// in canvas units, where a negative OffsetMax.y lowers the top edge.
struct SafeAreaCase {
    const char* Name;
    int Width, Height;
    float SafeY, SafeHeight;
    glm::vec2 OffsetMin, OffsetMax;
};

TEST(UltraWideScreenSupport, FitsTheRootsOfTallScreensOnly) {
    // Both tall rows fit a top offset of half the lost height at 1920 / 2400 = 0.8 units per
    // pixel: 80 lost gives 32, 120 gives 48. The last two rows also lose height, so a reduced safe
    // area alone must not move a root.
    const SafeAreaCase cases[] = {
        {"tall phone, notch at the top", 1080, 2400, 0, 2320, {0, 0}, {0, -32}},
        {"tall phone, home bar and notch", 1080, 2400, 60, 2280, {0, 48}, {0, -48}},
        {"reference shape: unchanged", 1080, 1920, 0, 1800, {0, 0}, {0, 0}},
        {"tablet: unchanged", 1536, 2048, 0, 2000, {0, 0}, {0, 0}},
    };
    for (const SafeAreaCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TestScreens s;
        // The size and safe area go in before the load, because the fitting reads them on the
        // first step.
        s.World.GetScreen().SetSize(c.Width, c.Height);
        s.World.GetScreen().SetSafeArea({0, c.SafeY, static_cast<float>(c.Width), c.SafeHeight});
        Engine::Node& ui = s.Load(kScreens);
        s.World.Step(Engine::kFixedStep);  // the fitting runs when its node starts
        auto& root = s.Get<Engine::UI::RectTransform>(ui, "Menu/Root");
        EXPECT_NEAR(root.OffsetMin().x, c.OffsetMin.x, 1e-3f);
        EXPECT_NEAR(root.OffsetMin().y, c.OffsetMin.y, 1e-3f);
        EXPECT_NEAR(root.OffsetMax().x, c.OffsetMax.x, 1e-3f);
        EXPECT_NEAR(root.OffsetMax().y, c.OffsetMax.y, 1e-3f);
        auto& panel = s.Get<Engine::UI::RectTransform>(ui, "Rootless/Panel");
        EXPECT_EQ(panel.OffsetMax(), glm::vec2(0, 0)) << "a canvas without a Root is skipped";
    }
}

}  // namespace
}  // namespace Halvex::FrameworkUI
