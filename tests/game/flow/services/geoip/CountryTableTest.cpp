// The country table: the flag lookup by exact code with the first entry as the fallback, random
// codes from the table, the faults of a broken table named where they stand, and the shipped
// table, which has a flag of its own for every country an opponent of the duel comes from.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/events/EventSettingsLoader.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/geoip/Database.h"
#include "game/flow/services/geoip/GeoIPTestSupport.h"

namespace {

using Halvex::Core::ContentError;
using Halvex::GeoIP::Database;
using Halvex::GeoIP::EmblemFill;
using Halvex::GeoIP::EmblemShape;
using Halvex::GeoIP::FlagStripes;

// Addresses are compared, not contents: the lookup must return the flag held in the table itself,
// and a copy that merely looks equal would fail.
TEST(CountryTable, LooksUpFlagsByExactCodeAndFallsBackToTheFirst) {
    const auto table = Liftwell::Testing::SmallCountryTable();
    EXPECT_EQ(&table->GetCountryFlagByCode("JP"), &table->Countries[2].Flag);
    // Unknown codes, the wrong case, a code that is too long and an empty one are treated alike.
    // Nothing is trimmed or put into capitals, so "jp" does not find "JP".
    for (const char* code : {"ZZ", "QQ", "jp", "JPN", ""}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(&table->GetCountryFlagByCode(code), &table->Countries[0].Flag);
    }
    const auto& japan = table->Countries[2].Flag;
    ASSERT_EQ(japan.Emblems.size(), 1u);
    EXPECT_EQ(japan.Emblems[0].Shape, EmblemShape::Circle);
    EXPECT_EQ(japan.Emblems[0].Center, glm::vec2(0.5f));  // left out: the middle
    // White with full alpha, as all four components are 1.
    EXPECT_EQ(japan.Bands[0].Color, glm::vec4(1));
}

// With 300 draws from 3 countries each is expected 100 times, with a standard deviation of about
// 8. The limit of 60 lies nearly five deviations below, so it fails for a lopsided draw and not
// for ordinary chance. The fixed seed makes each run draw the same codes.
TEST(CountryTable, DrawsRandomCodesFromTheWholeTable) {
    const auto table = Liftwell::Testing::SmallCountryTable();
    Engine::Random random(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 300; ++i) ++drawn[table->GetRandomCountryCode(random)];
    // Three different codes means that the first and last entries are reached as well, so the
    // range of the draw is not one short.
    ASSERT_EQ(drawn.size(), 3u);
    for (auto& [code, count] : drawn) {
        EXPECT_TRUE(table->Contains(code));
        EXPECT_GT(count, 60) << code;  // about a hundred each
    }
}

// Each text holds one fault, and the path shows how closely it is located. An empty colour list is
// reported at the list, a bad colour at its index, a repeated code at its second use, and a
// missing member at the path where it belongs.
TEST(CountryTable, RefusesABrokenTableNamingWhereAndWhy) {
    struct Case {
        const char* text;
        const char* path;
        const char* fault;  // a part of it
    };
    const Case cases[] = {
        {R"({"Countries": []})", "/Countries", "at least one country"},
        {R"({"Countries": [{"Code": "se", "Flag": {"Colors": ["#FFFFFF"]}}]})", "/Countries/0/Code",
         "two capital letters"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["#FFFFFF"]}}, {"Code": "SE", "Flag": {"Colors": ["#000000"]}}]})",
         "/Countries/1/Code", "twice"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": []}}]})", "/Countries/0/Flag/Colors", "1 to 16"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["blue"]}}]})", "/Countries/0/Flag/Colors/0",
         "#RRGGBB"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["#FFFFFF", "#000000"], "Weights": [1]}}]})",
         "/Countries/0/Flag/Weights", "one weight for each"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["#FFFFFF"], "Weights": [0]}}]})",
         "/Countries/0/Flag/Weights/0", "above 0"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["#FFFFFF"], "Stripes": "Diagonal"}}]})",
         "/Countries/0/Flag/Stripes", "Horizontal, Vertical"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["#FFFFFF"], "Emblems": [{"Shape": "Icon", "Color": "#000000"}]}}]})",
         "/Countries/0/Flag/Emblems/0", "names its \"Icon\""},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["#FFFFFF"], "Emblems": [{"Color": "#000000", "Size": [0.5, 9]}]}}]})",
         "/Countries/0/Flag/Emblems/0/Size/1", "fraction of the flag"},
        {R"({"Countries": [{"Code": "SE", "Flag": {"Colors": ["#FFFFFF"], "Emblems": [{"Shape": "Star", "Color": "#000000", "Points": 2}]}}]})",
         "/Countries/0/Flag/Emblems/0/Points", "3 to 24"},
        {R"({"Countries": [{"Code": "SE"}]})", "/Countries/0/Flag", "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The result is dropped, since only the exception matters. Reaching the next line
            // means that the broken table was let through.
            Database::Parse(c.text, "countries.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // The name passed to Parse comes back in the error, which tells a reader of the
            // message which file to open.
            EXPECT_EQ(e.File(), "countries.json");
            EXPECT_EQ(e.Path(), c.path) << e.what();
            // Only a fragment is looked for, so the rest of the message can be reworded without
            // touching the test.
            EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(CountryTable, ReadsStripesWeightsAndEmblemDetails) {
    // One flag that sets the optional members explicitly, with values chosen to differ from one
    // another, so that a member read into the wrong field shows up.
    const Database table = Database::Parse(R"({"Countries": [{"Code": "CA", "Flag": {
        "Stripes": "Vertical", "Colors": ["#FF0000", "#FFFFFF", "#FF0000"], "Weights": [1, 2, 1],
        "Emblems": [{"Shape": "Icon", "Icon": "U+F06C", "Color": "#FF000080", "Center": [0.5, 0.4],
                     "Size": [0.3, 0.45], "Rotation": 12},
                    {"Shape": "Circle", "Color": "#0000FF", "Fill": "FromTop", "FillAmount": 0.5}]}}]})",
                                           "countries.json");
    const auto& flag = table.Countries[0].Flag;
    EXPECT_EQ(flag.Stripes, FlagStripes::Vertical);
    ASSERT_EQ(flag.Bands.size(), 3u);
    EXPECT_EQ(flag.Bands[1].Weight, 2);
    ASSERT_EQ(flag.Emblems.size(), 2u);
    // The text "U+F06C" is read as a hexadecimal code point, not kept as a string.
    EXPECT_EQ(flag.Emblems[0].Icon, 0xF06Cu);
    // A colour of eight digits carries its alpha in the last two: 80 in hexadecimal is 128, and
    // 128 / 255 is about 0.5. The tables above also use the six-digit form.
    EXPECT_FLOAT_EQ(flag.Emblems[0].Color.a, 128.0f / 255.0f);
    EXPECT_EQ(flag.Emblems[0].Center, glm::vec2(0.5f, 0.4f));
    EXPECT_FLOAT_EQ(flag.Emblems[0].Rotation, 12);
    EXPECT_EQ(flag.Emblems[1].Fill, EmblemFill::FromTop);
    EXPECT_FLOAT_EQ(flag.Emblems[1].FillAmount, 0.5f);
}

TEST(CountryTable, TheShippedTableHasAFlagForEveryOpponentsCountry) {
    const auto contentDir = Halvex::Core::ContentLoader::DefaultContentDir();
    Halvex::Core::ContentReadOptions strict;
    // The shipped table is read strictly, so a misspelled member name fails here instead of being
    // passed over.
    strict.RefuseUnknownMembers = true;
    const Database table = Database::Load(contentDir, strict);
    EXPECT_EQ(table.Countries.front().Code, "ZZ");  // the neutral flag of every unknown code

    Halvex::Core::ContentLoader loader(contentDir);
    Halvex::Core::EventSettingsLoader events(loader);
    const auto duel = events.LoadDuel();
    // With no opponents the loop below would check nothing and still pass.
    ASSERT_FALSE(duel->Opponents.empty());
    for (const auto& opponent : duel->Opponents) {
        SCOPED_TRACE(opponent.Country());
        EXPECT_TRUE(table.Contains(opponent.Country()));
        // Contains has shown that the code is listed. This compares the flags by value, so it also
        // fails for a listed country that was given the neutral look of the fallback.
        EXPECT_NE(table.GetCountryFlagByCode(opponent.Country()), table.FallbackFlag());
    }
    // No two countries look the same.
    for (size_t i = 0; i < table.Countries.size(); ++i)
        for (size_t j = i + 1; j < table.Countries.size(); ++j)
            EXPECT_NE(table.Countries[i].Flag, table.Countries[j].Flag)
                << table.Countries[i].Code << " and " << table.Countries[j].Code;
}

}  // namespace
