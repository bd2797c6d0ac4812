// The reward screen's effects once they run: 50 coins flying on their arcs (the canvas particle
// system steered every frame and collected for drawing), alone and with a label counting the payout
// up. Each iteration is one frame; "allocs/frame" counts the heap allocations of those frames, which
// should be 0: the flight's buffers and the draw list are reused.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "game/ui/effects/RouletteTextFilling.h"
#include "game/ui/effects/UIMoneyFX.h"

namespace {
// Heap allocations made by this program (every operator new below).
long long gAllocations = 0;
}  // namespace

// Kept out of line: inlined into the same file, g++ takes malloc/free for a mismatched new/delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace Engine;
using namespace Engine::UI;

class BenchMetrics : public IFontMetrics {
public:
    float Advance(FontRole, char32_t, float size) const override { return 0.5f * size; }
    float Kerning(FontRole, char32_t, char32_t, float) const override { return 0; }
    LineMetrics Line(FontRole, float size) const override { return {0.8f * size, 0.2f * size, 1.2f * size}; }
};

// A reward canvas: the coins' particle system and a payout label.
struct RewardScreen {
    World world;
    BenchMetrics metrics;
    UIDrawList list;
    Halvex::Particles::UIMoneyFX* coins = nullptr;
    ParticleSystem* system = nullptr;
    Text* payout = nullptr;

    RewardScreen() {
        world.GetScreen().SetSize(1080, 1920);
        Node& canvas = world.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        Node& fx = canvas.AddChild("Coins");
        RectTransform::Ensure(fx);
        system = &fx.AddComponent<ParticleSystem>();
        system->Space = SimulationSpace::Canvas;
        system->EmissionRate = 0;
        system->Gravity = 0;
        system->StartSpeed = 0;
        system->StartSize = 0.5f;
        coins = &fx.AddComponent<Halvex::Particles::UIMoneyFX>();
        Node& label = canvas.AddChild("Payout");
        RectTransform::Ensure(label).SetSizeDelta({400, 120});
        payout = &label.AddComponent<Text>();
        payout->SetFontSize(60);
    }

    void Frame() {
        world.Step(kFixedStep);
        list.Collect(world, metrics);
    }
};

void Run(benchmark::State& state, RewardScreen& screen) {
    for (int i = 0; i < 10; ++i) screen.Frame();  // warm: buffers and batches at their size
    long long before = gAllocations;
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.list.Shapes.data());
    }
    if (screen.system->ParticleCount() != 50) state.SkipWithError("the coins stopped flying");
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
    state.counters["shapes"] = static_cast<double>(screen.list.Shapes.size());
}

// A flight long enough that every measured frame is a running one.
constexpr float kLongFlight = 1e6f;

void BM_FiftyCoinsInFlight(benchmark::State& state) {
    RewardScreen screen;
    screen.coins->Move({100, 200, 0}, {900, 1800, 0}, 50, kLongFlight);
    Run(state, screen);
}
BENCHMARK(BM_FiftyCoinsInFlight);

void BM_FiftyCoinsAndTheirPayoutCounting(benchmark::State& state) {
    RewardScreen screen;
    screen.coins->Move({100, 200, 0}, {900, 1800, 0}, 50, kLongFlight);
    // One more every frame, as a payout counted over a second changes its number every frame or two:
    // each frame sets, parses and lays out a new label text. It starts at six digits so that the
    // measured frames keep one length (a label's buffers grow only when its text gets longer).
    Halvex::FrameworkUI::RouletteTextFilling(*screen.payout, 100000, 100000 + 60 * kLongFlight, kLongFlight,
                                             0, nullptr, "+{0}");
    Run(state, screen);
}
BENCHMARK(BM_FiftyCoinsAndTheirPayoutCounting);

}  // namespace
