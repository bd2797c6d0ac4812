#include "engine/ui/Text.h"

#include <string_view>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Appends the code points of UTF-8 text; a malformed sequence becomes U+FFFD.
void AppendUtf8(std::string_view text, std::u32string& out) {
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= text.size())) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of text: its length and colour.
size_t OpeningTag(std::string_view text, glm::vec4& colour) {
    constexpr std::string_view kOpen = "<color=#";
    if (text.substr(0, kOpen.size()) != kOpen) return 0;
    size_t end = text.find('>', kOpen.size());
    if (end == std::string_view::npos) return 0;
    std::string_view hex = text.substr(kOpen.size(), end - kOpen.size());
    if (hex.size() != 6 && hex.size() != 8) return 0;
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c < hex.size() / 2; ++c) {
        int hi = HexDigit(hex[2 * c]), lo = HexDigit(hex[2 * c + 1]);
        if (hi < 0 || lo < 0) return 0;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    colour = {channels[0], channels[1], channels[2], channels[3]};
    return end + 1;
}

}  // namespace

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
    return _bold && _settings.Font == FontRole::Regular ? FontRole::Bold : _settings.Font;
}
void Text::Changed() {
    _layoutValid = false;
    Touch();
}

// Parse: splits the text into runs at colour tags. A span nests inside another (its closing tag
// returns to the outer colour); a span left open runs to the end; a closing tag with nothing open
// and every malformed tag stay in the text as written.
void Text::Parse() const {
    if (_parsed) return;
    _parsed = true;
    _plain.clear();
    _runs.clear();
    std::vector<glm::vec4> open;
    std::string segment;
    auto flush = [&] {
        if (segment.empty()) return;
        TextRun run;
        AppendUtf8(segment, run.Text);
        run.HasColor = !open.empty();
        if (run.HasColor) run.Color = open.back();
        // Runs in one colour merge, so a tag that changes nothing costs no extra run.
        if (!_runs.empty() && _runs.back().HasColor == run.HasColor && _runs.back().Color == run.Color)
            _runs.back().Text += run.Text;
        else
            _runs.push_back(std::move(run));
        _plain += segment;
        segment.clear();
    };
    constexpr std::string_view kClose = "</color>";
    std::string_view text = _text;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            glm::vec4 colour;
            if (size_t n = OpeningTag(text.substr(i), colour)) {
                flush();
                open.push_back(colour);
                i += n;
                continue;
            }
            if (!open.empty() && text.substr(i, kClose.size()) == kClose) {
                flush();
                open.pop_back();
                i += kClose.size();
                continue;
            }
        }
        segment += text[i++];
    }
    flush();
}

const TextLayout& Text::Layout(const IFontMetrics& metrics) const {
    glm::vec2 box = Rect() ? Rect()->LocalRect().Size : glm::vec2(0);
    if (_layoutValid && box == _layoutBox && &metrics == _layoutMetrics) return _layout;
    TextLayoutSettings settings = _settings;
    settings.Font = EffectiveFont();
    settings.MaxSize = _settings.Size;
    _layout.Layout(Runs(), settings, box, metrics);
    _layoutValid = true;
    _layoutBox = box;
    _layoutMetrics = &metrics;
    ++_layoutCount;
    return _layout;
}

}  // namespace Engine::UI
