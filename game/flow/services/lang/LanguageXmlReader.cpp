/*
 * Finds a language's XML file and collects its keyed texts into a sorted table. Read checks that
 * the file exists, then walks its nodes once, adding an entry when an element ends. A missing or
 * damaged file gives no table, while a repeated key leaves by exception, so callers have to handle
 * both.
 */
#include "game/flow/services/lang/LanguageXmlReader.h"

#include "engine/core/Log.h"
#include "engine/resources/TextResources.h"
#include "engine/xml/XmlReader.h"
#include "game/flow/services/lang/DuplicateLanguageKeyError.h"
#include "game/flow/services/lang/XmlParserUtils.h"

namespace Halvex::Lang {

std::string LanguageXmlReader::FilePath(std::string_view rootPath, Language lang) {
    const std::string name = ToString(lang);
    return std::string(rootPath) + name + "/" + name;
}

bool LanguageXmlReader::IssetLangFile(const Engine::TextResources& resources, std::string_view rootPath,
                                      Language lang) {
    // FilePath leaves the extension off, so it is passed separately.
    return resources.Locate(FilePath(rootPath, lang), XmlParserUtils::kExtension).has_value();
}

std::optional<LanguageXmlReader::Table> LanguageXmlReader::Read(const Engine::TextResources& resources,
                                                                std::string_view rootPath, Language lang) {
    const std::string path = FilePath(rootPath, lang);
    if (!IssetLangFile(resources, rootPath, lang)) {
        Engine::Log::Error("File not found at path " + path);
        return std::nullopt;
    }
    std::unique_ptr<Engine::XmlReader> reader = XmlParserUtils::CreateReader(resources, path, false);
    if (!reader) return std::nullopt;

    Table table;
    std::optional<std::string> pendingKey = std::string();
    std::string pendingValue;
    while (reader->Read()) {
        switch (reader->NodeType()) {
            case Engine::XmlNodeType::Element:
                pendingKey = reader->GetAttribute("key");
                break;
            case Engine::XmlNodeType::Text:
                pendingValue = reader->Value();
                break;
            case Engine::XmlNodeType::EndElement:
                if (!pendingKey || pendingKey->empty()) break;
                // Checked before adding because emplace would silently keep the first text.
                if (table.contains(*pendingKey))
                    throw DuplicateLanguageKeyError(*pendingKey, reader->Source(), reader->Line());
                table.emplace(std::move(*pendingKey), std::move(pendingValue));
                // The empty key keeps an enclosing element's end from adding another entry: after
                // an inner entry closes, its parent's end finds no key and is skipped.
                pendingKey = std::string();
                pendingValue.clear();
                break;
            default:
                break;
        }
    }
    // The loop also ends when reading fails, so the error is checked afterwards and the entries
    // gathered so far are dropped.
    if (const auto& error = reader->Error()) {
        Engine::Log::Errorf(
            "LanguageXmlReader: the language file {} is damaged: {}; its texts show their keys", path,
            error->ToString());
        return std::nullopt;
    }
    reader->Close();
    return table;
}

}  // namespace Halvex::Lang
