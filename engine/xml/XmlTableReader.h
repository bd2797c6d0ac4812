#pragma once
// XmlTableReader: an XmlReader that replays a recorded XmlNodeTable node by node, ending with the
// recorded fault (named under this reader's source) if the document had one. The opener owns it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/xml/XmlNodeTable.h"
#include "engine/xml/XmlReader.h"

namespace Engine {

class XmlTableReader final : public XmlReader {
public:
    XmlTableReader(XmlNodeTable table, std::string source);
    // A reader whose first Read fails with `message` (a table that could not be had).
    static std::unique_ptr<XmlTableReader> Failed(std::string source, int line, std::string message);

    bool Read() override;
    XmlNodeType NodeType() const override;
    std::string Name() const override;
    std::string Value() const override;
    std::optional<std::string> GetAttribute(std::string_view name) const override;
    bool IsEmptyElement() const override;
    int Line() const override;
    const std::string& Source() const override { return _source; }
    const std::optional<XmlError>& Error() const override { return _error; }
    void Close() override;

private:
    const XmlTableNode* Current() const;

    XmlNodeTable _table;
    std::string _source;
    std::optional<XmlError> _error;
    std::size_t _next = 0;  // index of the node after the current one
    bool _onNode = false;
};

}  // namespace Engine
