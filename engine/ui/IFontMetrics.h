#pragma once
// IFontMetrics: the measures text layout needs from a font, at a size in reference pixels. The
// renderer supplies the real fonts' metrics; tests use a fixed-advance fake. Owned by whoever
// creates it (the renderer); text layouts only borrow it.

#include <cstdint>

namespace Engine::UI {

// Which of the game's fonts: the rounded text face (regular or bold) or the icon face.
enum class FontRole : uint8_t { Regular, Bold, Icon };

struct LineMetrics {
    float Ascent = 0;      // above the baseline, positive
    float Descent = 0;     // below the baseline, positive
    float LineHeight = 0;  // baseline to baseline
};

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(FontRole font, char32_t codePoint, float size) const = 0;
    virtual float Kerning(FontRole font, char32_t left, char32_t right, float size) const = 0;
    virtual LineMetrics Line(FontRole font, float size) const = 0;
};

}  // namespace Engine::UI
