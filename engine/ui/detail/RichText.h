#pragma once
// Parses a label's "<color=#RRGGBB[AA]>…</color>" spans (nested spans stack) into coloured runs.
// Anything else, a malformed tag or a stray "</color>" included, stays as visible text; a span left
// open runs to the end.

#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace Engine::UI::Detail {

std::vector<TextRun> ParseRichText(std::string_view text);
// The same into `runs`, reusing its runs' storage, so a label whose text changes every frame (a
// count) parses without touching the heap once its runs have grown to size.
void ParseRichText(std::string_view text, std::vector<TextRun>& runs);

}  // namespace Engine::UI::Detail
