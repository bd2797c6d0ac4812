// The pull reader's node stream, which the language reader depends on: self-closing elements,
// whitespace, CDATA and entities; faults with their line; and no outside resource ever loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "engine/xml/XmlReader.h"

namespace {

using Engine::XmlNodeType;
using Engine::XmlReader;

// "Element:a", "EndElement:a", "Text:…" for every node.
std::vector<std::string> Nodes(XmlReader& reader) {
    // Reads until the stream ends or a fault stops it, which leaves the reader spent. A
    // self-closing element is marked with "/" because no EndElement follows it, and attributes are
    // not listed.
    std::vector<std::string> nodes;
    while (reader.Read()) {
        std::string node = Engine::ToString(reader.NodeType());
        if (reader.NodeType() == XmlNodeType::Element)
            node += ":" + reader.Name() + (reader.IsEmptyElement() ? "/" : "");
        if (reader.NodeType() == XmlNodeType::EndElement) node += ":" + reader.Name();
        if (reader.NodeType() == XmlNodeType::Text || reader.NodeType() == XmlNodeType::CData)
            node += ":" + reader.Value();
        nodes.push_back(node);
    }
    return nodes;
}

TEST(XmlReader, GivesTheNodesInDocumentOrder) {
    // The XML declaration and the line break after it yield no node, whereas the line breaks and
    // indents inside the root come back as Whitespace. None stands between the comment and the
    // element c, as they touch.
    auto reader = XmlReader::OpenText(
        "<?xml version=\"1.0\"?>\n<r>\n  <a k=\"1\">x &amp; y</a>\n  <b/>\n  <!-- c "
        "--><c><![CDATA[<raw>]]></c>\n</r>",
        "order.xml");
    EXPECT_EQ(Nodes(*reader),
              (std::vector<std::string>{"Element:r", "Whitespace", "Element:a", "Text:x & y", "EndElement:a",
                                        "Whitespace", "Element:b/", "Whitespace", "Comment", "Element:c",
                                        "CData:<raw>", "EndElement:c", "Whitespace", "EndElement:r"}));
    EXPECT_FALSE(reader->Error());
    EXPECT_EQ(reader->NodeType(), XmlNodeType::None);
}

TEST(XmlReader, ReadsAttributesWithTheirEntitiesReplaced) {
    auto reader = XmlReader::OpenText(R"(<e key="a&amp;b &lt;&#x416;&gt;" empty=""/>)", "attr.xml");
    ASSERT_TRUE(reader->Read());
    // Named and numeric references are both replaced: &#x416; is the code point U+0416.
    EXPECT_EQ(reader->GetAttribute("key"), "a&b <\u0416>");
    EXPECT_EQ(reader->GetAttribute("empty"), "");
    // An absent attribute gives nullopt, which keeps it apart from one that is present but empty.
    EXPECT_EQ(reader->GetAttribute("absent"), std::nullopt);
    EXPECT_EQ(reader->Line(), 1);
}

TEST(XmlReader, AFaultEndsTheReadingWithItsSourceAndLine) {
    auto reader = XmlReader::OpenText("<r>\n<a>\n</b>\n</r>", "broken.xml");
    Nodes(*reader);
    ASSERT_TRUE(reader->Error());
    EXPECT_EQ(reader->Error()->Source, "broken.xml");
    EXPECT_EQ(reader->Error()->Line, 3);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the source and line.
    EXPECT_EQ(reader->Error()->ToString().rfind("broken.xml line 3: ", 0), 0u) << reader->Error()->ToString();
    EXPECT_FALSE(reader->Read());
}

TEST(XmlReader, AFileThatCannotBeOpenedIsAFault) {
    // Opening still returns a usable reader; the failure shows as a Read() that gives false with
    // the fault set.
    auto reader = XmlReader::OpenFile("/nonexistent/strings.xml");
    EXPECT_FALSE(reader->Read());
    ASSERT_TRUE(reader->Error());
    EXPECT_NE(reader->Error()->ToString().find("/nonexistent/strings.xml"), std::string::npos);
}

// An external entity is never fetched: its reference stays a reference, and nothing of the file
// it names reaches the text.
TEST(XmlReader, NeverLoadsExternalEntities) {
    LiftwellTests::TempFolder folder;
    // The file really exists, so its text being absent from the output cannot be put down to a
    // missing file.
    LiftwellTests::WriteBytes(folder / "secret.txt", "SECRET");
    const std::string xml =
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + (folder / "secret.txt").string() + "\">]>\n<r>&x;</r>";
    auto reader = XmlReader::OpenText(xml, "xxe.xml");
    std::string seen;
    while (reader->Read()) seen += reader->Value() + "|" + reader->GetAttribute("key").value_or("") + "|";
    // Values and attributes of all nodes were gathered, so the text would be found wherever it had
    // been expanded.
    EXPECT_EQ(seen.find("SECRET"), std::string::npos) << seen;
}

TEST(XmlReader, CloseEndsTheReading) {
    auto reader = XmlReader::OpenText("<r><a/></r>", "close.xml");
    ASSERT_TRUE(reader->Read());
    // The element a has not been read yet, so it is Close() and not the end of the document that
    // makes the next Read() fail. The current node is cleared as well.
    reader->Close();
    EXPECT_FALSE(reader->Read());
    EXPECT_EQ(reader->NodeType(), XmlNodeType::None);
    EXPECT_EQ(reader->Name(), "");
}

}  // namespace
