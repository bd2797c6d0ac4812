/*
 * Opens XML from a file or from memory and chooses the reader for it: a text that begins with the
 * table header is replayed, anything else goes to the parser. OpenFile only loads the bytes and
 * passes them to OpenText, so both make the same choice. A file that cannot be read or a damaged
 * table still yields a reader, one whose first Read fails.
 */
#include "engine/xml/XmlReader.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/xml/XmlNodeTable.h"
#include "engine/xml/XmlTableReader.h"
#include "engine/xml/detail/XmlParser.h"

namespace Engine {

// Node tables store these strings, so changing one makes tables already written unreadable. The
// final return covers values outside the enum.
const char* ToString(XmlNodeType type) {
    switch (type) {
        case XmlNodeType::None:
            return "None";
        case XmlNodeType::Element:
            return "Element";
        case XmlNodeType::EndElement:
            return "EndElement";
        case XmlNodeType::Text:
            return "Text";
        case XmlNodeType::CData:
            return "CData";
        case XmlNodeType::Whitespace:
            return "Whitespace";
        case XmlNodeType::Comment:
            return "Comment";
        case XmlNodeType::ProcessingInstruction:
            return "ProcessingInstruction";
        case XmlNodeType::DocumentType:
            return "DocumentType";
        case XmlNodeType::EntityReference:
            return "EntityReference";
        case XmlNodeType::Other:
            return "Other";
    }
    return "Other";
}

std::string XmlError::ToString() const {
    if (Line > 0) return fmt::format("{} line {}: {}", Source, Line, Message);
    return fmt::format("{}: {}", Source, Message);
}

std::unique_ptr<XmlReader> XmlReader::OpenText(std::string text, std::string source) {
    // A node table compiled at build time replays as it was recorded; anything else is XML.
    if (!XmlNodeTable::IsTableText(text)) return detail::ParseXml(std::move(text), std::move(source));
    std::string error;
    auto table = XmlNodeTable::FromText(text, error);
    if (!table) return XmlTableReader::Failed(std::move(source), 0, error);
    return std::make_unique<XmlTableReader>(std::move(*table), std::move(source));
}

std::unique_ptr<XmlReader> XmlReader::OpenFile(const std::filesystem::path& file) {
    // Read here rather than by the parser, whose own file errors may go to stderr.
    std::error_code ec;
    // The error_code overload returns false where the other would throw; a directory is refused
    // here too.
    if (!std::filesystem::is_regular_file(file, ec))
        return XmlTableReader::Failed(file.string(), 0, "there is no such file");
    // Binary mode keeps the bytes as they are, line ends included; the table header must match up
    // to its '\n'.
    std::ifstream in(file, std::ios::binary);
    if (!in) return XmlTableReader::Failed(file.string(), 0, "the file cannot be opened");
    std::ostringstream text;
    // An empty file sets the fail bit on the output stream only, so it passes the check below and
    // reaches OpenText as an empty text.
    text << in.rdbuf();
    if (in.bad()) return XmlTableReader::Failed(file.string(), 0, "the file cannot be read");
    return OpenText(std::move(text).str(), file.string());
}

}  // namespace Engine
