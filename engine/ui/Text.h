#pragma once
// Text: a label. Its string may hold "<color=#RRGGBBAA>…</color>" (or #RRGGBB) spans, parsed into
// coloured runs; any other text, malformed tags included, is shown as written. Layout (line breaks,
// auto-size, alignment) is cached until the text, its settings, the rect's size or the metrics
// change. A component, owned by its node.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {

class Text : public Graphic {
public:
    // The text as written, tags included (UTF-8).
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The visible text without tags, for dumps and tests (UTF-8).
    const std::string& PlainText() const;
    // The coloured runs parsed from the text.
    const std::vector<TextRun>& Runs() const;

    FontRole Font() const { return _settings.Font; }
    void SetFont(FontRole font);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    float FontSize() const { return _settings.Size; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _settings.Alignment; }
    void SetAlignment(TextAlignment alignment);
    bool Wrap() const { return _settings.Wrap; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return _settings.LineSpacing; }
    void SetLineSpacing(float spacing);
    // Auto-size: the largest size from FontSize down to MinSize at which the text fits its rect.
    bool AutoSize() const { return _settings.AutoSize; }
    void SetAutoSize(bool autoSize);
    float MinSize() const { return _settings.MinSize; }
    void SetMinSize(float size);

    // The font actually used (Bold turns the regular face bold).
    FontRole EffectiveFont() const;

    // The layout for the rect's current size, recomputed only when something it depends on changed.
    const TextLayout& Layout(const IFontMetrics& metrics) const;
    // The same for a box size the caller already has (the draw-list collection, which has just
    // brought the rect up to date).
    const TextLayout& LayoutInBox(glm::vec2 box, const IFontMetrics& metrics) const;
    // How many times the layout was recomputed (for tests and tools).
    uint64_t LayoutCount() const { return _layoutCount; }

private:
    void Parse() const;
    void Changed();

    std::string _text;
    bool _bold = false;
    TextLayoutSettings _settings;

    mutable bool _parsed = true;
    mutable std::string _plain;
    mutable std::vector<TextRun> _runs;

    mutable TextLayout _layout;
    mutable bool _layoutValid = false;
    mutable glm::vec2 _layoutBox{-1};
    mutable const IFontMetrics* _layoutMetrics = nullptr;
    mutable uint64_t _layoutCount = 0;
};

}  // namespace Engine::UI
