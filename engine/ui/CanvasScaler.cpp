/*
 * Derives the scale from widths alone: 2160 over 1080 gives 2.
 */
#include "engine/ui/CanvasScaler.h"

namespace Engine::UI {

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    if (ReferenceResolution.x <= 0 || screenSize.x <= 0) return 1;
    return screenSize.x / ReferenceResolution.x;
}

}  // namespace Engine::UI
