#pragma once
// SpriteRendererExt: a sprite renderer's alpha, as a fraction or as an 8-bit value (the colour then
// keeps 8-bit channels, like a colour stored by a texture), as ImageExt does for images. Free
// functions; they own nothing.

#include <cstdint>

namespace Engine {
class SpriteRenderer;
}

namespace Halvex::Tools::SpriteRendererExt {

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha);
void SetColorAlpha(Engine::SpriteRenderer& renderer, uint8_t alpha);

}  // namespace Halvex::Tools::SpriteRendererExt
