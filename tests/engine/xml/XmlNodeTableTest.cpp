// Node tables: a document recorded from the desktop's reader, written out and replayed through
// XmlReader::OpenText, gives the same nodes (names, values, lines, attributes, self-closing) and
// the same fault; a damaged table is a fault, never a crash.

#include <gtest/gtest.h>

#include <string>

#include "engine/xml/XmlNodeTable.h"
#include "engine/xml/XmlReader.h"

namespace {

using Engine::XmlNodeTable;
using Engine::XmlReader;

// Reads the text to its end or its fault and keeps the result as a table. Attributes are asked for
// by name, so the names are first gathered from the raw text.
XmlNodeTable RecordText(const std::string& xml, const std::string& source) {
    auto reader = XmlReader::OpenText(xml, source);
    return XmlNodeTable::Record(*reader, XmlNodeTable::AttributeNamesIn(xml));
}

TEST(XmlNodeTable, ReplaysTheNodesTheParserGave) {
    // The sample mixes a declaration, both quote styles, entities, an empty attribute, a comment,
    // CDATA, a processing instruction and line breaks, so each must survive the round trip.
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<r a='1'>\n  <e key=\"a&amp;b &#x416;\" x = \"\"/>\n"
        "  <!-- c --><c><![CDATA[<raw>]]></c>\n  <t>x &lt; y</t><?pi d?>\n</r>";
    const XmlNodeTable recorded = RecordText(xml, "doc.xml");
    ASSERT_FALSE(recorded.Fault);
    // Guards the comparisons below: two nearly empty tables would be equal and prove nothing.
    ASSERT_GT(recorded.Nodes.size(), 10u);

    auto replay = XmlReader::OpenText(recorded.ToText(), "doc.xml");
    EXPECT_EQ(XmlNodeTable::Record(*replay, XmlNodeTable::AttributeNamesIn(xml)), recorded);

    // Node by node through the reader's interface, attributes by name included.
    auto parsed = XmlReader::OpenText(xml, "doc.xml");
    // Recording used up the first replay, so the table is opened again from its start.
    replay = XmlReader::OpenText(recorded.ToText(), "doc.xml");
    while (parsed->Read()) {
        ASSERT_TRUE(replay->Read());
        EXPECT_EQ(replay->NodeType(), parsed->NodeType());
        EXPECT_EQ(replay->Name(), parsed->Name());
        EXPECT_EQ(replay->Value(), parsed->Value());
        EXPECT_EQ(replay->Line(), parsed->Line());
        EXPECT_EQ(replay->IsEmptyElement(), parsed->IsEmptyElement());
        // The name "absent" is on no element, so a missing attribute must also give the same
        // answer from both readers.
        for (const char* name : {"a", "key", "x", "absent"})
            EXPECT_EQ(replay->GetAttribute(name), parsed->GetAttribute(name)) << name;
    }
    EXPECT_FALSE(replay->Read());
    EXPECT_EQ(replay->NodeType(), Engine::XmlNodeType::None);
    EXPECT_FALSE(replay->Error());
}

TEST(XmlNodeTable, KeepsTheFaultAndNamesTheReplayingSource) {
    const XmlNodeTable recorded = RecordText("<r>\n<a>\n</b>\n</r>", "build/broken.xml");
    ASSERT_TRUE(recorded.Fault);
    auto replay = XmlReader::OpenText(recorded.ToText(), "/content/broken.xml");
    // The fault comes only after the nodes recorded before it, so the replay is read to its end
    // first.
    while (replay->Read()) {
    }
    ASSERT_TRUE(replay->Error());
    EXPECT_EQ(replay->Error()->Source, "/content/broken.xml");
    EXPECT_EQ(replay->Error()->Line, 3);
    EXPECT_EQ(replay->Error()->Message, recorded.Fault->Message);
}

TEST(XmlNodeTable, ADamagedTableIsAFault) {
    // Each text starts with the table header, so it is read as a table. The damage differs: an
    // element without its other members, text that is no JSON, and an unknown node type.
    for (const std::string& text :
         {std::string(XmlNodeTable::kHeader) + "{\"nodes\":[{\"type\":\"Element\"}]}",
          std::string(XmlNodeTable::kHeader) + "not json",
          std::string(XmlNodeTable::kHeader) + "{\"nodes\":[{\"type\":\"Bogus\","
                                               "\"name\":\"\",\"value\":\"\",\"empty\":false,"
                                               "\"line\":1,\"attributes\":[]}]}"}) {
        auto reader = XmlReader::OpenText(text, "bad.xml");
        // The fault shows at the first read, before any node is handed out.
        EXPECT_FALSE(reader->Read()) << text;
        ASSERT_TRUE(reader->Error()) << text;
        EXPECT_EQ(reader->Error()->Source, "bad.xml");
    }
}

TEST(XmlNodeTable, FindsTheAttributeNamesOfAText) {
    // The result is sorted. It is a scan for quoted values, not a parse: the unquoted c is left
    // out, while text is found even outside a tag.
    EXPECT_EQ(XmlNodeTable::AttributeNamesIn(R"(<a k="1" b = '2' c=3 d= "x"/> text="no")"),
              (std::vector<std::string>{"b", "d", "k", "text"}));
}

}  // namespace
