#pragma once
// The XML parser behind XmlReader::OpenText for texts that are XML (not a compiled XmlNodeTable):
// libxml2 on the desktop (LibXml2Reader.cpp); the browser build has none (NoXmlParser.cpp).

#include <memory>
#include <string>

#include "engine/xml/XmlReader.h"

namespace Engine::detail {

std::unique_ptr<XmlReader> ParseXml(std::string text, std::string source);

}  // namespace Engine::detail
