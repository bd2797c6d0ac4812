/*
 * Replaces an image's alpha by reading its whole colour, changing one channel and writing it back.
 */
#include "game/ui/effects/ImageExt.h"

#include "engine/ui/Image.h"
#include "game/ui/effects/ColorExt.h"

namespace Halvex::Tools::ImageExt {

void SetAlpha(Engine::UI::Image& image, float alpha) {
    glm::vec4 color = image.Color();
    color.a = alpha;
    image.SetColor(color);
}

void SetAlpha(Engine::UI::Image& image, uint8_t alpha) {
    // Red, green and blue are rounded too: 0.5 becomes 128 / 255.
    glm::u8vec4 color = ColorExt::ToColor32(image.Color());
    color.a = alpha;
    image.SetColor(ColorExt::FromColor32(color));
}

}  // namespace Halvex::Tools::ImageExt
