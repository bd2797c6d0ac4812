#include "engine/xml/XmlTableReader.h"

namespace Engine {

XmlTableReader::XmlTableReader(XmlNodeTable table, std::string source)
    : _table(std::move(table)), _source(std::move(source)) {}

// The table has no nodes, so the first Read goes straight to the fault.
std::unique_ptr<XmlTableReader> XmlTableReader::Failed(std::string source, int line, std::string message) {
    XmlNodeTable table;
    table.Fault = XmlTableFault{line, std::move(message)};
    return std::make_unique<XmlTableReader>(std::move(table), std::move(source));
}

bool XmlTableReader::Read() {
    if (_error) return false;
    if (_next < _table.Nodes.size()) {
        ++_next;
        _onNode = true;
        return true;
    }
    _onNode = false;
    if (_table.Fault) _error = XmlError{_source, _table.Fault->Line, _table.Fault->Message};
    // Keeps later Reads past the end: with two nodes _next goes 0, 1, 2 and then stays at 3.
    _next = _table.Nodes.size() + 1;
    return false;
}

// _onNode is set only after _next was incremented, so _next - 1 is a valid index. The pointer goes
// into _table and is good until Close.
const XmlTableNode* XmlTableReader::Current() const {
    return _onNode && !_error ? &_table.Nodes[_next - 1] : nullptr;
}

XmlNodeType XmlTableReader::NodeType() const {
    const XmlTableNode* node = Current();
    return node ? node->Type : XmlNodeType::None;
}

std::string XmlTableReader::Name() const {
    const XmlTableNode* node = Current();
    return node ? node->Name : std::string();
}

std::string XmlTableReader::Value() const {
    const XmlTableNode* node = Current();
    return node ? node->Value : std::string();
}

std::optional<std::string> XmlTableReader::GetAttribute(std::string_view name) const {
    const XmlTableNode* node = Current();
    if (!node) return std::nullopt;
    for (const auto& [key, value] : node->Attributes)
        if (key == name) return value;
    return std::nullopt;
}

bool XmlTableReader::IsEmptyElement() const {
    const XmlTableNode* node = Current();
    return node && node->IsEmpty;
}

int XmlTableReader::Line() const {
    const XmlTableNode* node = Current();
    return node ? node->Line : 0;
}

void XmlTableReader::Close() {
    _table = {};
    _onNode = false;
    // Any value not below the emptied table's size of 0 makes Read return false. An _error already
    // set is kept, but a fault not yet reached is dropped with the table.
    _next = 1;
}

}  // namespace Engine
