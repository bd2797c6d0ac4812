#pragma once
// Language: the languages the game knows; a language file and its folder are named after the
// member ("Russian" is Lang/Russian/Russian). Only English and Russian ship with texts. A plain value.

#include <optional>
#include <string>
#include <string_view>

namespace Halvex::Lang {

enum class Language {
    English = 0,
    Spanish = 1,
    PortuguesePortugal = 2,
    PortugueseBrazil = 3,
    Russian = 4,
    Turkish = 5,
    German = 6,
    Italian = 7,
};

constexpr Language kAllLanguages[] = {
    Language::English,          Language::Spanish, Language::PortuguesePortugal,
    Language::PortugueseBrazil, Language::Russian, Language::Turkish,
    Language::German,           Language::Italian};

const char* ToString(Language language);
std::optional<Language> LanguageFromName(std::string_view name);
// "English, Spanish, …", for the message of an unknown name.
std::string LanguageNames();
// The value of a --lang option; none, with `error` saying what is accepted, for an unknown name.
std::optional<Language> LanguageFromOption(std::string_view value, std::string& error);

}  // namespace Halvex::Lang
