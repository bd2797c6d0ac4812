/*
 * Normalises rects and tests them for overlap, working on copies.
 */
#include "game/ui/effects/RectExt.h"

namespace Halvex::Tools::RectExt {

Engine::UI::UIRect FlipNegative(Engine::UI::UIRect rect) {
    for (int axis = 0; axis < 2; ++axis)
        if (rect.Size[axis] < 0) {
            // Position must move while the size is still negative: x 10 with width -4 becomes x 6
            // with width 4.
            rect.Position[axis] += rect.Size[axis];
            rect.Size[axis] = -rect.Size[axis];
        }
    return rect;
}

bool Intersect(const Engine::UI::UIRect& a, const Engine::UI::UIRect& b) {
    Engine::UI::UIRect r = FlipNegative(a), s = FlipNegative(b);
    return r.Max().x > s.Min().x && r.Min().x < s.Max().x && r.Min().y < s.Max().y && r.Max().y > s.Min().y;
}

}  // namespace Halvex::Tools::RectExt
