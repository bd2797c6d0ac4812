#pragma once
// LanguageEventArgs: what Localizer::OnChangedLanguage says: the language now in use. A plain value.

#include "game/flow/services/lang/Language.h"

namespace Halvex::Lang {

struct LanguageEventArgs {
    Language Lang = Language::English;
};

}  // namespace Halvex::Lang
