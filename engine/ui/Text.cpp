/*
 * Keeps a label's string and settings and derives the runs, plain text and layout only when they
 * are read. Setters that change a value go through Changed(), which drops the cached layout and
 * calls Touch(); SetText also marks the runs stale. LayoutInBox pulls the runs through Parse(), so
 * a caller needs no set order of calls.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/RichText.h"
#include "engine/ui/detail/Utf8.h"

namespace Engine::UI {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _parsed = false;
    Changed();
}
const std::string& Text::PlainText() const {
    Parse();
    return _plain;
}
const std::vector<TextRun>& Text::Runs() const {
    Parse();
    return _runs;
}
void Text::SetFont(FontRole font) {
    if (font != _settings.Font) _settings.Font = font, Changed();
}
void Text::SetBold(bool bold) {
    if (bold != _bold) _bold = bold, Changed();
}
void Text::SetFontSize(float size) {
    if (size != _settings.Size) _settings.Size = size, Changed();
}
void Text::SetAlignment(TextAlignment alignment) {
    if (alignment != _settings.Alignment) _settings.Alignment = alignment, Changed();
}
void Text::SetWrap(bool wrap) {
    if (wrap != _settings.Wrap) _settings.Wrap = wrap, Changed();
}
void Text::SetLineSpacing(float spacing) {
    if (spacing != _settings.LineSpacing) _settings.LineSpacing = spacing, Changed();
}
void Text::SetAutoSize(bool autoSize) {
    if (autoSize != _settings.AutoSize) _settings.AutoSize = autoSize, Changed();
}
void Text::SetMinSize(float size) {
    if (size != _settings.MinSize) _settings.MinSize = size, Changed();
}
FontRole Text::EffectiveFont() const {
    // Bold only replaces the regular face; with another role set, the flag has no effect on the
    // font.
    return _bold && _settings.Font == FontRole::Regular ? FontRole::Bold : _settings.Font;
}
void Text::Changed() {
    _layoutValid = false;
    Touch();
}
void Text::Parse() const {
    if (_parsed) return;
    Detail::ParseRichText(_text, _runs);
    // The loop below appends, so text from an earlier parse has to go first.
    _plain.clear();
    for (auto& run : _runs)
        for (char32_t c : run.Text) Detail::AppendUtf8(_plain, c);
    _parsed = true;
}

const TextLayout& Text::Layout(const IFontMetrics& metrics) const {
    return LayoutInBox(Rect() ? Rect()->LocalRect().Size : glm::vec2(0), metrics);
}

const TextLayout& Text::LayoutInBox(glm::vec2 box, const IFontMetrics& metrics) const {
    // Metrics are compared by address. A recompute overwrites _layout in place, so references
    // returned earlier then show the new result.
    if (_layoutValid && box == _layoutBox && &metrics == _layoutMetrics) return _layout;
    TextLayoutSettings settings = _settings;
    // The bold choice goes into a copy, leaving the role set by SetFont intact for when bold is
    // turned off.
    settings.Font = EffectiveFont();
    _layout.Layout(Runs(), settings, box, metrics);
    _layoutValid = true;
    _layoutBox = box;
    _layoutMetrics = &metrics;
    ++_layoutCount;
    return _layout;
}

}  // namespace Engine::UI
