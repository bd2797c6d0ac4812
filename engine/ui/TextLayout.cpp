#include "engine/ui/TextLayout.h"

namespace Engine::UI {

void TextLayout::Layout(const std::vector<TextRun>&, const TextLayoutSettings& settings, glm::vec2,
                        const IFontMetrics&) {
    _glyphs.clear();
    _lines.clear();
    _size = settings.Size;
}

bool TextLayout::LayoutAt(const std::vector<TextRun>&, const TextLayoutSettings&, float, glm::vec2,
                          const IFontMetrics&) {
    return true;
}

}  // namespace Engine::UI
