// liftwell-xml-tables: compiles XML resources into the node tables a build without an XML parser
// replays (XmlNodeTable), read by the desktop's own reader so both builds see the same nodes.
//
//   liftwell-xml-tables IN.xml OUT.xml [IN.xml OUT.xml ...]
//
// A document with a fault is refused (exit 1, the fault on stderr) rather than shipped broken.
// Exit 2 on bad arguments.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/xml/XmlNodeTable.h"
#include "engine/xml/XmlReader.h"

int main(int argc, char** argv) {
    if (argc < 3 || (argc - 1) % 2 != 0) {
        std::fputs("usage: liftwell-xml-tables IN.xml OUT.xml [IN.xml OUT.xml ...]\n", stderr);
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string in = argv[i], out = argv[i + 1];
        std::ifstream file(in, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "liftwell-xml-tables: cannot open %s\n", in.c_str());
            return 1;
        }
        std::ostringstream text;
        text << file.rdbuf();
        const std::string xml = std::move(text).str();
        auto reader = Engine::XmlReader::OpenText(xml, in);
        const Engine::XmlNodeTable table =
            Engine::XmlNodeTable::Record(*reader, Engine::XmlNodeTable::AttributeNamesIn(xml));
        if (reader->Error()) {
            std::fprintf(stderr, "liftwell-xml-tables: %s\n", reader->Error()->ToString().c_str());
            return 1;
        }
        std::ofstream target(out, std::ios::binary | std::ios::trunc);
        target << table.ToText();
        if (!target.flush()) {
            std::fprintf(stderr, "liftwell-xml-tables: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}
