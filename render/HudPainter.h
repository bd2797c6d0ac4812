#pragma once
// HudPainter: lays the HUD out in screen pixels (origin bottom-left): the level title and the moves
// left in pills at the top of the safe area, and the full-screen advertisement panel while one
// plays. Sizes follow the 1080 x 1920 reference screen. Owned by the Renderer; holds only its palette.

#include <vector>

#include <glm/glm.hpp>

#include "engine/app/Screen.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"
#include "render/HudModel.h"
#include "render/SceneStyle.h"

namespace Liftwell::Render {

class HudPainter {
public:
    static constexpr char32_t kPlayIcon = 0xF144;  // Font Awesome "play-circle"

    explicit HudPainter(const HudPalette& palette) : _palette(palette) {}

    void Paint(const HudModel& hud, glm::vec2 screen, const Engine::SafeArea& safe, GlyphAtlas& atlas,
               std::vector<QuadInstance>& out) const;

private:
    HudPalette _palette;
};

}  // namespace Liftwell::Render
