// The yardstick for the desktop's start-up: a program that does only what any program showing one
// frame must - open the same offscreen window and frame the game's screenshot uses, clear it, and
// read the pixels back - with no game, content or fonts. bench_startup times it beside the game.
#include <cstdio>
#include <exception>

#include "GlWindow.h"
#include "render/RenderTarget.h"

int main() {
    try {
        Liftwell::Desktop::GlWindow window(
            {Liftwell::Desktop::GlWindow::Mode::Offscreen, "Liftwell", {64, 64}, false, 0});
        Liftwell::Render::RenderTarget target({1080, 1920}, 4);
        target.Bind();
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const Liftwell::Render::RgbaImage image = target.Read();
        std::printf("first-frame-baseline: drew %dx%d\n", image.Width, image.Height);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "first-frame-baseline: %s\n", e.what());
        return 1;
    }
}
