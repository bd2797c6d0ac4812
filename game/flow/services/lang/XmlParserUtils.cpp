/*
 * Opens XML documents from a file path or from the text resources, and reads a numeric attribute
 * of the reader's current element, with -1 standing for no usable number.
 */
#include "game/flow/services/lang/XmlParserUtils.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/resources/TextResources.h"
#include "engine/xml/XmlReader.h"

namespace Halvex::Lang {

std::unique_ptr<Engine::XmlReader> XmlParserUtils::CreateReader(const Engine::TextResources& resources,
                                                                const std::string& filePath,
                                                                bool isExternalLocation) {
    if (isExternalLocation) return Engine::XmlReader::OpenFile(filePath);
    auto file = resources.Locate(filePath, kExtension);
    auto text = file ? resources.Load(filePath, kExtension) : std::nullopt;
    if (!text) {
        Engine::Log::Error("Can't load local resource from " + filePath);
        return nullptr;
    }
    // Faults name the file the resource lives in.
    return Engine::XmlReader::OpenText(std::move(*text), file->string());
}

void XmlParserUtils::TryGetFloatValue(const Engine::XmlReader& reader, std::string_view attribute,
                                      float& value) {
    // Set first so that the early returns leave -1; a caller cannot tell this from an attribute
    // that really holds -1.
    value = -1;
    auto text = reader.GetAttribute(attribute);
    if (!text) return;
    // strtod reads the "C" locale's numbers (the game never changes the locale).
    errno = 0;
    char* end = nullptr;
    const double number = std::strtod(text->c_str(), &end);
    // The whole attribute must be consumed: "12px" stops at "p" and is refused. Empty text needs
    // its own test, because end then equals the end of the string, and isfinite turns away "inf"
    // and "nan", which strtod accepts.
    if (text->empty() || end != text->c_str() + text->size() || errno == ERANGE || !std::isfinite(number)) {
        Engine::Log::Warningf(
            "XmlParserUtils: {} line {}: the attribute {}=\"{}\" is not a number; read as -1",
            reader.Source(), reader.Line(), attribute, *text);
        return;
    }
    value = static_cast<float>(number);
}

}  // namespace Halvex::Lang
