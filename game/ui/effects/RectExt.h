#pragma once
// RectExt: rectangle helpers. A rect with a negative width or height (dragged out leftwards or
// downwards) is normalised before it is compared. Free functions; they own nothing.

#include "engine/ui/UIRect.h"

namespace Halvex::Tools::RectExt {

// A negative width w becomes -w with x moved by w; the same for the height and y.
Engine::UI::UIRect FlipNegative(Engine::UI::UIRect rect);
// True when the normalised rects overlap; rects that only touch along an edge do not.
bool Intersect(const Engine::UI::UIRect& a, const Engine::UI::UIRect& b);

}  // namespace Halvex::Tools::RectExt
