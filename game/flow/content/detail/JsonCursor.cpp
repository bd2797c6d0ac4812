/*
 * Reads a parsed JSON document through small cursors, each tied to one value, its file and its
 * path. Member, OptionalMember and Element step down and extend the path; the As functions check
 * the type and convert. A failed check throws a ContentError with the file and path, so the
 * message leads to the exact spot. Cursors refer to the document and the file name, which must
 * outlive them.
 */
#include "game/flow/content/detail/JsonCursor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Halvex::Core::detail {

namespace {

// Levenshtein distance, ignoring case: how far a misspelt member is from a known one.
size_t Distance(std::string_view a, std::string_view b) {
    // One row of the distance table is enough: after round i, row[j] is the distance between the
    // first i characters of a and the first j of b. It starts as the distance from an empty text,
    // which is j insertions.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before row[j] is overwritten, because the next column needs the old value as
            // its diagonal.
            const size_t above = row[j];
            // The casts matter for bytes above 127: std::tolower is undefined for negative values.
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The cheapest of dropping a character, inserting one, or replacing one, the last
            // being free when both match. "Flors" to "Floors" costs 1; two swapped letters cost 2.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string JsonCursor::EscapeKey(std::string_view key) {
    // A key is quoted into every message about its value; a long one is cut like any quoted text.
    constexpr size_t kLongest = 2 * ContentError::QuotedLength;
    bool cut = false;
    if (key.size() > kLongest) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until it
        // falls on the start of one.
        size_t keep = kLongest;
        while (keep > 0 && (static_cast<unsigned char>(key[keep]) & 0xC0) == 0x80) --keep;
        key = key.substr(0, keep);
        cut = true;
    }
    std::string out;
    // The escapes of JSON Pointer: "a/b~c" becomes "a~1b~0c", so a slash inside a key is not taken
    // for a step in the path. Escaping follows the cut, so an escape pair is never split.
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return cut ? out + "..." : out;
}

const ContentReadOptions& JsonCursor::Options() const {
    // Used by cursors made without options; being static, it can be returned by reference.
    static const ContentReadOptions kGame;
    return _options ? *_options : kGame;
}

void JsonCursor::Fail(const std::string& fault) const {
    throw ContentError(*_file, _path, fault);
}

void JsonCursor::KnownMembers(std::initializer_list<std::string_view> known,
                              const std::vector<std::string>& extra) const {
    // Checked even when unknown members are tolerated.
    RequireObject();
    if (!Options().RefuseUnknownMembers) return;
    for (const auto& item : _value->items()) {
        const std::string& key = item.key();
        // Names in extra are accepted, but they are neither suggested nor listed in the message.
        const bool listed = std::find(known.begin(), known.end(), key) != known.end() ||
                            std::find(extra.begin(), extra.end(), key) != extra.end();
        if (listed) continue;
        std::string_view nearest;
        // With d < best, distances 0 to 2 qualify. Distance 0 happens when only the case differs,
        // such as "id" for "Id"; on a tie the earlier name wins.
        size_t best = 3;  // a suggestion at most two edits away
        for (std::string_view k : known) {
            // The difference in length is the least number of edits possible. It is tested by
            // adding, since subtracting unsigned sizes could wrap.
            if (key.size() > k.size() + 2 || k.size() > key.size() + 2) continue;  // surely too far
            if (const size_t d = Distance(key, k); d < best) best = d, nearest = k;
        }
        std::string names;
        for (std::string_view k : known) names += fmt::format("{}{}", names.empty() ? "" : ", ", k);
        const std::string hint = nearest.empty() ? fmt::format("the members read here are {}", names)
                                                 : fmt::format("did you mean \"{}\"?", nearest);
        // The first unknown member ends the reading, and the path names that member rather than
        // the object holding it.
        throw ContentError(*_file, _path + "/" + EscapeKey(key),
                           fmt::format("unknown member {}; {} (the game ignores a member it does not "
                                       "know, so this one would have no effect)",
                                       ContentError::Quote(key), hint));
    }
}

void JsonCursor::RequireObject() const {
    if (!_value->is_object()) Fail(fmt::format("expected an object, found {}", Shown()));
}

void JsonCursor::RequireArray() const {
    if (!_value->is_array()) Fail(fmt::format("expected an array, found {}", Shown()));
}

JsonCursor JsonCursor::Member(const char* key) const {
    if (auto member = OptionalMember(key)) return *member;
    // The path points to where the member should have been.
    throw ContentError(*_file, _path + "/" + EscapeKey(key),
                       fmt::format("the member \"{}\" is missing; add it", key));
}

std::optional<JsonCursor> JsonCursor::OptionalMember(const char* key) const {
    RequireObject();
    auto it = _value->find(key);
    // Only absence gives an empty result; a member that is present with the value null still
    // yields a cursor.
    if (it == _value->end()) return std::nullopt;
    return JsonCursor(*it, *_file, _path + "/" + EscapeKey(key), _options);
}

size_t JsonCursor::Size() const {
    RequireArray();
    return _value->size();
}

JsonCursor JsonCursor::Element(size_t index) const {
    RequireArray();
    // The index must be below Size(), as this operator does not check it. Element 2 of "/Floors"
    // gets the path "/Floors/2".
    return JsonCursor((*_value)[index], *_file, fmt::format("{}/{}", _path, index), _options);
}

int32_t JsonCursor::AsInt() const {
    const nlohmann::json& v = *_value;
    if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would
        // turn into -1 and pass.
        const bool fits =
            v.is_number_unsigned()
                ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                      v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) Fail(fmt::format("the integer {} does not fit in 32 bits", v.dump()));
        return static_cast<int32_t>(v.get<int64_t>());
    }
    if (v.is_number_float()) {
        // Tools may write 3.0 for 3; a fraction is a fault.
        const double d = v.get<double>();
        // 3.0 gives 3, while 3.5 fails the floor test and 1e10 the range test. The range is
        // checked before the cast, which is undefined for values that do not fit.
        if (std::floor(d) == d && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(d);
        Fail(fmt::format("expected an integer, found {}", Shown()));
    }
    Fail(fmt::format("expected an integer, found {}", Shown()));
}

float JsonCursor::AsFloat() const {
    if (!_value->is_number()) Fail(fmt::format("expected a number, found {}", Shown()));
    const double d = _value->get<double>();
    // Tested after narrowing: 1e39 is finite as a double but infinite as a float.
    if (!std::isfinite(static_cast<float>(d)))
        Fail(fmt::format("the number {} is out of range", _value->dump()));
    return static_cast<float>(d);
}

bool JsonCursor::AsBool() const {
    if (!_value->is_boolean()) Fail(fmt::format("expected true or false, found {}", Shown()));
    return _value->get<bool>();
}

std::string JsonCursor::AsString() const {
    if (!_value->is_string()) Fail(fmt::format("expected a string, found {}", Shown()));
    return _value->get<std::string>();
}

std::string JsonCursor::AsFileName() const {
    constexpr size_t kLongest = 1024;
    const std::string name = AsString();
    // The length counts bytes. A NUL would end the name early wherever it is passed on as a C
    // string.
    if (name.empty() || name.size() > kLongest || name.find('\0') != std::string::npos)
        Fail(fmt::format("expected a file name (1 to {} characters, no NUL), found {}", kLongest, Shown()));
    return name;
}

// The exact count is checked first, so the Element calls that follow stay in range.
template <int N>
void JsonCursor::RequireNumbers(const char* what) const {
    if (!_value->is_array() || _value->size() != N)
        Fail(fmt::format("expected {} as an array of {} numbers, found {}", what, N, Shown()));
}

glm::vec2 JsonCursor::AsVec2() const {
    RequireNumbers<2>("a pair [x, y]");
    return {Element(0).AsFloat(), Element(1).AsFloat()};
}

glm::vec3 JsonCursor::AsVec3() const {
    RequireNumbers<3>("a position [x, y, z]");
    // Each number is read through its own cursor, so a bad y is reported at the path ending in
    // "/1".
    return {Element(0).AsFloat(), Element(1).AsFloat(), Element(2).AsFloat()};
}

glm::vec4 JsonCursor::AsVec4() const {
    RequireNumbers<4>("a colour [r, g, b, a]");
    // The components are only required to be finite floats; they are not limited to 0 to 1.
    return {Element(0).AsFloat(), Element(1).AsFloat(), Element(2).AsFloat(), Element(3).AsFloat()};
}

}  // namespace Halvex::Core::detail
