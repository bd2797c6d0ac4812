// One frame of the largest level (twelve floors of two five-place parts, a six-place cabin) drawn
// offscreen with 4x multisampling, as the desktop draws it each vsync: collecting the scene,
// uploading the instances, drawing, and waiting for the GPU (Mesa's llvmpipe here), at 540 x 960 and
// at 1080 x 1920. The "of_16.7ms" counter is the frame's share of a 60 Hz frame, "triangles" the
// triangles the solids sent. The collection alone is measured too.
// The widget gallery (two canvases, every widget kind) over a level is measured the same way, with
// its draw calls, and its canvas collection alone.

#include <benchmark/benchmark.h>

#ifdef LIFTWELL_HAS_RENDER

#include <GLES3/gl3.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "GlWindow.h"
#include "LargestLevel.h"
#include "ScreenshotRunner.h"
#include "StageSession.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDrawList.h"
#include "render/PngFile.h"
#include "render/PrimitiveMeshes.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "render/UIFontMetrics.h"
#include "render/WidgetGallery.h"

namespace {

using namespace Liftwell;

constexpr glm::ivec2 kSize{1080, 1920};
constexpr double kFrameBudget = 1.0 / 60.0;

// The triangles the solids of a frame send: each instance draws its whole mesh.
double Triangles(const Render::DrawList& frame) {
    double triangles = 0;
    for (int k = 0; k < Render::kMeshKindCount; ++k) {
        const auto kind = static_cast<Render::MeshKind>(k);
        triangles += static_cast<double>(frame.Of(kind).size()) *
                     static_cast<double>(Render::PrimitiveMeshes::Of(kind).TriangleCount());
    }
    return triangles;
}

std::unique_ptr<Desktop::StageSession> LargestStage(glm::ivec2 size = kSize) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Desktop::StageSession::Settings settings;
    settings.Level = std::make_shared<Halvex::Core::LevelSettings>(Bench::LargestLevel());
    settings.ScreenWidth = size.x;
    settings.ScreenHeight = size.y;
    auto session = std::make_unique<Desktop::StageSession>(settings);
    Desktop::ScreenshotRunner::Advance(*session, {size, {}, std::nullopt});
    return session;
}

// Arguments: the width (the height is 16:9 to it) and the multisampling.
void BM_DrawLargestLevelFrame(benchmark::State& state) {
    const glm::ivec2 size{static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 16 / 9};
    auto session = LargestStage(size);
    Desktop::GlWindow window({Desktop::GlWindow::Mode::Offscreen, "bench", {64, 64}, false, 0});
    Render::Renderer renderer(session->Looks());
    Render::RenderTarget target(size, static_cast<int>(state.range(1)));
    Render::HudModel hud = session->Hud();
    auto draw = [&] {
        target.Bind();
        renderer.DrawFrame(session->World(), *session->Camera(), size, &hud);
        glFinish();
    };
    draw();  // warm: shaders compiled, buffers sized
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["of_16.7ms"] = seconds / static_cast<double>(state.iterations()) / kFrameBudget;
    state.counters["solids"] = static_cast<double>(renderer.LastFrame().SolidCount());
    state.counters["triangles"] = Triangles(renderer.LastFrame());
    state.counters["samples"] = target.Samples();
}
// 4x multisampling as the game draws, and none to see what it costs.
BENCHMARK(BM_DrawLargestLevelFrame)
    ->Args({540, 4})
    ->Args({1080, 4})
    ->Args({1080, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CollectLargestLevelScene(benchmark::State& state) {
    auto session = LargestStage();
    Render::SceneCollector collector(session->Looks(), Render::SceneStyle{});
    Render::DrawList list;
    for (auto _ : state) {
        collector.Collect(session->World(), *session->Camera(), list);
        benchmark::DoNotOptimize(list.SolidCount());
    }
    state.counters["solids"] = static_cast<double>(list.SolidCount());
    state.counters["triangles"] = Triangles(list);
    auto count = [&](std::initializer_list<Render::MeshKind> kinds) {
        size_t n = 0;
        for (Render::MeshKind k : kinds) n += list.Of(k).size();
        return static_cast<double>(n);
    };
    using Render::MeshKind;
    state.counters["boxes"] = count({MeshKind::Box});
    state.counters["spheres"] =
        count({MeshKind::Sphere, MeshKind::MediumSphere, MeshKind::SmallSphere, MeshKind::TinySphere});
    state.counters["cylinders"] = count(
        {MeshKind::Cylinder, MeshKind::SmallCylinder, MeshKind::Tube, MeshKind::SmallTube, MeshKind::Disc});
}
BENCHMARK(BM_CollectLargestLevelScene)->Unit(benchmark::kMicrosecond);

void BM_DrawWidgetGalleryFrame(benchmark::State& state) {
    auto session = LargestStage();
    Render::WidgetGallery::Build(session->World());
    Desktop::GlWindow window({Desktop::GlWindow::Mode::Offscreen, "bench", {64, 64}, false, 0});
    Render::Renderer renderer(session->Looks());
    Render::RenderTarget target(kSize, 4);
    auto draw = [&] {
        target.Bind();
        renderer.DrawFrame(session->World(), *session->Camera(), kSize, nullptr);
        glFinish();
    };
    draw();
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["of_16.7ms"] = seconds / static_cast<double>(state.iterations()) / kFrameBudget;
    state.counters["ui_draw_calls"] = renderer.LastCanvasDrawCalls();
    state.counters["ui_shapes"] = static_cast<double>(renderer.LastCanvases().Shapes.size());
    state.counters["ui_glyphs"] = static_cast<double>(renderer.LastCanvases().Glyphs.size());
}
BENCHMARK(BM_DrawWidgetGalleryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Collecting the gallery's canvases when nothing changed: the per-frame cost of the widgets on the
// CPU before any GL.
void BM_CollectWidgetGallery(benchmark::State& state) {
    auto session = LargestStage();
    Render::WidgetGallery::Build(session->World());
    Render::GlyphAtlas atlas{Render::FontSettings{}};
    Render::UIFontMetrics metrics(atlas);
    Engine::UI::UIDrawList list;
    list.Collect(session->World(), metrics);
    for (auto _ : state) {
        list.Collect(session->World(), metrics);
        benchmark::DoNotOptimize(list.Batches.size());
    }
    state.counters["batches"] = static_cast<double>(list.Batches.size());
    state.counters["items"] = static_cast<double>(list.Items.size());
}
BENCHMARK(BM_CollectWidgetGallery)->Unit(benchmark::kMicrosecond);

// Encoding and writing a full-size screenshot of a level, the last step of `--screenshot`.
void BM_WriteScreenshotPng(benchmark::State& state) {
    const Render::RgbaImage image = Render::PngFile::Read(LIFTWELL_DOCS_DIR "/screenshot-play.png");
    const auto file = std::filesystem::temp_directory_path() / "liftwell-bench-screenshot.png";
    for (auto _ : state) Render::PngFile::Write(file, image);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteScreenshotPng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

#else

// Built without the renderer (LIFTWELL_BUILD_DESKTOP=OFF): nothing to measure.
static void BM_DrawLargestLevelFrame(benchmark::State& state) {
    state.SkipWithError("built without the renderer: configure with -DLIFTWELL_BUILD_DESKTOP=ON");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_DrawLargestLevelFrame);

#endif
