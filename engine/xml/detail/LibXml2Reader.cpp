// The desktop's XmlReader: libxml2's xmlTextReader over a text in memory. The browser build puts its
// own reader behind the same interface, so libxml2 stays inside this file.

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <algorithm>

#include "engine/xml/XmlReader.h"
#include "engine/xml/detail/XmlParser.h"

namespace Engine {

namespace {

// No network, no DTD loading, no entity substitution beyond the predefined entities and character
// references; line numbers past 65535 kept.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;

// Copies the text, since libxml2 keeps ownership of it; null, as for a node without a value,
// becomes an empty string.
std::string Text(const xmlChar* text) {
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Three members hold the state: _reader is null once closed or if it could not be created, _error
// holds the first fault, and _ended is set when reading stops. libxml2 reports faults through
// OnError while a Read is running, so Read checks _error again after each step.
class LibXml2Reader final : public XmlReader {
public:
    LibXml2Reader(std::string text, std::string source) : _text(std::move(text)), _source(std::move(source)) {
        xmlInitParser();
        // The parser is given a pointer into _text, not a copy, so _text must stay unchanged for
        // as long as _reader lives.
        _reader = xmlReaderForMemory(_text.data(), static_cast<int>(_text.size()), _source.c_str(), nullptr,
                                     kParseOptions);
        // The constructor does not throw; the recorded fault makes the first Read return false.
        if (!_reader) {
            Fail(0, "the XML parser could not be created for this text");
            return;
        }
        // The handler keeps this pointer, so the object must stay at its address; ParseXml
        // therefore creates it on the heap.
        xmlTextReaderSetErrorHandler(_reader, &LibXml2Reader::OnError, this);
    }
    // Close runs before the members are destroyed, so the parser is freed while _text still
    // exists.
    ~LibXml2Reader() override { Close(); }

    bool Read() override {
        if (!_reader || _error) return false;
        const int result = xmlTextReaderRead(_reader);
        // libxml2 returns 1 for a node, 0 at the end and -1 on failure. A node that came with a
        // reported error is not given out: the fault ends the reading.
        if (result == 1 && !_error) return true;
        // A fallback for a failure that OnError was not told about; a more exact message already
        // recorded is kept.
        if (result < 0 && !_error)
            Fail(xmlTextReaderGetParserLineNumber(_reader), "the document is not well-formed");
        _ended = true;
        return false;
    }

    XmlNodeType NodeType() const override {
        if (!_reader || _error || _ended) return XmlNodeType::None;
        switch (xmlTextReaderNodeType(_reader)) {
            case XML_READER_TYPE_ELEMENT:
                return XmlNodeType::Element;
            case XML_READER_TYPE_END_ELEMENT:
                return XmlNodeType::EndElement;
            case XML_READER_TYPE_TEXT:
                return XmlNodeType::Text;
            case XML_READER_TYPE_CDATA:
                return XmlNodeType::CData;
            case XML_READER_TYPE_WHITESPACE:
            // Both kinds of whitespace map to one type, so callers need not tell them apart.
            case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
                return XmlNodeType::Whitespace;
            case XML_READER_TYPE_COMMENT:
                return XmlNodeType::Comment;
            case XML_READER_TYPE_PROCESSING_INSTRUCTION:
                return XmlNodeType::ProcessingInstruction;
            case XML_READER_TYPE_DOCUMENT_TYPE:
                return XmlNodeType::DocumentType;
            case XML_READER_TYPE_ENTITY_REFERENCE:
                return XmlNodeType::EntityReference;
            case XML_READER_TYPE_NONE:
                return XmlNodeType::None;
            // Covers node types with no counterpart in XmlNodeType, such as notations.
            default:
                return XmlNodeType::Other;
        }
    }

    std::string Name() const override {
        return Live() ? Text(xmlTextReaderConstName(_reader)) : std::string();
    }

    std::string Value() const override {
        return Live() ? Text(xmlTextReaderConstValue(_reader)) : std::string();
    }

    std::optional<std::string> GetAttribute(std::string_view name) const override {
        if (!Live()) return std::nullopt;
        // A string_view need not end in a zero byte, which libxml2 expects of the name.
        const std::string key(name);
        // Unlike the Const calls above, this returns a new string that belongs to the caller,
        // hence the xmlFree below.
        xmlChar* value = xmlTextReaderGetAttribute(_reader, reinterpret_cast<const xmlChar*>(key.c_str()));
        if (!value) return std::nullopt;
        std::string out = Text(value);
        xmlFree(value);
        return out;
    }

    // The call gives -1 on failure, which must not count as true.
    bool IsEmptyElement() const override { return Live() && xmlTextReaderIsEmptyElement(_reader) == 1; }

    int Line() const override {
        if (!Live()) return 0;
        // The node's own line comes first because the parser may already have read ahead of the
        // node; its position is used only when the node has no line.
        if (xmlNodePtr node = xmlTextReaderCurrentNode(_reader)) {
            const long line = xmlGetLineNo(node);
            if (line > 0) return static_cast<int>(line);
        }
        return xmlTextReaderGetParserLineNumber(_reader);
    }

    const std::string& Source() const override { return _source; }
    const std::optional<XmlError>& Error() const override { return _error; }

    // Can be called repeatedly, as the destructor does after an explicit Close. _error stays
    // readable, and the null _reader makes Read return false.
    void Close() override {
        if (_reader) xmlFreeTextReader(_reader);
        _reader = nullptr;
    }

private:
    // The guard for the accessors: once it is false they give empty values without calling
    // libxml2.
    bool Live() const { return _reader && !_error && !_ended; }

    void Fail(int line, std::string message) {
        if (_error) return;  // the first fault is the one to fix
        _error = XmlError{_source, line, std::move(message)};
    }

    // Called by libxml2 from inside a Read; self is the pointer given at registration. Warnings
    // are dropped, so they do not end the reading.
    static void OnError(void* self, const char* message, xmlParserSeverities severity,
                        xmlTextReaderLocatorPtr locator) {
        if (severity != XML_PARSER_SEVERITY_ERROR && severity != XML_PARSER_SEVERITY_VALIDITY_ERROR) return;
        std::string text = message ? message : "unknown XML fault";
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        // One line: libxml2 puts details ("Bytes: 0xE9 …") on a line of their own.
        std::replace(text.begin(), text.end(), '\n', ' ');
        // Where the parser stands names the line of the fault (the locator gives the current node's).
        auto* reader = static_cast<LibXml2Reader*>(self);
        int line = reader->_reader ? xmlTextReaderGetParserLineNumber(reader->_reader) : 0;
        // The locator is asked only when the parser gives no positive line.
        if (line <= 0 && locator) line = xmlTextReaderLocatorLineNumber(locator);
        reader->Fail(line, std::move(text));
    }

    std::string _text;  // the parser reads it in place
    std::string _source;
    xmlTextReaderPtr _reader = nullptr;
    std::optional<XmlError> _error;
    // Set when Read finds no further node; without it the accessors would still question the
    // parser after the end.
    bool _ended = false;
};

}  // namespace

std::unique_ptr<XmlReader> detail::ParseXml(std::string text, std::string source) {
    return std::make_unique<LibXml2Reader>(std::move(text), std::move(source));
}

}  // namespace Engine
