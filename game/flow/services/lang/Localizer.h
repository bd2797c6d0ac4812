#pragma once
// Localizer: the table of texts of the current language, read from its language file, and the
// localised sprites. Class-wide in the game's sense: the application scope makes one for the run,
// registers it for injection and makes it Current() for widgets built outside any scope; tests
// make their own. Created in English (its "first use"); the game offers no language choice, so
// only SetLang changes it (the --lang option). Borrows the resources and the plain store, which
// must outlive it; owned by the application scope.
//
// A missing or damaged language file (not XML, a duplicate key) leaves no table: the error names
// the file (and the line), every GetText returns its key, and the switch completes as for a file
// that is missing, so every widget shows the same thing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "game/flow/services/lang/Language.h"
#include "game/flow/services/lang/LanguageEventArgs.h"
#include "game/flow/services/lang/LanguageXmlReader.h"

namespace Engine {
class IKeyValueStore;
class TextResources;
}  // namespace Engine

namespace Halvex::Lang {

class Localizer {
public:
    static constexpr const char* rootPath = "Lang/";
    // The plain store's key of the chosen language's name (written, never read back).
    static constexpr const char* keyPref = "currentLang";
    static constexpr Lang::Language defaultLang = Lang::Language::English;

    // An empty table, then SetLang(defaultLang).
    Localizer(const Engine::TextResources& resources, Engine::IKeyValueStore& options);
    ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    // Mounts the game's language folder (content/lang) at rootPath.
    static void MountContent(Engine::TextResources& resources, const std::filesystem::path& contentDir);

    // The class-wide localiser (the application scope's), or null.
    static Localizer* Current();
    // Makes this one Current(); it stops being so when destroyed.
    void MakeCurrent();

    // Reads the language's file, writes its name to the plain store under keyPref (flushed) and
    // raises OnChangedLanguage.
    void SetLang(Lang::Language code);
    // The key's text with "&lt;", "&gt;" and "&amp;" turned into "<", ">" and "&" (in that order, so
    // a file may double-escape markup); the key itself when the table lacks it or there is none.
    std::string GetText(std::string_view key) const;
    // The sprite resource rootPath + language + "/" + key; none (with a warning) when it is missing.
    std::optional<Engine::UI::Sprite> GetSprite(std::string_view key) const;
    // The device language (a SystemLanguage name such as "Russian") to the game's: English and
    // Russian are themselves, every other language is English.
    static Lang::Language ConvertSystemLanguage(std::string_view selected);

    Lang::Language Language() const { return _language; }
    // Whether the current language's file was read (a missing or damaged one leaves none).
    bool HasTable() const { return _stringsDict.has_value(); }
    // Counts the language changes, so a widget can tell whether it is up to date.
    uint64_t Changes() const { return _changes; }

    // Raised after every language change, with the new language.
    Engine::Event<const LanguageEventArgs&> OnChangedLanguage;

private:
    const Engine::TextResources* _resources;
    Engine::IKeyValueStore* _options;
    std::optional<LanguageXmlReader::Table> _stringsDict = LanguageXmlReader::Table();
    Lang::Language _language = defaultLang;
    uint64_t _changes = 0;
};

}  // namespace Halvex::Lang
