#pragma once
// TextLayout: lays out a text label's coloured runs into glyph positions inside a rect: line
// breaking at spaces (a word longer than the line is broken between letters), explicit "\n" breaks,
// nine-way alignment and auto-size (the largest size from the maximum down to the minimum, in steps
// of one pixel, at which everything fits). Pure computation over IFontMetrics; a plain value owned
// by its Text (or by a test).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/IFontMetrics.h"
#include "engine/ui/TextAlignment.h"

namespace Engine::UI {

// A span of text in one colour (the parsed form of "<color=#RRGGBBAA>…</color>").
struct TextRun {
    std::u32string Text;
    glm::vec4 Color{1};
    bool HasColor = false;  // false: the label's own colour
};

struct TextLayoutSettings {
    FontRole Font = FontRole::Regular;
    float Size = 40;
    TextAlignment Alignment = TextAlignment::UpperLeft;
    bool Wrap = true;
    bool AutoSize = false;  // from Size down to MinSize
    float MinSize = 10;
    float LineSpacing = 1;  // multiplies the font's line height
};

struct LaidOutGlyph {
    glm::vec2 Position{0};  // pen position on the baseline, in the rect's local space (origin lower-left)
    char32_t CodePoint = 0;
    float Advance = 0;
    uint16_t Run = 0;  // index of its TextRun
};

struct TextLine {
    uint32_t FirstGlyph = 0;
    uint32_t GlyphCount = 0;
    float Width = 0;
    float Baseline = 0;  // y in the rect's local space
};

class TextLayout {
public:
    // Lays out runs in a box of the given size (origin at its lower-left).
    void Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, glm::vec2 boxSize,
                const IFontMetrics& metrics);

    const std::vector<LaidOutGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<TextLine>& Lines() const { return _lines; }
    // The size used (the chosen size under auto-size).
    float FontSize() const { return _size; }
    // The laid-out text's extent.
    glm::vec2 ContentSize() const { return _content; }
    // True when the text did not fit the box (wider with wrapping off, or taller).
    bool Overflows() const { return _overflows; }

private:
    bool LayoutAt(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float size,
                  glm::vec2 boxSize, const IFontMetrics& metrics);

    struct Char {
        char32_t CodePoint;
        uint16_t Run;
    };
    struct Range {
        size_t Start, End;
    };

    std::vector<LaidOutGlyph> _glyphs;
    std::vector<TextLine> _lines;
    // Scratch of one layout, kept so a label laid out again reuses its storage.
    std::vector<Char> _chars;
    std::vector<Range> _ranges;
    float _size = 0;
    glm::vec2 _content{0};
    bool _overflows = false;
};

}  // namespace Engine::UI
