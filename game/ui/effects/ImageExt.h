#pragma once
// ImageExt: an image's alpha, as a fraction or as an 8-bit value (the colour then keeps 8-bit
// channels, like a colour stored by a texture). Free functions; they own nothing.

#include <cstdint>

namespace Engine::UI {
class Image;
}

namespace Halvex::Tools::ImageExt {

void SetAlpha(Engine::UI::Image& image, float alpha);
void SetAlpha(Engine::UI::Image& image, uint8_t alpha);

}  // namespace Halvex::Tools::ImageExt
