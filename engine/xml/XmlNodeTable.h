#pragma once
// XmlNodeTable: the node stream an XmlReader gives for one document, recorded as a table of plain
// values, with the fault that ended it, if any. A build without an XML parser (the browser's) ships
// its XML resources as these tables, made at build time by the desktop's reader, and replays them
// through XmlTableReader, so every reader of XML sees exactly the nodes the desktop sees. A plain
// value; its text form (ToText/FromText) is the file the build writes.
//
// Text form: the line "liftwell-xml-table 1" then one JSON object:
//   {"nodes":[{"type":"Element","name":"entry","value":"","empty":true,"line":3,
//              "attributes":[["key","a"]]}, ...],
//    "error":{"line":7,"message":"..."}}      ("error" only when the document has a fault)

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/xml/XmlReader.h"

namespace Engine {

struct XmlTableNode {
    XmlNodeType Type = XmlNodeType::None;
    std::string Name;
    std::string Value;
    bool IsEmpty = false;
    int Line = 0;
    // The attributes the reader gives at this node (an element, and its end).
    std::vector<std::pair<std::string, std::string>> Attributes;

    bool operator==(const XmlTableNode&) const = default;
};

struct XmlTableFault {
    int Line = 0;
    std::string Message;

    bool operator==(const XmlTableFault&) const = default;
};

struct XmlNodeTable {
    static constexpr std::string_view kHeader = "liftwell-xml-table 1\n";

    std::vector<XmlTableNode> Nodes;
    std::optional<XmlTableFault> Fault;

    bool operator==(const XmlNodeTable&) const = default;

    // Reads `reader` to its end. The attributes of each node are those of `attributeNames` that
    // the reader gives there (a reader gives attributes by name only).
    static XmlNodeTable Record(XmlReader& reader, const std::vector<std::string>& attributeNames);
    // Every attribute name that occurs in the XML text (a superset is harmless: names an element
    // lacks are skipped).
    static std::vector<std::string> AttributeNamesIn(std::string_view xmlText);

    std::string ToText() const;
    // The table from its text form; nullopt with `error` saying what is wrong.
    static std::optional<XmlNodeTable> FromText(std::string_view text, std::string& error);
    static bool IsTableText(std::string_view text) { return text.starts_with(kHeader); }
};

}  // namespace Engine
