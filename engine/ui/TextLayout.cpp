/*
 * Turns coloured runs into lines and positioned glyphs inside a box whose origin is at the
 * bottom-left with y up. Layout chooses the font size; LayoutAt does a complete pass at one size
 * and reports whether the result fits. Each pass overwrites the glyphs, lines and measurements, so
 * they describe the last size tried.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

namespace Engine::UI {

namespace {

// Slack for float rounding, so text that exactly fills the box neither breaks nor counts as
// overflow.
constexpr float kEpsilon = 1e-3f;

}  // namespace

// Layout: flattens the runs, breaks lines greedily (at the last space that keeps the line inside the
// box, else between letters; "\n" always), then places each line's glyphs by the alignment. With
// auto-size it tries Size, Size - 1, … down to MinSize and keeps the first that fits (MinSize when
// none does).
void TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                        glm::vec2 boxSize, const IFontMetrics& metrics) {
    if (!settings.AutoSize) {
        LayoutAt(runs, settings, settings.Size, boxSize, metrics);
        return;
    }
    // Kept at 1 or more. With Size 12.5 and MinSize 10 the loop tries 12.5, 11.5 and 10.5, and the
    // call after it lays out at 10 whether or not that fits.
    float minSize = std::max(1.0f, std::min(settings.MinSize, settings.Size));
    for (float size = settings.Size; size > minSize; size -= 1)
        if (LayoutAt(runs, settings, size, boxSize, metrics)) return;
    LayoutAt(runs, settings, minSize, boxSize, metrics);
}

bool TextLayout::LayoutAt(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float size,
                          glm::vec2 boxSize, const IFontMetrics& metrics) {
    _glyphs.clear();
    _lines.clear();
    _size = size;
    const FontRole font = settings.Font;

    // Flatten.
    std::vector<Char>& chars = _chars;
    chars.clear();
    for (size_t r = 0; r < runs.size(); ++r)
        for (char32_t c : runs[r].Text) chars.push_back({c, static_cast<uint16_t>(r)});

    // The first character of a line gets no kerning, so a character's advance depends on where its
    // line starts.
    auto advance = [&](size_t i, size_t lineStart) {
        float a = metrics.Advance(font, chars[i].CodePoint, size);
        if (i > lineStart) a += metrics.Kerning(font, chars[i - 1].CodePoint, chars[i].CodePoint, size);
        return a;
    };

    // Break into [start, end) ranges; trailing spaces are not part of a line.
    std::vector<Range>& ranges = _ranges;
    ranges.clear();
    size_t lineStart = 0;
    float width = 0;
    size_t lastSpace = SIZE_MAX;
    auto skipSpaces = [&](size_t from, size_t limit) {
        while (from < limit && chars[from].CodePoint == U' ') ++from;
        return from;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].CodePoint;
        if (c == U'\n') {
            ranges.push_back({lineStart, i});
            lineStart = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        float a = advance(i, lineStart);
        // Spaces never cause a break, and i > lineStart leaves at least one character on each
        // line. With advances of 10, no kerning and a box 35 wide, "ab cd" reaches 40 at "c": the
        // range [0, 2) is stored and the next line starts at 3.
        if (settings.Wrap && c != U' ' && i > lineStart && width + a > boxSize.x + kEpsilon) {
            if (lastSpace != SIZE_MAX && lastSpace > lineStart) {
                ranges.push_back({lineStart, lastSpace});
                lineStart = skipSpaces(lastSpace, i);
            } else {
                ranges.push_back({lineStart, i});
                lineStart = i;
            }
            lastSpace = SIZE_MAX;
            width = 0;
            // Characters after the break move to the new line and are measured again from its
            // start, as is the current one, which may have lost its kerning.
            for (size_t k = lineStart; k < i; ++k) width += advance(k, lineStart);
            a = advance(i, lineStart);
        }
        if (c == U' ') lastSpace = i;
        width += a;
    }
    // Pushed even when empty, so empty text has one line and a final "\n" adds another.
    ranges.push_back({lineStart, chars.size()});

    LineMetrics line = metrics.Line(font, size);
    float lineHeight = line.LineHeight * settings.LineSpacing;
    float height =
        ranges.empty() ? 0 : lineHeight * static_cast<float>(ranges.size() - 1) + line.Ascent + line.Descent;
    float hf = HorizontalFraction(settings.Alignment), vf = VerticalFraction(settings.Alignment);
    // With a box 100 high and text 60 high, top is 100 for upper, 80 for middle and 60 for lower
    // alignment.
    float top = height + (boxSize.y - height) * vf;
    float baseline = top - line.Ascent;
    float widest = 0;

    for (const Range& r : ranges) {
        // Trailing spaces would otherwise widen the line and shift centred or right-aligned text.
        size_t end = r.End;
        while (end > r.Start && chars[end - 1].CodePoint == U' ') --end;
        float w = 0;
        for (size_t k = r.Start; k < end; ++k) w += advance(k, r.Start);
        widest = std::max(widest, w);
        TextLine tl;
        tl.FirstGlyph = static_cast<uint32_t>(_glyphs.size());
        tl.Width = w;
        tl.Baseline = baseline;
        float x = (boxSize.x - w) * hf;
        for (size_t k = r.Start; k < end; ++k) {
            if (k > r.Start) x += metrics.Kerning(font, chars[k - 1].CodePoint, chars[k].CodePoint, size);
            float own = metrics.Advance(font, chars[k].CodePoint, size);
            // Spaces move x but produce no glyph, so GlyphCount can be less than the line's
            // character count.
            if (chars[k].CodePoint != U' ')
                _glyphs.push_back({{x, baseline}, chars[k].CodePoint, own, chars[k].Run});
            x += own;
        }
        tl.GlyphCount = static_cast<uint32_t>(_glyphs.size()) - tl.FirstGlyph;
        _lines.push_back(tl);
        baseline -= lineHeight;
    }
    _content = {widest, height};
    _overflows = height > boxSize.y + kEpsilon || (!settings.Wrap && widest > boxSize.x + kEpsilon);
    // A single letter wider than the box cannot be helped by wrapping: it counts as overflow too.
    if (settings.Wrap && widest > boxSize.x + kEpsilon) _overflows = true;
    return !_overflows;
}

}  // namespace Engine::UI
