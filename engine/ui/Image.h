#pragma once
// Image: a graphic that shows a Sprite (a shape or an icon) tinted by its colour, optionally filled
// only in part (a progress bar, a radial timer). A component, owned by its node.

#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left (where the
// sweep starts). Values shared across methods, like the editor's one field.
enum class FillOrigin : uint8_t {
    Left = 0,
    Right = 1,
    Bottom = 0,
    Top = 1,
    RadialBottom = 0,
    RadialRight = 1,
    RadialTop = 2,
    RadialLeft = 3
};

class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);

    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // 0..1, clamped; only drawn in part when Type is Filled.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    uint8_t Origin() const { return _fillOrigin; }
    void SetFillOrigin(uint8_t origin);
    void SetFillOrigin(FillOrigin origin) { SetFillOrigin(static_cast<uint8_t>(origin)); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

private:
    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    uint8_t _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace Engine::UI
