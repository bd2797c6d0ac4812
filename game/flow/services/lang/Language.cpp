/*
 * Converts languages to and from their member names by searching kAllLanguages with ToString, so
 * both directions share one spelling. A new language needs a case in ToString and an entry in that
 * array. The names also form the language files' paths, so changing one changes where its texts
 * are looked for.
 */
#include "game/flow/services/lang/Language.h"

namespace Halvex::Lang {

const char* ToString(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Spanish:
            return "Spanish";
        case Language::PortuguesePortugal:
            return "PortuguesePortugal";
        case Language::PortugueseBrazil:
            return "PortugueseBrazil";
        case Language::Russian:
            return "Russian";
        case Language::Turkish:
            return "Turkish";
        case Language::German:
            return "German";
        case Language::Italian:
            return "Italian";
    }
    return "?";
}

std::optional<Language> LanguageFromName(std::string_view name) {
    // The match is exact, including case: "russian" finds nothing.
    for (Language language : kAllLanguages)
        if (name == ToString(language)) return language;
    return std::nullopt;
}

std::string LanguageNames() {
    std::string names;
    for (Language language : kAllLanguages)
        names += (names.empty() ? "" : ", ") + std::string(ToString(language));
    return names;
}

std::optional<Language> LanguageFromOption(std::string_view value, std::string& error) {
    std::optional<Language> lang = LanguageFromName(value);
    // `error` is written only on failure; a known name leaves it unchanged.
    if (!lang)
        error = "--lang: '" + std::string(value) + "' is not a language; write one of " + LanguageNames();
    return lang;
}

}  // namespace Halvex::Lang
