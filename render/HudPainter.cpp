/*
 * Turns the HUD's strings into quads appended to the caller's list, back to front: the pills, then
 * the shade, the card and the card's contents. Paint derives one scale from the screen and places
 * everything by it. Pill and CentredText measure their text through the atlas before placing it,
 * so box and text share a centre.
 */
#include "render/HudPainter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "render/TextLayout.h"

namespace Liftwell::Render {

namespace {

// The corner radius and the aspect go into Shape relative to the height, so size.y must not be 0.
// A pill 80 high with a corner of 40 gets 0.5, which rounds its ends fully.
QuadInstance Rect(glm::vec2 centre, glm::vec2 size, float cornerPixels, const glm::vec4& colour) {
    QuadInstance q;
    q.Model = glm::scale(glm::translate(glm::mat4(1), glm::vec3(centre, 0)), glm::vec3(size, 1));
    q.Colour = colour;
    q.Shape = {static_cast<float>(QuadShape::RoundedRect), cornerPixels / size.y, size.x / size.y, 0};
    return q;
}

// Text centred on `centre`: horizontally by its advance, vertically by the height of capitals.
void CentredText(GlyphAtlas& atlas, const std::string& text, glm::vec2 centre, float size,
                 const glm::vec4& colour, std::vector<QuadInstance>& out) {
    // The bitmap of H has kPadding on both sides, so 12 pixels come off its height: 46 leaves 34
    // at the bake height. The lower bound of 1 covers an H without a bitmap, whose height would
    // come out negative.
    const AtlasGlyph& capital = atlas.Get(U'H');
    float capHeight =
        std::max(capital.Size.y - 2.0f * GlyphAtlas::kPadding, 1.0f) * size / GlyphAtlas::kBakeHeight;
    float width = TextLayout::Measure(atlas, text, size);
    TextLayout::Append(atlas, text, {centre.x - width / 2, centre.y - capHeight / 2}, size, colour, out);
}

void Pill(GlyphAtlas& atlas, const std::string& text, glm::vec2 centre, float size, float unit,
          const HudPalette& p, std::vector<QuadInstance>& out) {
    // Empty text, such as the moves of a level without settings, draws no pill at all.
    if (text.empty()) return;
    float width = TextLayout::Measure(atlas, text, size) + 90 * unit;
    float height = size * 1.25f;
    out.push_back(Rect(centre, {width, height}, height / 2, p.Pill));
    CentredText(atlas, text, centre, size, p.Text, out);
}

}  // namespace

void HudPainter::Paint(const HudModel& hud, glm::vec2 screen, const Engine::SafeArea& safe, GlyphAtlas& atlas,
                       std::vector<QuadInstance>& out) const {
    // Without this, a zero side would make unit 0 and Rect would divide by a zero height.
    if (screen.x <= 0 || screen.y <= 0) return;
    // One reference pixel: the 1080 x 1920 layout fitted into the screen.
    const float unit = std::min(screen.x / 1080.0f, screen.y / 1920.0f);
    // A safe area without extent counts as absent, and the whole screen is used. With y up, the
    // top edge is Y + Height.
    const bool safeValid = safe.Width > 0 && safe.Height > 0;
    const float top = safeValid ? safe.Y + safe.Height : screen.y;
    const float middle = safeValid ? safe.X + safe.Width / 2 : screen.x / 2;

    Pill(atlas, hud.Title, {middle, top - 110 * unit}, 70 * unit, unit, _palette, out);
    Pill(atlas, hud.Moves, {middle, top - 220 * unit}, 50 * unit, unit, _palette, out);

    if (!hud.Ad) return;
    // The shade spans the whole screen, not just the safe area.
    out.push_back(Rect(screen / 2.0f, screen, 0, _palette.AdShade));
    glm::vec2 centre = screen / 2.0f;
    glm::vec2 card(860 * unit, 640 * unit);
    out.push_back(Rect(centre, card, 48 * unit, _palette.AdCard));
    glm::mat4 icon = glm::scale(glm::translate(glm::mat4(1), glm::vec3(centre + glm::vec2(0, 170 * unit), 0)),
                                glm::vec3(130 * unit, 130 * unit, 1));
    out.push_back(TextLayout::CenteredGlyph(atlas, kPlayIcon, icon, _palette.AdAccent));
    CentredText(atlas, "Advertisement", centre + glm::vec2(0, 10 * unit), 86 * unit, _palette.AdTitle, out);
    CentredText(atlas, hud.Ad->Placement, centre - glm::vec2(0, 90 * unit), 46 * unit, _palette.AdDetail,
                out);
    std::string left = fmt::format("{} s left", std::max(hud.Ad->SecondsLeft, 0));
    CentredText(atlas, left, centre - glm::vec2(0, 200 * unit), 58 * unit, _palette.AdAccent, out);
}

}  // namespace Liftwell::Render
