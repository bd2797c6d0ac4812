#pragma once
// XmlParserUtils: opening the game's XML resources and reading numeric attributes. Stateless.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class TextResources;
class XmlReader;
}  // namespace Engine

namespace Halvex::Lang {

class XmlParserUtils {
public:
    XmlParserUtils() = delete;

    // The extension of XML text resources.
    static constexpr const char* kExtension = ".xml";

    // A reader over the file at `filePath` when `isExternalLocation`, otherwise over the text
    // resource `filePath` of `resources`; for a missing resource, logs the error "Can't load local
    // resource from <path>" and returns null. Faults in the document are the reader's (Error()).
    static std::unique_ptr<Engine::XmlReader> CreateReader(const Engine::TextResources& resources,
                                                           const std::string& filePath,
                                                           bool isExternalLocation);

    // `value` = the current element's `attribute` read as a number, or -1 when the element lacks
    // it (or it is not a number, with a warning naming the line).
    static void TryGetFloatValue(const Engine::XmlReader& reader, std::string_view attribute, float& value);
};

}  // namespace Halvex::Lang
