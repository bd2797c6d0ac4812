#pragma once
// LanguageXmlReader: reads a language file, an XML text resource at rootPath + name + "/" + name
// (name: the language's member name), into its table of texts. Stateless.
//
// The file is read node by node, keeping a pending key and a pending value (both empty at first):
//   element start  pending key = its "key" attribute (none when it lacks one);
//   text node      pending value = the text (whitespace-only text and CDATA are not text nodes);
//   element end    with a pending key that is neither none nor empty: a key already in the table
//                  throws DuplicateLanguageKeyError; otherwise (key, value) is added and both are
//                  reset to empty.
// A self-closing element has no end of its own, so its key stays pending until the next end (and
// is added there with the pending value), unless a later element start replaces it first.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/services/lang/Language.h"

namespace Engine {
class TextResources;
}

namespace Halvex::Lang {

class LanguageXmlReader {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    LanguageXmlReader() = delete;

    // The table of the language's file. None, with the error logged, when the file is missing
    // ("File not found at path <path>") or damaged (not XML, bytes not in its encoding: the error
    // names the file and the line). Throws DuplicateLanguageKeyError for a key named twice.
    static std::optional<Table> Read(const Engine::TextResources& resources, std::string_view rootPath,
                                     Language lang);
    // Whether a text resource exists at the language file's path.
    static bool IssetLangFile(const Engine::TextResources& resources, std::string_view rootPath,
                              Language lang);
    // rootPath + name + "/" + name.
    static std::string FilePath(std::string_view rootPath, Language lang);
};

}  // namespace Halvex::Lang
