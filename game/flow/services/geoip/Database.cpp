/*
 * Reads the country table from JSON and answers lookups by country code. Parse checks the outer
 * structure and hands each flag to ReadFlag, which hands its emblems to ReadEmblem; the small
 * readers above them check single values and report a fault at the exact JSON element. Entries
 * keep their file order, which matters because position alone makes the first one the fallback.
 * Lookups scan the list from the start and return references into it, so these hold only while the
 * table stays unchanged.
 */
#include "game/flow/services/geoip/Database.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/detail/JsonCursor.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::GeoIP {

namespace {

using Core::detail::JsonCursor;

// The most bands and emblems one flag may have: a drawing of a few shapes, not a picture.
constexpr size_t kMaxBands = 16;
constexpr size_t kMaxEmblems = 24;

glm::vec4 ReadColor(const JsonCursor& c) {
    return FrameworkUI::UIFieldReader::ParseColor(c);
}

// Both limits are inclusive and apply only to a value found in the JSON; the fallback is returned
// unchecked, so callers must pass a sensible one. The negated test also refuses NaN, which would
// slip through a plain "below or above" test.
float ReadNumber(const JsonCursor& object, const char* key, float fallback, float least, float most) {
    const auto member = object.OptionalMember(key);
    if (!member) return fallback;
    const float value = member->AsFloat();
    if (!(value >= least && value <= most))
        member->Fail(fmt::format("expected a number from {} to {}, found {}", least, most, member->Shown()));
    return value;
}

glm::vec2 ReadPair(const JsonCursor& object, const char* key, glm::vec2 fallback, float least, float most) {
    const auto member = object.OptionalMember(key);
    if (!member) return fallback;
    const glm::vec2 value = member->AsVec2();
    // Each half is tested on its own so that the fault names the element: a Size of [0.5, 4] fails
    // at index 1, as 4 is above the limit of 3.
    for (int i = 0; i < 2; ++i)
        if (!(value[i] >= least && value[i] <= most))
            member->Element(static_cast<size_t>(i))
                .Fail(fmt::format("expected a fraction of the flag from {} to {}", least, most));
    return value;
}

uint32_t ReadIcon(const JsonCursor& c) {
    const std::string icon = c.AsString();
    // The "U+" prefix is optional but must be a capital U. "U+F06C" leaves "F06C", which is 61548
    // in base 16.
    const std::string digits = icon.rfind("U+", 0) == 0 ? icon.substr(2) : icon;
    // These tests must come before stoul, which throws its own exception on an empty string and
    // would accept a sign or leading spaces. Six hex digits also keep the result within 32 bits.
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        c.Fail(fmt::format("the icon {} is not a code point; write it as \"U+F06C\"", c.Shown()));
    return static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
}

template <class E>
E ReadName(const JsonCursor& object, const char* key, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
    const auto member = object.OptionalMember(key);
    if (!member) return fallback;
    const std::string name = member->AsString();
    std::string accepted;
    // A match returns at once, so `accepted` is complete only when no name fits, which is when the
    // message needs it. The function has no value to return after the loop and relies on Fail
    // throwing.
    for (auto& [n, v] : names) {
        if (name == n) return v;
        accepted += (accepted.empty() ? "" : ", ") + std::string(n);
    }
    member->Fail(
        fmt::format("unknown {} {}; expected one of {}", key, Core::ContentError::Quote(name), accepted));
}

FlagEmblem ReadEmblem(const JsonCursor& c) {
    c.RequireObject();
    // A new emblem field has to be added to this list as well as read below.
    c.KnownMembers({"Shape", "Color", "Center", "Size", "Rotation", "Points", "InnerRatio", "Thickness",
                    "Icon", "Fill", "FillAmount"});
    FlagEmblem e;
    e.Shape = ReadName<EmblemShape>(c, "Shape", EmblemShape::Rect,
                                    {{"Rect", EmblemShape::Rect},
                                     {"Circle", EmblemShape::Circle},
                                     {"Ring", EmblemShape::Ring},
                                     {"Star", EmblemShape::Star},
                                     {"Icon", EmblemShape::Icon}});
    // Color is read with Member, not OptionalMember, so it has no fallback here as the other
    // fields do.
    e.Color = ReadColor(c.Member("Color"));
    // A centre may sit on an edge or just past it (a triangle at the hoist is a square turned on
    // its corner, half of it outside); the flag's box clips what lies outside.
    e.Center = ReadPair(c, "Center", e.Center, -1, 2);
    e.Size = ReadPair(c, "Size", e.Size, 0, 3);
    e.Rotation = ReadNumber(c, "Rotation", 0, -360, 360);
    if (auto points = c.OptionalMember("Points")) {
        e.Points = points->AsInt();
        // Checked for any shape that gives Points, not just Star; without the key the default of 5
        // stays.
        if (e.Points < 3 || e.Points > 24) points->Fail("a star has 3 to 24 points");
    }
    e.InnerRatio = ReadNumber(c, "InnerRatio", e.InnerRatio, 0.05f, 1);
    e.Thickness = ReadNumber(c, "Thickness", e.Thickness, 0.005f, 1);
    if (auto icon = c.OptionalMember("Icon")) e.Icon = ReadIcon(*icon);
    // Can be tested only once both Shape and Icon have been read. Zero stands for "no icon", so
    // writing "U+0000" fails just as leaving the key out does. The fault is put on the whole
    // emblem because the key may not exist.
    if (e.Shape == EmblemShape::Icon && e.Icon == 0) c.Fail("an Icon emblem names its \"Icon\" (\"U+F06C\")");
    e.Fill = ReadName<EmblemFill>(c, "Fill", EmblemFill::Whole,
                                  {{"Whole", EmblemFill::Whole},
                                   {"FromTop", EmblemFill::FromTop},
                                   {"FromBottom", EmblemFill::FromBottom},
                                   {"FromLeft", EmblemFill::FromLeft},
                                   {"FromRight", EmblemFill::FromRight}});
    e.FillAmount = ReadNumber(c, "FillAmount", 1, 0, 1);
    return e;
}

CountryFlag ReadFlag(const JsonCursor& c) {
    c.RequireObject();
    c.KnownMembers({"Stripes", "Colors", "Weights", "Emblems"});
    CountryFlag flag;
    flag.Stripes =
        ReadName<FlagStripes>(c, "Stripes", FlagStripes::Horizontal,
                              {{"Horizontal", FlagStripes::Horizontal}, {"Vertical", FlagStripes::Vertical}});
    const JsonCursor colors = c.Member("Colors");
    colors.RequireArray();
    if (colors.Size() == 0 || colors.Size() > kMaxBands)
        colors.Fail(fmt::format("a flag has 1 to {} band colours, found {}", kMaxBands, colors.Size()));
    // Every band starts with weight 1, so without Weights the bands are equal: three colours take
    // a third each.
    for (size_t i = 0; i < colors.Size(); ++i) flag.Bands.push_back({ReadColor(colors.Element(i)), 1});
    if (auto weights = c.OptionalMember("Weights")) {
        weights->RequireArray();
        // The two arrays are matched by index, so their lengths must agree before the loop below.
        // Colours with weights 1, 2, 1 give the middle band 2/4, half of the flag.
        if (weights->Size() != flag.Bands.size())
            weights->Fail(fmt::format("expected one weight for each of the {} colours, found {}",
                                      flag.Bands.size(), weights->Size()));
        for (size_t i = 0; i < flag.Bands.size(); ++i) {
            const JsonCursor w = weights->Element(i);
            flag.Bands[i].Weight = w.AsFloat();
            // Zero is refused so that every band has some width and the sum of the weights can be
            // divided by.
            if (!(flag.Bands[i].Weight > 0 && flag.Bands[i].Weight <= 100))
                w.Fail(fmt::format("a weight is above 0 and at most 100, found {}", w.Shown()));
        }
    }
    if (auto emblems = c.OptionalMember("Emblems")) {
        emblems->RequireArray();
        if (emblems->Size() > kMaxEmblems)
            emblems->Fail(
                fmt::format("a flag has at most {} emblems, found {}", kMaxEmblems, emblems->Size()));
        for (size_t i = 0; i < emblems->Size(); ++i) flag.Emblems.push_back(ReadEmblem(emblems->Element(i)));
    }
    return flag;
}

}  // namespace

bool IsCountryCode(std::string_view code) {
    // The length test comes first and guards the two index reads. "se" and "SWE" both fail.
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// An unknown code and the first entry's own code give the same flag; use Contains to tell them
// apart. The fallback needs a table that is not empty, which Parse ensures but a
// default-constructed Database does not.
const CountryFlag& Database::GetCountryFlagByCode(std::string_view code) const {
    for (const CountryData& country : Countries)
        if (country.Code == code) return country.Flag;
    return FallbackFlag();
}

bool Database::Contains(std::string_view code) const {
    for (const CountryData& country : Countries)
        if (country.Code == code) return true;
    return false;
}

const std::string& Database::GetRandomCountryCode(Engine::Random& random) const {
    // The table's size is passed as the upper bound, so this relies on Range leaving that bound
    // out: 3 entries give indices 0 to 2. The neutral first entry can be drawn too, and the table
    // must not be empty.
    return Countries[static_cast<size_t>(random.Range(0, static_cast<int>(Countries.size())))].Code;
}

Database Database::Parse(std::string_view text, const std::string& file,
                         const Core::ContentReadOptions& options) {
    const nlohmann::json json = Core::ContentLoader::ParseJson(text, file);
    const JsonCursor root(json, file, "", &options);
    root.RequireObject();
    root.KnownMembers({"Countries"});
    const JsonCursor countries = root.Member("Countries");
    countries.RequireArray();
    if (countries.Size() == 0)
        countries.Fail(
            "the table needs at least one country: the first one is the flag of every unknown code");
    Database database;
    std::set<std::string> seen;
    for (size_t i = 0; i < countries.Size(); ++i) {
        const JsonCursor entry = countries.Element(i);
        entry.RequireObject();
        entry.KnownMembers({"Code", "Flag"});
        const JsonCursor code = entry.Member("Code");
        // The flag is read before the code is checked, so an entry with faults in both reports the
        // flag's first.
        CountryData country{code.AsString(), ReadFlag(entry.Member("Flag"))};
        if (!IsCountryCode(country.Code))
            code.Fail(fmt::format("a country code is two capital letters (\"SE\"), found {}", code.Shown()));
        // insert reports false when the code is already present, so the fault lands on the second
        // entry. Lookups stop at the first match and would never reach a duplicate.
        if (!seen.insert(country.Code).second)
            code.Fail(
                fmt::format("the code {} is in the table twice", Core::ContentError::Quote(country.Code)));
        database.Countries.push_back(std::move(country));
    }
    return database;
}

Database Database::Load(const std::filesystem::path& contentDir, const Core::ContentReadOptions& options,
                        const std::string& file) {
    // The joined path is used only for reading; Parse gets the short name for its messages.
    return Parse(Core::ContentLoader::ReadText(contentDir / file), file, options);
}

}  // namespace Halvex::GeoIP
