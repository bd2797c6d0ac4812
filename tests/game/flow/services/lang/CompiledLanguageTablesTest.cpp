// The browser build reads its language files as node tables compiled from them at build time: the
// language reader must give the same tables from a compiled file as from the XML itself, for the
// shipped files and for the reader's tricky cases, and its rules (a duplicate key) must still hold.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/xml/XmlNodeTable.h"
#include "engine/xml/XmlReader.h"
#include "game/flow/services/lang/DuplicateLanguageKeyError.h"
#include "game/flow/services/lang/LangTestSupport.h"
#include "game/flow/services/lang/LanguageXmlReader.h"

namespace {

namespace fs = std::filesystem;
using namespace Halvex::Lang;

// What liftwell-xml-tables writes for `xml`.
std::string Compile(const std::string& xml) {
    // The text is used twice: the reader walks its nodes, while the attribute names handed to
    // Record are gathered from the raw text. The name given to OpenText is only a label, since the
    // input is in memory.
    auto reader = Engine::XmlReader::OpenText(xml, "compiled.xml");
    return Engine::XmlNodeTable::Record(*reader, Engine::XmlNodeTable::AttributeNamesIn(xml)).ToText();
}

// Each call writes into a temporary folder of its own, under the same .xml name for either form,
// so only the content can make two results differ. Empty when the file cannot be read; a duplicate
// key throws through it.
std::optional<LanguageXmlReader::Table> ReadAs(Language lang, const std::string& text) {
    LiftwellTests::LangFiles files;
    files.Write(lang, text);
    return LanguageXmlReader::Read(files.Resources, Localizer::rootPath, lang);
}

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string, which the caller has to check.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CompiledLanguageTables, ShippedFilesGiveTheSameTables) {
    for (Language lang : {Language::English, Language::Russian}) {
        const std::string name = ToString(lang);
        const std::string xml = ReadFile(fs::path(LIFTWELL_CONTENT_DIR) / "lang" / name / (name + ".xml"));
        ASSERT_FALSE(xml.empty()) << name;
        auto fromXml = ReadAs(lang, xml);
        auto fromTable = ReadAs(lang, Compile(xml));
        ASSERT_TRUE(fromXml) << name;
        ASSERT_TRUE(fromTable) << name;
        // Two empty tables would also be equal, so the comparison below needs this to mean
        // anything.
        EXPECT_FALSE(fromXml->empty()) << name;
        EXPECT_EQ(*fromTable, *fromXml) << name;
    }
}

class CompiledLanguageCases : public ::testing::TestWithParam<const char*> {};

TEST_P(CompiledLanguageCases, SameTableAsTheXml) {
    const std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>\n") +
                            GetParam() + "\n</strings>\n";
    Engine::CaptureLog log;
    auto fromXml = ReadAs(Language::English, xml);
    auto fromTable = ReadAs(Language::English, Compile(xml));
    ASSERT_TRUE(fromXml);
    ASSERT_TRUE(fromTable);
    EXPECT_EQ(*fromTable, *fromXml);
}

// The cases lean on node order and kind. In the fourth, b is self-closing and has no end tag, so
// the start of c replaces it and the table is a and c; a compiled form that gave b an end would
// add it. In the fifth the empty key leaves X pending, and k takes it at the end of the group.
INSTANTIATE_TEST_SUITE_P(
    ReaderRules, CompiledLanguageCases,
    ::testing::Values(R"(<string key="play">PLAY</string> <string key="shop">SHOP</string>)",
                      R"(<group><string key="empty"/></group>)", R"(<group>T<string key="k"/></group>)",
                      R"(<string key="a">A</string><string key="b"/><string key="c">C</string>)",
                      R"(<string key="">X</string><group><string key="k"/></group>)",
                      R"(<string key="k"><![CDATA[raw]]></string>)",
                      R"(<!-- note --><string key='q' other="o">a &amp; b &lt;&#x416;&gt;</string>)",
                      R"(<string key="multi">line one
line two</string><?pi data?>)"));

// The exception is expected from the reading, so compiling has to carry both entries over instead
// of merging them or failing itself.
TEST(CompiledLanguageTables, ADuplicateKeyIsStillRefused) {
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<strings>\n<string key=\"k\">1</string>\n<string "
        "key=\"k\">2</string>\n</strings>";
    EXPECT_THROW(ReadAs(Language::English, xml), DuplicateLanguageKeyError);
    EXPECT_THROW(ReadAs(Language::English, Compile(xml)), DuplicateLanguageKeyError);
}

// The end tag does not match its start. Compiling must get through this without throwing, and the
// damage must still show when the result is read: no table, rather than the entries before the
// break.
TEST(CompiledLanguageTables, ADamagedFileIsRefusedTheSameWay) {
    const std::string xml = "<?xml version=\"1.0\"?>\n<strings>\n<string key=\"k\">1</strin>\n</strings>";
    Engine::CaptureLog log;
    EXPECT_FALSE(ReadAs(Language::English, xml));
    EXPECT_FALSE(ReadAs(Language::English, Compile(xml)));
}

}  // namespace
