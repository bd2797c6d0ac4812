/*
 * Keeps one language's table of texts and answers lookups from it, and loads that language's
 * sprites from the resources on request. SetLang replaces the table, stores the language's name,
 * raises the change count and then notifies listeners; GetText and GetSprite work with what the
 * last SetLang left behind.
 */
#include "game/flow/services/lang/Localizer.h"

#include "engine/core/Log.h"
#include "engine/resources/TextResources.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/services/lang/DuplicateLanguageKeyError.h"
#include "game/flow/services/lang/detail/LangSpriteReader.h"

namespace Halvex::Lang {

namespace {
Localizer* g_current = nullptr;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a result is not expanded twice: "&amp;amp;"
    // becomes "&amp;", not "&".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

Localizer::Localizer(const Engine::TextResources& resources, Engine::IKeyValueStore& options)
    : _resources(&resources), _options(&options) {
    SetLang(defaultLang);
}

void Localizer::MountContent(Engine::TextResources& resources, const std::filesystem::path& contentDir) {
    resources.Mount(rootPath, contentDir / "lang");
}

Localizer::~Localizer() {
    // Another localiser may have become current since; destroying this one must not clear that
    // one.
    if (g_current == this) g_current = nullptr;
}

Localizer* Localizer::Current() {
    return g_current;
}

void Localizer::MakeCurrent() {
    g_current = this;
}

void Localizer::SetLang(Lang::Language code) {
    _language = code;
    try {
        _stringsDict = LanguageXmlReader::Read(*_resources, rootPath, code);
    } catch (const DuplicateLanguageKeyError& e) {
        Engine::Log::Errorf("Localizer: the language file {} line {}: {}; its texts show their keys",
                            e.File(), e.Line(), e.what());
        // Read threw before the assignment, so the previous language's table is still held;
        // dropping it makes GetText return keys instead of texts in the wrong language.
        _stringsDict.reset();
    }
    _options->WriteText(keyPref, ToString(code));
    _options->Flush();
    // Counted before the event, because widgets record Changes() while handling it and would
    // otherwise look stale afterwards.
    ++_changes;
    OnChangedLanguage.Raise(LanguageEventArgs{code});
}

std::string Localizer::GetText(std::string_view key) const {
    if (!_stringsDict) return std::string(key);
    auto it = _stringsDict->find(key);
    if (it == _stringsDict->end()) return std::string(key);
    std::string text = it->second;
    // The ampersand goes last: a table text "&amp;lt;" ends as "&lt;", whereas decoding "&amp;"
    // first would turn it into "<".
    ReplaceAll(text, "&lt;", "<");
    ReplaceAll(text, "&gt;", ">");
    ReplaceAll(text, "&amp;", "&");
    return text;
}

std::optional<Engine::UI::Sprite> Localizer::GetSprite(std::string_view key) const {
    const std::string name = ToString(_language);
    const std::string path = std::string(rootPath) + name + "/" + std::string(key);
    auto file = _resources->Locate(path, ".json");
    // Loaded only once located, so a text implies a file, which the dereference further down
    // relies on.
    auto text = file ? _resources->Load(path, ".json") : std::nullopt;
    if (!text) {
        Engine::Log::Warning("Sprite " + std::string(key) + " not found in " + name + " language");
        return std::nullopt;
    }
    try {
        return detail::ReadLangSprite(*text, file->string());
    } catch (const Core::ContentError& e) {
        Engine::Log::Errorf("Localizer: the sprite {} of the {} language is damaged: {}", key, name,
                            e.what());
        return std::nullopt;
    }
}

Lang::Language Localizer::ConvertSystemLanguage(std::string_view selected) {
    if (selected == "Russian") return Lang::Language::Russian;
    return Lang::Language::English;
}

}  // namespace Halvex::Lang
