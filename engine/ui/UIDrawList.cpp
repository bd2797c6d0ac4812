#include "engine/ui/UIDrawList.h"

namespace Engine::UI {

void UIDrawList::Clear() {
    Canvases.clear();
    Batches.clear();
    Items.clear();
    Shapes.clear();
    Runs.clear();
    Glyphs.clear();
    Clips.clear();
}

void UIDrawList::Collect(World&, const IFontMetrics&) {
    Clear();
}

}  // namespace Engine::UI
