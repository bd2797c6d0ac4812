// Reading a language file node by node: the pending key and value, self-closing elements, what is
// not a text node, escapes, and the files that cannot be read.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/xml/XmlReader.h"
#include "game/flow/services/lang/DuplicateLanguageKeyError.h"
#include "game/flow/services/lang/LangTestSupport.h"
#include "game/flow/services/lang/LanguageXmlReader.h"
#include "game/flow/services/lang/XmlParserUtils.h"

namespace {

using namespace Halvex::Lang;
using Table = LanguageXmlReader::Table;

struct ReadCase {
    const char* Name;
    const char* Body;  // inside the root element
    Table Expected;
};

class LanguageXmlReaderRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LanguageXmlReaderRead, Table) {
    LiftwellTests::LangFiles files;
    files.WriteEntries(Language::English, GetParam().Body);
    Engine::CaptureLog log;
    auto table = LanguageXmlReader::Read(files.Resources, Localizer::rootPath, Language::English);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, GetParam().Expected);
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageXmlReaderRead,
    ::testing::Values(
        ReadCase{"Entries",
                 R"(<string key="play">PLAY</string> <string key="shop">SHOP</string>)",
                 {{"play", "PLAY"}, {"shop", "SHOP"}}},
        // Whitespace between elements, comments and an element without a key change nothing.
        ReadCase{"IgnoredNodes",
                 "<!-- note -->\n  <group>\n    <string key=\"a\">A</string>\n  </group>\n",
                 {{"a", "A"}}},
        // A self-closing element has no end: its key waits for the next end tag and gets the empty
        // value there...
        ReadCase{"SelfClosingAddedAtTheNextEnd", R"(<group><string key="empty"/></group>)", {{"empty", ""}}},
        // ...with the pending value, when text came before it...
        ReadCase{"SelfClosingTakesThePendingValue", R"(<group>T<string key="k"/></group>)", {{"k", "T"}}},
        // ...unless the next element start replaces it.
        ReadCase{"SelfClosingReplacedByTheNextStart",
                 R"(<string key="lost"/><string key="b">B</string>)",
                 {{"b", "B"}}},
        // An empty key is no entry; the value stays pending for the next.
        ReadCase{"EmptyKey", R"(<string key="">X</string><group><string key="k"/></group>)", {{"k", "X"}}},
        // CDATA is not a text node.
        ReadCase{"CDataIgnored", R"(<string key="k"><![CDATA[raw]]></string>)", {{"k", ""}}},
        // Entities and character references are replaced, in attributes and in text; the escaped
        // markup stays escaped once (GetText unescapes it).
        ReadCase{
            "Entities",
            R"(<string key="a&amp;b">&#x416;&lt;&gt;</string><string key="tag">&amp;lt;b&amp;gt;</string>)",
            {{"a&b", "\u0416<>"}, {"tag", "&lt;b&gt;"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LanguageXmlReader, ADuplicateKeyThrowsNamingTheKeyFileAndLine) {
    LiftwellTests::LangFiles files;
    auto file = files.WriteEntries(Language::English,
                                   "<string key=\"play\">A</string>\n<string key=\"play\">B</string>");
    try {
        LanguageXmlReader::Read(files.Resources, Localizer::rootPath, Language::English);
        FAIL() << "a duplicate key was accepted";
    } catch (const DuplicateLanguageKeyError& e) {
        EXPECT_STREQ(e.what(), "Key play already exists in string dictionary!");
        EXPECT_EQ(e.File(), file.string());
        EXPECT_EQ(e.Line(), 4);
    }
}

TEST(LanguageXmlReader, AMissingFileIsAnErrorAndNoTable) {
    LiftwellTests::LangFiles files;
    Engine::CaptureLog log;
    EXPECT_FALSE(LanguageXmlReader::IssetLangFile(files.Resources, Localizer::rootPath, Language::German));
    EXPECT_FALSE(LanguageXmlReader::Read(files.Resources, Localizer::rootPath, Language::German));
    EXPECT_TRUE(log.Contains("File not found at path Lang/German/German", Engine::LogLevel::Error));
}

struct DamagedCase {
    const char* Name;
    const char* Bytes;
    int Line;
};

class LanguageXmlReaderDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(LanguageXmlReaderDamaged, IsAnErrorNamingTheFileAndLine) {
    LiftwellTests::LangFiles files;
    auto file = files.Write(Language::Russian, GetParam().Bytes);
    Engine::CaptureLog log;
    EXPECT_FALSE(LanguageXmlReader::Read(files.Resources, Localizer::rootPath, Language::Russian));
    const std::string where = file.string() + " line " + std::to_string(GetParam().Line) + ":";
    EXPECT_TRUE(log.Contains(where, Engine::LogLevel::Error))
        << (log.Records().empty() ? "" : log.Records().back().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageXmlReaderDamaged,
    ::testing::Values(DamagedCase{"NotXml", "PLAY = Play\nSHOP = Shop\n", 1},
                      DamagedCase{"Unclosed", "<strings>\n<string key=\"a\">A</strong>\n</strings>\n", 2},
                      // Latin-1 bytes in a file that says it is UTF-8.
                      DamagedCase{"WrongEncoding",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>\n"
                                  "<string key=\"a\">caf\xE9</string>\n</strings>\n",
                                  3},
                      DamagedCase{"Empty", "", 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(XmlParserUtils, AMissingResourceIsLoggedAndGivesNoReader) {
    LiftwellTests::LangFiles files;
    Engine::CaptureLog log;
    EXPECT_EQ(XmlParserUtils::CreateReader(files.Resources, "Lang/Nowhere/Nowhere", false), nullptr);
    EXPECT_TRUE(log.Contains("Can't load local resource from Lang/Nowhere/Nowhere", Engine::LogLevel::Error));
}

TEST(XmlParserUtils, AnExternalFileIsReadFromItsPath) {
    LiftwellTests::LangFiles files;
    auto file = files.WriteEntries(Language::English, R"(<string key="a">A</string>)");
    auto reader = XmlParserUtils::CreateReader(files.Resources, file.string(), true);
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->NodeType(), Engine::XmlNodeType::Element);
    EXPECT_EQ(reader->Name(), "strings");
}

TEST(XmlParserUtils, TryGetFloatValue) {
    auto reader =
        Engine::XmlReader::OpenText(R"(<e scale="1.5" neg="-2e1" word="big" empty=""/>)", "test.xml");
    ASSERT_TRUE(reader->Read());
    Engine::CaptureLog log;
    float value = 0;
    XmlParserUtils::TryGetFloatValue(*reader, "scale", value);
    EXPECT_FLOAT_EQ(value, 1.5f);
    XmlParserUtils::TryGetFloatValue(*reader, "neg", value);
    EXPECT_FLOAT_EQ(value, -20.0f);
    XmlParserUtils::TryGetFloatValue(*reader, "absent", value);
    EXPECT_FLOAT_EQ(value, -1.0f);
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Warning));
    for (const char* bad : {"word", "empty"}) {
        value = 0;
        XmlParserUtils::TryGetFloatValue(*reader, bad, value);
        EXPECT_FLOAT_EQ(value, -1.0f) << bad;
    }
    EXPECT_EQ(log.Count("is not a number"), 2);
}

}  // namespace
