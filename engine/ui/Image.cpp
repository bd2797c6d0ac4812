/*
 * Each setter stores a value and raises the graphic's version only if it differs, so repeating a
 * value changes nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

void Image::SetSprite(const Sprite& sprite) {
    if (!(sprite == _sprite)) _sprite = sprite, Touch();
}
void Image::SetType(ImageType type) {
    if (type != _type) _type = type, Touch();
}
void Image::SetFillMethod(FillMethod method) {
    if (method != _fillMethod) _fillMethod = method, Touch();
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison: with the amount at 1, setting 1.5 leaves the version alone.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != _fillAmount) _fillAmount = amount, Touch();
}
void Image::SetFillOrigin(uint8_t origin) {
    if (origin != _fillOrigin) _fillOrigin = origin, Touch();
}
void Image::SetFillClockwise(bool clockwise) {
    if (clockwise != _fillClockwise) _fillClockwise = clockwise, Touch();
}

}  // namespace Engine::UI
