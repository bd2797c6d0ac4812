#pragma once
// Parses a label's "<color=#RRGGBB[AA]>…</color>" spans (nested spans stack) into coloured runs.
// Anything else, a malformed tag or a stray "</color>" included, stays as visible text; a span left
// open runs to the end.

#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace Engine::UI::Detail {

std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace Engine::UI::Detail
