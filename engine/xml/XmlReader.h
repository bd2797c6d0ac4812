#pragma once
// XmlReader: a forward-only pull reader over one XML document, node by node in document order, the
// way a language file or any other XML resource is read. An element written self-closing
// ("<entry key='a'/>") is one Element node with IsEmptyElement() and no EndElement of its own.
// Text nodes hold non-whitespace character data with entities and character references already
// replaced; whitespace-only text between elements is Whitespace, a CDATA section is CData. No DTD,
// external entity or network resource is ever loaded. A fault (not well-formed, bytes not in the
// document's encoding, a file that cannot be opened) ends the reading: Read() returns false and
// Error() names the source and the line. The opener owns the reader; one thread only. The
// implementation behind this interface is libxml2's xmlTextReader on the desktop; no caller names
// a libxml2 type. A text that is a compiled XmlNodeTable (the browser build ships its XML that way,
// having no parser) is replayed node for node as the desktop's reader recorded it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class XmlNodeType {
    None,  // before the first Read, after the last one and after a fault
    Element,
    EndElement,
    Text,
    CData,
    Whitespace,  // whitespace-only text, significant or not
    Comment,
    ProcessingInstruction,
    DocumentType,
    EntityReference,
    Other,
};

const char* ToString(XmlNodeType type);

struct XmlError {
    std::string Source;  // the file, or the name the text was opened under
    int Line = 0;        // 1-based; 0 when the fault has no line (a file that cannot be opened)
    std::string Message;

    // "Source line N: Message" (without the line when there is none).
    std::string ToString() const;
};

class XmlReader {
public:
    virtual ~XmlReader() = default;

    // A reader over the file; a file that cannot be opened is a fault at the first Read.
    static std::unique_ptr<XmlReader> OpenFile(const std::filesystem::path& file);
    // A reader over a text held in memory; `source` names it in faults (the file it came from).
    static std::unique_ptr<XmlReader> OpenText(std::string text, std::string source);

    // Moves to the next node: true when there is one, false at the end of the document or on a
    // fault (then Error() is set).
    virtual bool Read() = 0;
    virtual XmlNodeType NodeType() const = 0;
    // The element's name (qualified), or the node kind's name for other nodes ("#text").
    virtual std::string Name() const = 0;
    // The text of a Text, CData, Whitespace or Comment node; empty otherwise.
    virtual std::string Value() const = 0;
    // The current element's attribute, entities replaced; none when it lacks it.
    virtual std::optional<std::string> GetAttribute(std::string_view name) const = 0;
    virtual bool IsEmptyElement() const = 0;
    // The line of the current node, 1-based.
    virtual int Line() const = 0;
    virtual const std::string& Source() const = 0;
    // The fault that ended the reading, if any.
    virtual const std::optional<XmlError>& Error() const = 0;
    // Frees the document; further Reads return false.
    virtual void Close() = 0;
};

}  // namespace Engine
