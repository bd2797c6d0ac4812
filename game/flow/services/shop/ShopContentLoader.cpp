/*
 * Turns the shop JSON into a catalogue and a library of character looks, checking every element on
 * the way. Parse works in dependency order: symbols first, because looks name them, then look
 * sets, because skins name those, then the skins and backgrounds. Small readers each take a cursor
 * to one JSON value and fail at that cursor, so a message points at the exact place. The code
 * after a Fail call relies on it not returning. Results are built in a local ShopContent, so a
 * failure hands the caller nothing half read.
 */
#include "game/flow/services/shop/ShopContentLoader.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/detail/JsonCursor.h"
#include "game/flow/services/shop/ShopStorer.h"

namespace Halvex::Core {

namespace {

using detail::JsonCursor;
using detail::Read;
using detail::ReadRequired;

using SymbolTable = std::map<std::string, uint32_t>;

// An absolute file is used as it stands; another is joined to contentDir. The normalising is
// purely textual, so "shop/../a.json" becomes "a.json" without touching the disk.
std::filesystem::path Resolve(const std::filesystem::path& contentDir, const std::filesystem::path& file) {
    return (file.is_absolute() ? file : contentDir / file).lexically_normal();
}

// Returns 0 to 15, or -1 for any other character, which the callers use as their validity test.
// The cast to unsigned char is needed because std::tolower is undefined for negative char values,
// such as bytes of UTF-8 text.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// "#RRGGBB" -> each channel 0 … 1.
glm::vec3 GetColour(const JsonCursor& c) {
    // A value that is not a string becomes empty text, so it fails the length test below and gets
    // the colour message.
    const std::string text = c.Value().is_string() ? c.AsString() : std::string();
    bool ok = text.size() == 7 && text[0] == '#';
    for (size_t i = 1; ok && i < text.size(); ++i) ok = HexDigit(text[i]) >= 0;
    if (!ok) c.Fail(fmt::format("expected a colour written \"#RRGGBB\", found {}", c.Shown()));
    glm::vec3 colour;
    for (int channel = 0; channel < 3; ++channel) {
        // The digit pairs start at 1, 3 and 5, after the "#". For "#8EC9F0" the first pair is 8 *
        // 16 + 14 = 142, and 142 / 255 gives about 0.557 for red.
        const size_t at = 1 + 2 * static_cast<size_t>(channel);
        colour[channel] = static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f;
    }
    return colour;
}

// "U+F005" -> 0xF005.
uint32_t GetCodePoint(const JsonCursor& c) {
    const std::string text = c.Value().is_string() ? c.AsString() : std::string();
    // Six to eight characters means four to six hex digits, so the value stays within 24 bits and
    // cannot overflow while it is built.
    bool ok = text.size() >= 6 && text.size() <= 8 && text[0] == 'U' && text[1] == '+';
    uint32_t value = 0;
    for (size_t i = 2; ok && i < text.size(); ++i) {
        ok = HexDigit(text[i]) >= 0;
        value = value * 16 + static_cast<uint32_t>(ok ? HexDigit(text[i]) : 0);
    }
    // Six digits can still exceed the last Unicode code point: "U+110000" is well formed but
    // refused here.
    if (!ok || value > 0x10FFFF)
        c.Fail(fmt::format("expected a code point written \"U+F005\", found {}", c.Shown()));
    return value;
}

// The name is looked up only when the value is a string; both a wrong type and an unknown name end
// in the same message.
FigureShape GetShape(const JsonCursor& c) {
    FigureShape shape{};
    if (!c.Value().is_string() || !FigureShapeFromName(c.AsString(), shape))
        c.Fail(fmt::format("expected a figure shape (Stickman, Blob, Block or Animal), found {}", c.Shown()));
    return shape;
}

// Builds the name-to-glyph table that ReadLook searches. Two names may share a code point here;
// ReadLookSet objects only when two categories of one set end up with the same glyph.
SymbolTable ReadSymbols(const JsonCursor& root) {
    const JsonCursor symbols = root.Member("Symbols");
    symbols.RequireObject();
    SymbolTable table;
    for (const auto& item : symbols.Value().items()) {
        const JsonCursor entry = symbols.Member(item.key().c_str());
        if (item.key().empty()) entry.Fail("a symbol needs a name");
        table[item.key()] = GetCodePoint(entry);
    }
    if (table.empty()) symbols.Fail("list the symbols the looks use, such as \"star\": \"U+F005\"");
    return table;
}

// The categories a look set must cover: those a level can show.
std::vector<Category> LookCategories() {
    // The cast relies on the groups being numbered from 0 without gaps. Unknown is added by hand,
    // and None is left out because no look is read for it.
    std::vector<Category> categories;
    for (int v = 0; v < kCategoryGroupCount; ++v) categories.push_back(static_cast<Category>(v));
    categories.push_back(Category::Unknown);
    return categories;
}

// The shape and scale come from the set. A look may replace the shape but not the scale, since
// "Scale" is not among its known members.
CharacterLook ReadLook(const JsonCursor& c, FigureShape shape, float scale, const SymbolTable& symbols) {
    c.KnownMembers({"Body", "Accent", "Symbol", "Shape"});
    CharacterLook look;
    look.Shape = shape;
    look.Scale = scale;
    if (auto own = c.OptionalMember("Shape")) look.Shape = GetShape(*own);
    look.Body = GetColour(c.Member("Body"));
    look.Accent = GetColour(c.Member("Accent"));
    const JsonCursor symbol = c.Member("Symbol");
    look.Symbol = symbol.AsString();
    // Both the symbol's name and its code point are kept in the look, so the table is not needed
    // once loading ends.
    auto glyph = symbols.find(look.Symbol);
    if (glyph == symbols.end())
        symbol.Fail(
            fmt::format("unknown symbol {}; add it to \"Symbols\" of the shop file or use one listed there",
                        ContentError::Quote(look.Symbol)));
    look.Glyph = glyph->second;
    return look;
}

// Reads one look set into `looks`; returns its name.
std::string ReadLookSet(const JsonCursor& c, const SymbolTable& symbols, CharacterLookLibrary& looks) {
    c.KnownMembers({"Name", "Shape", "Scale", "Looks"});
    const JsonCursor nameAt = c.Member("Name");
    const std::string name = nameAt.AsString();
    // LookName joins the set name and the category with "/", so a slash inside the set name would
    // make the parts ambiguous.
    if (name.empty() || name.find('/') != std::string::npos)
        nameAt.Fail("a look set needs a name without \"/\" (its looks are called \"<name>/<Category>\")");
    const FigureShape shape = GetShape(c.Member("Shape"));
    float scale = 1.0f;
    Read(c, "Scale", scale);
    // Written as a negated comparison so that NaN is refused too. The default of 1 passes, so the
    // member surely exists when the failure asks for it.
    if (!(scale > 0.0f)) c.Member("Scale").Fail("the scale must be above 0");

    const JsonCursor entries = c.Member("Looks");
    entries.RequireObject();
    // This pass only checks the keys, catching misspelt categories that the loop below would never
    // ask for. That loop catches the opposite fault, a category without a look.
    for (const auto& item : entries.Value().items()) {
        const auto category = CategoryFromName(item.key());
        if (!category || *category == Category::None)
            entries.Member(item.key().c_str())
                .Fail(
                    fmt::format("{} is not a category a character can show; use Group1 … Group12 or Unknown",
                                ContentError::Quote(item.key())));
    }
    // Keyed by glyph and not by symbol name, so two names for one code point also clash: if "star"
    // and "favourite" are both U+F005, Group1 and Group2 cannot use one each.
    std::map<uint32_t, Category> glyphs;  // each category has its own symbol: colour alone is not enough
    for (Category category : LookCategories()) {
        const auto entry = entries.OptionalMember(ToString(category));
        if (!entry)
            entries.Fail(
                fmt::format("the look of {} is missing; a look set needs Group1 … Group12 and Unknown",
                            ToString(category)));
        CharacterLook look = ReadLook(*entry, shape, scale, symbols);
        if (auto [it, added] = glyphs.emplace(look.Glyph, category); !added)
            entry->Member("Symbol").Fail(
                fmt::format("{} shows the same symbol as {}; give each category its own", ToString(category),
                            ToString(it->second)));
        looks.Add(ContentLoader::LookName(name, category), std::move(look));
    }
    return name;
}

// These members are optional; one that is absent leaves the default of ShopElement in place.
void ReadIconsAndFlags(const JsonCursor& c, ShopElement& e) {
    Read(c, "ActiveIcon", e.ActiveIcon);
    Read(c, "InactiveIcon", e.InactiveIcon);
    Read(c, "ActiveIconWithOutline", e.ActiveIconWithOutline);
    Read(c, "RewardedOnly", e.RewardedOnly);
    Read(c, "IsOpen", e.IsOpen);
}

// The caller must set e.Type first, because an optional "Type" member is compared with it.
void ReadCommon(const JsonCursor& c, ShopElement& e) {
    ReadRequired(c, "Id", e.Id);
    if (e.Id < 0) c.Member("Id").Fail("an id is 0 or above");
    ReadRequired(c, "Name", e.Name);
    if (e.Name.empty()) c.Member("Name").Fail("give the element a name");
    if (auto type = c.OptionalMember("Type")) {
        const auto named =
            type->Value().is_string() ? ShopElementTypeFromName(type->AsString()) : std::nullopt;
        // An unreadable or unknown type leaves `named` empty, which differs from any type, so this
        // one test refuses both "Hat" and a "Background" placed among the skins.
        if (named != e.Type)
            type->Fail(
                fmt::format("an element of this list is a {}, found {}", ToString(e.Type), type->Shown()));
    }
    ReadRequired(c, "Price", e.Price);
    if (e.Price < 0) c.Member("Price").Fail("a price is 0 coins or more");
    ReadIconsAndFlags(c, e);
}

// Needs the names of all look sets already read, so a skin cannot refer to looks that do not
// exist. The skin stores a bundle made from the set's name.
ShopElement ReadSkin(const JsonCursor& c, const std::set<std::string>& lookSets) {
    c.KnownMembers({"Id", "Name", "Type", "Price", "Looks", "ActiveIcon", "InactiveIcon",
                    "ActiveIconWithOutline", "RewardedOnly", "IsOpen"});
    ShopElement e;
    e.Type = ShopElementType::Skin;
    ReadCommon(c, e);
    const JsonCursor looksAt = c.Member("Looks");
    const std::string looks = looksAt.AsString();
    if (!lookSets.count(looks))
        looksAt.Fail(fmt::format("no look set is called {}; add it to \"LookSets\" or name one listed there",
                                 ContentError::Quote(looks)));
    e.TemplateBundle = ContentLoader::LookSetBundle(looks);
    return e;
}

ShopElement ReadBackground(const JsonCursor& c) {
    c.KnownMembers({"Id", "Name", "Type", "Price", "Top", "Bottom", "Pattern", "PatternColour", "ActiveIcon",
                    "InactiveIcon", "ActiveIconWithOutline", "RewardedOnly", "IsOpen"});
    ShopElement e;
    e.Type = ShopElementType::Background;
    ReadCommon(c, e);
    ShopBackgroundLook look;
    look.Top = GetColour(c.Member("Top"));
    look.Bottom = GetColour(c.Member("Bottom"));
    if (auto pattern = c.OptionalMember("Pattern")) {
        const auto named =
            pattern->Value().is_string() ? BackgroundPatternFromName(pattern->AsString()) : std::nullopt;
        if (!named)
            pattern->Fail(fmt::format(
                "expected a pattern (None, Dots, Stripes, Clouds, Hills, Stars or Waves), found {}",
                pattern->Shown()));
        look.Pattern = *named;
    }
    // A colour without a pattern is accepted and stays unused. A pattern without a colour is
    // refused, as it would otherwise silently take the default white.
    if (auto colour = c.OptionalMember("PatternColour"))
        look.PatternColour = GetColour(*colour);
    else if (look.Pattern != BackgroundPattern::None)
        c.Fail("a background with a pattern needs \"PatternColour\"");
    e.BackgroundSprite = look;
    return e;
}

// Reads one list in file order and keeps ids unique within it; a skin and a background may share
// an id, as each call has its own map. `what` only serves the messages.
template <class ReadOne>
std::vector<ShopElement> ReadList(const JsonCursor& root, const char* key, const char* what,
                                  ReadOne&& readOne) {
    const JsonCursor list = root.Member(key);
    std::vector<ShopElement> elements;
    std::map<int32_t, std::string> ids;  // id -> path of the element that has it
    for (size_t i = 0; i < list.Size(); ++i) {
        const JsonCursor entry = list.Element(i);
        ShopElement e = readOne(entry);
        // When the id is already there, emplace changes nothing and `it` points at the earlier
        // element, whose path goes into the message.
        if (auto [it, added] = ids.emplace(e.Id, entry.Path()); !added)
            entry.Member("Id").Fail(
                fmt::format("the id {} is taken by {} too; give each {} its own id", e.Id, it->second, what));
        elements.push_back(std::move(e));
    }
    // Element 0 may stand anywhere in the list, so the check waits until all are read. An empty
    // list fails here too.
    if (!ids.count(ShopStorer::FirstElementId))
        list.Fail(
            fmt::format("no {} has Id 0; a fresh record selects and owns {} 0, so add one", what, what));
    return elements;
}

}  // namespace

// The resolved path is both opened and used as the name in messages. contentDir is passed on
// because look set files are resolved against it as well.
ShopContent ShopContentLoader::Load(const std::filesystem::path& contentDir,
                                    const std::filesystem::path& file, const ContentReadOptions& options) {
    const std::filesystem::path path = Resolve(contentDir, file);
    return Parse(ContentLoader::ReadText(path), path.string(), contentDir, options);
}

ShopContent ShopContentLoader::Parse(std::string_view text, const std::string& file,
                                     const std::filesystem::path& contentDir,
                                     const ContentReadOptions& options) {
    const nlohmann::json json = ContentLoader::ParseJson(text, file);
    const JsonCursor root(json, file, "", &options);
    root.KnownMembers({"ShopElementPrefab", "Symbols", "LookSets", "Skins", "Backgrounds"});

    ShopContent content;
    content.Settings = std::make_shared<ShopSettings>();
    content.Looks = std::make_shared<CharacterLookLibrary>();
    Read(root, "ShopElementPrefab", content.Settings->ShopElementPrefab);
    const SymbolTable symbols = ReadSymbols(root);

    const JsonCursor lookSets = root.Member("LookSets");
    // Size is checked before any set is read; without a set, no skin could name its looks.
    if (lookSets.Size() == 0) lookSets.Fail("list at least one look set");
    std::set<std::string> names;
    for (size_t i = 0; i < lookSets.Size(); ++i) {
        const JsonCursor entry = lookSets.Element(i);
        std::string name;
        if (entry.Value().is_string()) {
            // Look set files are relative to contentDir, not to the folder of the shop file: with
            // contentDir "content", "shop/looks/classic.json" opens
            // content/shop/looks/classic.json.
            const std::filesystem::path setPath = Resolve(contentDir, entry.AsFileName());
            const std::string setFile = setPath.string();
            const nlohmann::json setJson =
                ContentLoader::ParseJson(ContentLoader::ReadText(setPath), setFile);
            // The new cursor carries the set's own file name, so faults inside it are reported
            // against that file. The symbols still come from the shop file.
            name = ReadLookSet(JsonCursor(setJson, setFile, "", &options), symbols, *content.Looks);
        } else {
            name = ReadLookSet(entry, symbols, *content.Looks);
        }
        // A second set of the same name would claim the same "<set>/<Category>" look names, and a
        // skin could not tell the two apart.
        if (!names.insert(name).second)
            entry.Fail(fmt::format("a second look set is called {}; give each its own name",
                                   ContentError::Quote(name)));
    }

    // `names` must be complete by now, since ReadSkin checks each skin against it.
    content.Settings->Skins =
        ReadList(root, "Skins", "skin", [&](const JsonCursor& c) { return ReadSkin(c, names); });
    content.Settings->Backgrounds = ReadList(root, "Backgrounds", "background", ReadBackground);
    return content;
}

}  // namespace Halvex::Core
