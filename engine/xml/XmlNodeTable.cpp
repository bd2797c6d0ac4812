/*
 * Turns the node stream of an XmlReader into a table of plain values, and that table into a header
 * line plus JSON and back. A reader gives attributes by name only, so Record needs the names
 * beforehand, and AttributeNamesIn gathers them from the raw text. ToText and FromText share their
 * JSON keys and the type names of ToString, so a change on one side must be made on the other.
 * FromText reports damaged input through its error string and nullopt.
 */
#include "engine/xml/XmlNodeTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// TypeNamed searches only this list, so a new enumerator must be added here too; otherwise ToText
// would write its name and FromText would refuse it.
constexpr std::array kTypes{XmlNodeType::None,         XmlNodeType::Element,
                            XmlNodeType::EndElement,   XmlNodeType::Text,
                            XmlNodeType::CData,        XmlNodeType::Whitespace,
                            XmlNodeType::Comment,      XmlNodeType::ProcessingInstruction,
                            XmlNodeType::DocumentType, XmlNodeType::EntityReference,
                            XmlNodeType::Other};

// The inverse of ToString, found by comparing names, so the spelling is kept in one place. The
// match is exact, case included.
std::optional<XmlNodeType> TypeNamed(std::string_view name) {
    for (XmlNodeType type : kTypes)
        if (name == ToString(type)) return type;
    return std::nullopt;
}

bool IsNameStart(char c) {
    // The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

}  // namespace

XmlNodeTable XmlNodeTable::Record(XmlReader& reader, const std::vector<std::string>& attributeNames) {
    XmlNodeTable table;
    while (reader.Read()) {
        XmlTableNode node;
        node.Type = reader.NodeType();
        node.Name = reader.Name();
        node.Value = reader.Value();
        node.IsEmpty = reader.IsEmptyElement();
        node.Line = reader.Line();
        // Asked of every node: the parser answers for an element's end too.
        for (const std::string& name : attributeNames)
            if (auto value = reader.GetAttribute(name)) node.Attributes.emplace_back(name, *value);
        table.Nodes.push_back(std::move(node));
    }
    // Asked only once Read has returned false. The nodes before the fault stay in the table, so a
    // replay gives them first and then fails.
    if (const auto& error = reader.Error()) table.Fault = XmlTableFault{error->Line, error->Message};
    return table;
}

std::vector<std::string> XmlNodeTable::AttributeNamesIn(std::string_view text) {
    // Every name directly followed by '=' and a quote (spaces allowed between).
    std::set<std::string> names;
    for (size_t i = 0; i < text.size(); ++i) {
        // Begins only where a name begins: in "2nd='x'" the 'n' follows a name character, so "nd"
        // is not taken for a name.
        if (!IsNameStart(text[i]) || (i > 0 && IsNameChar(text[i - 1]))) continue;
        size_t end = i;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        size_t at = end;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at >= text.size() || text[at] != '=') continue;
        ++at;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        // For "key = 'a'", end is 3, the '=' is at 4 and the quote at 6, so "key" is added. Quoted
        // values are scanned like other text, so names inside them may be added as well.
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) names.emplace(text.substr(i, end - i));
        // The loop's own increment then continues at end, just past the name.
        i = end - 1;
    }
    // The set leaves the names sorted and without duplicates, so Record asks for each one once and
    // in a stable order.
    return {names.begin(), names.end()};
}

std::string XmlNodeTable::ToText() const {
    // ordered_json keeps the keys in the order they are added here; the plain json type would sort
    // them.
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    for (const XmlTableNode& n : Nodes) {
        nlohmann::ordered_json node;
        node["type"] = ToString(n.Type);
        node["name"] = n.Name;
        node["value"] = n.Value;
        node["empty"] = n.IsEmpty;
        node["line"] = n.Line;
        nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
        // Two strings make a two-element JSON array, which keeps the attributes in order; FromText
        // reads them back by index 0 and 1.
        for (const auto& [name, value] : n.Attributes) attributes.push_back({name, value});
        node["attributes"] = std::move(attributes);
        nodes.push_back(std::move(node));
    }
    nlohmann::ordered_json doc;
    doc["nodes"] = std::move(nodes);
    // Here the list holds pairs that each start with a string, so it becomes an object instead.
    if (Fault) doc["error"] = {{"line", Fault->Line}, {"message", Fault->Message}};
    // dump() writes no line breaks of its own, and it throws if a string is not valid UTF-8.
    return std::string(kHeader) + doc.dump() + "\n";
}

std::optional<XmlNodeTable> XmlNodeTable::FromText(std::string_view text, std::string& error) {
    if (!IsTableText(text)) {
        // The header's last character is its newline, cut off to keep the message on one line.
        error = "it is not an XML table (its first line is not \"" +
                std::string(kHeader.substr(0, kHeader.size() - 1)) + "\")";
        return std::nullopt;
    }
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception, which the next check catches.
    const auto doc = nlohmann::json::parse(text.substr(kHeader.size()), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array()) {
        error = "the XML table is damaged (not a JSON object with \"nodes\")";
        return std::nullopt;
    }
    XmlNodeTable table;
    // at() throws on a missing key and get() on a wrong type; both end in the catch below, and the
    // partly filled table is dropped.
    try {
        for (const auto& n : doc["nodes"]) {
            XmlTableNode node;
            auto type = TypeNamed(n.at("type").get<std::string>());
            if (!type) {
                error = "the XML table names an unknown node type '" + n.at("type").get<std::string>() + "'";
                return std::nullopt;
            }
            node.Type = *type;
            node.Name = n.at("name").get<std::string>();
            node.Value = n.at("value").get<std::string>();
            node.IsEmpty = n.at("empty").get<bool>();
            node.Line = n.at("line").get<int>();
            for (const auto& a : n.at("attributes"))
                node.Attributes.emplace_back(a.at(0).get<std::string>(), a.at(1).get<std::string>());
            table.Nodes.push_back(std::move(node));
        }
        if (doc.contains("error"))
            table.Fault = XmlTableFault{doc["error"].at("line").get<int>(),
                                        doc["error"].at("message").get<std::string>()};
    } catch (const nlohmann::json::exception& e) {
        error = std::string("the XML table is damaged: ") + e.what();
        return std::nullopt;
    }
    return table;
}

}  // namespace Engine
