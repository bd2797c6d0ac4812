// Laying out and collecting a screen of 200 widgets, 40 of them text labels: every frame with
// nothing changed (the common case), and after the screen (the root canvas) changed size.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Proportional-looking advances without a font file.
class BenchMetrics : public IFontMetrics {
public:
    // The factor runs from 0.40 to 0.59 with c % 20, so widths differ between letters yet repeat
    // exactly from run to run. 'A' is 65, 65 % 20 = 5, giving 0.45 × size, or 3.6 at size 8.
    float Advance(FontRole, char32_t c, float size) const override {
        return size * (0.4f + 0.01f * static_cast<float>(c % 20));
    }
    float Kerning(FontRole, char32_t, char32_t, float) const override { return 0; }
    // All three values scale with the size: at 8 they are 6.4, 1.6 and 9.6.
    LineMetrics Line(FontRole, float size) const override { return {0.8f * size, 0.2f * size, 1.2f * size}; }
};

// Ten cards down a screen, each a stretched card (a layout group) holding 15 shapes and 4 labels:
// 10 × (1 + 15 + 4) = 200 widgets, 40 labels.
struct Screen200 {
    World world;
    BenchMetrics metrics;
    UIDrawList list;

    Screen200() {
        // Set before the first collect below, so the resize benchmark knows it starts from a
        // height of 1920.
        world.GetScreen().SetSize(1080, 1920);
        Node& canvasNode = world.CreateNode("Canvas");
        canvasNode.AddComponent<Canvas>();
        canvasNode.AddComponent<CanvasScaler>();
        for (int card = 0; card < 10; ++card) {
            Node& c = canvasNode.AddChild("Card" + std::to_string(card));
            auto& r = c.AddComponent<RectTransform>();
            // Anchors are fractions of the parent, counted down from the top edge: card 0 spans
            // 0.9 to 1.0, card 3 spans 0.6 to 0.7 and card 9 spans 0 to 0.1.
            float top = 1.0f - 0.1f * static_cast<float>(card);
            r.SetAnchors({0, top - 0.1f}, {1, top});
            r.SetSizeDelta({-40, -10});
            Image& bg = c.AddComponent<Image>();
            bg.SetSprite({.Shape = ShapeKind::RoundedRect, .CornerRadius = 24, .BorderWidth = 4});
            auto& group = c.AddComponent<VerticalLayoutGroup>();
            group.SetPadding({16, 16, 8, 8});
            group.SetControlChildWidth(true);
            // Cards 0, 3, 6 and 9 get a group of their own, so the screen mixes faded and plain
            // cards.
            if (card % 3 == 0) c.AddComponent<CanvasGroup>().SetAlpha(0.9f);
            for (int i = 0; i < 19; ++i) {
                Node& w = c.AddChild("W" + std::to_string(i));
                auto& wr = w.AddComponent<RectTransform>();
                wr.SetSizeDelta({0, 8});
                if (i % 5 == 4) {
                    Text& t = w.AddComponent<Text>();
                    // The number differs from label to label, so no two labels carry the same
                    // string: card 2 with i = 9 gives 8 + 1 + 1 = 10. The colour tags put
                    // rich-text markup into the measured work.
                    t.SetText("LEVEL <color=#FFD000FF>" + std::to_string(card * 4 + i / 5 + 1) +
                              "</color> COMPLETE");
                    t.SetFontSize(8);
                    t.SetAlignment(TextAlignment::MiddleCenter);
                } else {
                    Image& img = w.AddComponent<Image>();
                    // Odd i gives a circle and even i a pill, so neighbouring shapes usually
                    // differ.
                    img.SetSprite({.Shape = i % 2 ? ShapeKind::Circle : ShapeKind::Pill});
                    img.SetColor({0.2f, 0.6f, 1, 1});
                }
            }
        }
        list.Collect(world, metrics);  // warm: buffers sized, text laid out
    }
};

// The screen is built, and collected once, before the timed loop, so set-up and first-time layout
// stay out of the result.
void BM_UISteadyScreen(benchmark::State& state) {
    Screen200 screen;
    for (auto _ : state) {
        // Nothing in the world is touched between passes, and the same list is refilled, so this
        // times a repeat collect of an unchanged screen.
        screen.list.Collect(screen.world, screen.metrics);
        benchmark::DoNotOptimize(screen.list.Glyphs.data());
    }
    // Read after the loop, from the last collect. These put the amount of output beside the time,
    // so a faster run that merely draws less can be told apart.
    state.counters["shapes"] = static_cast<double>(screen.list.Shapes.size());
    state.counters["glyphs"] = static_cast<double>(screen.list.Glyphs.size());
    state.counters["batches"] = static_cast<double>(screen.list.Batches.size());
}
BENCHMARK(BM_UISteadyScreen)->Unit(benchmark::kMicrosecond);

void BM_UIAfterRootResize(benchmark::State& state) {
    Screen200 screen;
    bool tall = false;
    for (auto _ : state) {
        tall = !tall;
        // The constructor left the height at 1920 and the first pass sets 2400, then they
        // alternate, so each collect sees a size other than the previous one. The call is timed
        // too, but it only assigns a few fields.
        screen.world.GetScreen().SetSize(1080, tall ? 2400 : 1920);
        screen.list.Collect(screen.world, screen.metrics);
        benchmark::DoNotOptimize(screen.list.Glyphs.data());
    }
}
BENCHMARK(BM_UIAfterRootResize)->Unit(benchmark::kMicrosecond);

}  // namespace
