#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// Room for rounding: a text measured to exactly the box's width still fits.
constexpr float kFitSlack = 0.01f;
}  // namespace

void TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, glm::vec2 boxSize,
                        const IFontMetrics& metrics) {
    if (!settings.AutoSize) {
        LayoutAt(runs, settings, settings.Size, boxSize, metrics);
        return;
    }
    const float minSize = std::max(settings.MinSize, 1.0f);
    float size = std::max(settings.MaxSize, minSize);
    // One pixel at a time from the largest size: labels are short, and a size that fits is found
    // within a few steps in practice.
    while (!LayoutAt(runs, settings, size, boxSize, metrics) && size > minSize)
        size = std::max(size - 1.0f, minSize);
}

// LayoutAt: places every glyph at one font size. Lines break at "\n"; with wrapping on, a line
// that would pass the box's width breaks after its last space (the spaces at the break are not
// counted in its width), or between letters when one word is longer than the line. Lines are then
// aligned in the box: each horizontally by its own width, the block vertically by its height from
// the first line's ascent to the last line's descent. Returns whether everything fits the box.
bool TextLayout::LayoutAt(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float size,
                          glm::vec2 boxSize, const IFontMetrics& metrics) {
    _glyphs.clear();
    _lines.clear();
    _size = size;
    _overflows = false;
    const LineMetrics line = metrics.Line(settings.Font, size);
    const float lineStep = line.LineHeight * settings.LineSpacing;

    // Pass 1: glyphs with x positions relative to their line's start; lines by glyph ranges.
    float penX = 0;
    char32_t previous = 0;
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;  // index of the last space on the current line
    auto endLine = [&](size_t end) {
        TextLine l;
        l.FirstGlyph = static_cast<uint32_t>(lineStart);
        l.GlyphCount = static_cast<uint32_t>(end - lineStart);
        _lines.push_back(l);
        lineStart = end;
        lastSpace = SIZE_MAX;
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char32_t cp : runs[r].Text) {
            if (cp == U'\n') {
                LaidOutGlyph g;
                g.CodePoint = cp;
                g.Run = static_cast<uint16_t>(r);
                g.Position.x = penX;
                _glyphs.push_back(g);
                endLine(_glyphs.size());
                penX = 0;
                previous = 0;
                continue;
            }
            float advance = metrics.Advance(settings.Font, cp, size);
            float kern = previous ? metrics.Kerning(settings.Font, previous, cp, size) : 0;
            float x = penX + kern;
            if (settings.Wrap && cp != U' ' && x + advance > boxSize.x + kFitSlack && _glyphs.size() > lineStart) {
                size_t breakAt = lastSpace != SIZE_MAX ? lastSpace + 1 : _glyphs.size();
                endLine(breakAt);
                // The rest of the broken word starts the new line.
                float shift = breakAt < _glyphs.size() ? _glyphs[breakAt].Position.x : x;
                for (size_t k = breakAt; k < _glyphs.size(); ++k) _glyphs[k].Position.x -= shift;
                x -= shift;
                if (breakAt == _glyphs.size()) x = 0;
            }
            LaidOutGlyph g;
            g.CodePoint = cp;
            g.Advance = advance;
            g.Run = static_cast<uint16_t>(r);
            g.Position.x = x;
            if (cp == U' ') lastSpace = _glyphs.size();
            _glyphs.push_back(g);
            penX = x + advance;
            previous = cp;
        }
    }
    if (lineStart < _glyphs.size() || _lines.empty()) endLine(_glyphs.size());

    // Pass 2: widths without the spaces (and break) at a line's end, then alignment.
    float widest = 0;
    for (TextLine& l : _lines) {
        size_t end = l.FirstGlyph + l.GlyphCount;
        while (end > l.FirstGlyph && (_glyphs[end - 1].CodePoint == U' ' || _glyphs[end - 1].CodePoint == U'\n')) --end;
        l.Width = end > l.FirstGlyph ? _glyphs[end - 1].Position.x + _glyphs[end - 1].Advance : 0;
        widest = std::max(widest, l.Width);
    }
    const float height = line.Ascent + line.Descent + lineStep * static_cast<float>(_lines.size() - 1);
    _content = {widest, height};
    const float hFraction = HorizontalFraction(settings.Alignment);
    const float vFraction = VerticalFraction(settings.Alignment);
    const float top = boxSize.y - (boxSize.y - height) * (1.0f - vFraction);
    for (size_t i = 0; i < _lines.size(); ++i) {
        TextLine& l = _lines[i];
        l.Baseline = top - line.Ascent - lineStep * static_cast<float>(i);
        const float left = (boxSize.x - l.Width) * hFraction;
        for (uint32_t k = l.FirstGlyph; k < l.FirstGlyph + l.GlyphCount; ++k)
            _glyphs[k].Position = {left + _glyphs[k].Position.x, l.Baseline};
    }
    _overflows = height > boxSize.y + kFitSlack || widest > boxSize.x + kFitSlack;
    return !_overflows;
}

}  // namespace Engine::UI
