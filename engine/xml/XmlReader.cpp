/*
 * Gives node types and faults a readable form, without needing the parser library. Neither
 * function changes anything, and a node type outside the enumeration reads as "Other".
 */
#include "engine/xml/XmlReader.h"

#include <fmt/format.h>

namespace Engine {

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

}  // namespace Engine
