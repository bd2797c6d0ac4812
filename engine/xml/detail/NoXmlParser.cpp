// The browser build has no XML parser: its XML resources are node tables made at build time by the
// desktop's reader (XmlNodeTable, liftwell-xml-tables). A text that is plain XML is refused with a
// fault that says so, never guessed at.

#include "engine/xml/XmlTableReader.h"
#include "engine/xml/detail/XmlParser.h"

namespace Engine::detail {

std::unique_ptr<XmlReader> ParseXml(std::string, std::string source) {
    return XmlTableReader::Failed(std::move(source), 0,
                                  "this build reads XML only as the node tables made when it was built; "
                                  "rebuild it so that the file is compiled with the others");
}

}  // namespace Engine::detail
