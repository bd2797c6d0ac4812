// One declaration of a record's fields drives both its stored text and its parsing.
#include "game/flow/storage/RecordJson.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Halvex::Core;

// The values have a gap at 2, so the stored number has to be the enumerator's value and not its
// position.
enum class Medal { None = 0, Bronze = 1, Gold = 3 };

struct Entry {
    int32_t _id = 0;
    std::string _name = "nobody";
    double _time = 0;

    // Self is deduced as a const or a mutable record, so the same list of fields serves writing
    // and reading. A field left out here is neither stored nor loaded.
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_id", self._id);
        field("_name", self._name);
        field("_time", self._time);
    }
};

// A record with every kind of field a storer uses.
struct SampleRecord {
    // Several starting values differ from the type's zero, so a test can tell a member that kept
    // its fresh value from one that was cleared.
    bool _flag = true;
    int32_t _count = 7;
    double _startTime = 0;
    Medal _medal = Medal::Bronze;
    std::vector<int32_t> _ids = {0};
    // The elements of vector<bool> are proxies and not real bool objects, so this kind of field
    // needs a check of its own.
    std::vector<bool> _seen;
    std::optional<Entry> _best;
    Entry _player;
    std::vector<Entry> _others;
    int _notStored = 99;  // like a settings reference: never declared, never written

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_flag", self._flag);
        field("_count", self._count);
        field("_startTime", self._startTime);
        field("_medal", self._medal);
        field("_ids", self._ids);
        field("_seen", self._seen);
        field("_best", self._best);
        field("_player", self._player);
        field("_others", self._others);
    }
};

// An enum is written as its number, a double keeps its decimal point even when whole, and an empty
// optional becomes null. The changed _notStored leaves no trace.
TEST(RecordJson, WritesCompactMembersInDeclarationOrder) {
    SampleRecord record;
    record._notStored = 5;
    EXPECT_EQ(RecordJson::Write(record),
              R"({"_flag":true,"_count":7,"_startTime":0.0,"_medal":1,"_ids":[0],"_seen":[],"_best":null,)"
              R"("_player":{"_id":0,"_name":"nobody","_time":0.0},"_others":[]})");
}

TEST(RecordJson, RoundTripsEveryKindOfField) {
    SampleRecord record;
    record._flag = false;
    // The smallest int32 value, spelled as a subtraction because 2147483648 alone does not fit an
    // int.
    record._count = -2147483647 - 1;
    // The fraction .125 is exact in binary, so the loaded value can be compared without tolerance.
    record._startTime = 1703282100.125;
    record._medal = Medal::Gold;
    record._ids = {4, 2, 9};
    record._seen = {true, false, true};
    record._best = Entry{3, "Zoë \"Z\"", 12.5};
    record._player = Entry{1, "me", 0.1};
    record._others = {Entry{2, "a", 1}, Entry{5, "b", 2}};

    SampleRecord loaded;
    std::string error;
    ASSERT_TRUE(RecordJson::Read(RecordJson::Write(record), loaded, error)) << error;
    // Comparing the two texts covers all declared fields at once. The direct checks after it guard
    // against a value that both texts would show equally wrong.
    EXPECT_EQ(RecordJson::Write(loaded), RecordJson::Write(record));
    EXPECT_EQ(loaded._startTime, 1703282100.125);
    EXPECT_EQ(loaded._best->_name, "Zoë \"Z\"");
    EXPECT_EQ(loaded._seen, (std::vector<bool>{true, false, true}));
}

// The byte 0xFF cannot occur in UTF-8. It is replaced by the character U+FFFD, whose bytes are EF
// BF BD, and the rest of the name stays.
TEST(RecordJson, TextThatIsNotUtf8IsWrittenMendedInsteadOfThrowing) {
    Entry entry;
    entry._name = "ab\xff";
    EXPECT_EQ(RecordJson::Write(entry), "{\"_id\":0,\"_name\":\"ab\xef\xbf\xbd\",\"_time\":0.0}");
}

TEST(RecordJson, AbsentMembersKeepFreshValuesAndUnknownOnesAreIgnored) {
    SampleRecord loaded;
    std::string error;
    ASSERT_TRUE(
        RecordJson::Read(R"({"_count":3,"_player":{"_id":8},"_future":[1,2],"_startTime":5})", loaded, error))
        << error;
    // The nested player is filled in the same way as the record: its id comes from the text and
    // its name stays fresh. The whole number 5 is accepted for a double.
    EXPECT_EQ(loaded._count, 3);
    EXPECT_EQ(loaded._startTime, 5.0);
    EXPECT_EQ(loaded._player._id, 8);
    EXPECT_EQ(loaded._player._name, "nobody");
    EXPECT_TRUE(loaded._flag);
    EXPECT_EQ(loaded._medal, Medal::Bronze);
    EXPECT_EQ(loaded._ids, std::vector<int32_t>{0});
}

TEST(RecordJson, RefusesTextThatDoesNotFitAndSaysWhere) {
    struct Case {
        const char* text;
        const char* expectedInError;
    };
    // The paths are JSON pointers with array positions, so /_others/1 is the second entry.
    // 2147483648 is one more than an int32 can hold. A null is refused for _player, a plain
    // member, whereas an optional one is written as null when empty.
    const Case cases[] = {
        {"{\"_count\":", "parse error"},
        {"not json", "parse error"},
        {R"({"_startTime":1e400})", "number overflow"},
        {"[1,2]", "at /: expected an object, found array"},
        {"42", "at /: expected an object, found number"},
        {R"({"_flag":1})", "at /_flag: expected true or false, found number"},
        {R"({"_count":"7"})", "at /_count: expected an integer, found string"},
        {R"({"_count":1.5})", "at /_count: expected an integer, found number"},
        {R"({"_count":2147483648})", "at /_count: the integer 2147483648 is out of range"},
        {R"({"_startTime":"soon"})", "at /_startTime: expected a number, found string"},
        {R"({"_ids":{"0":1}})", "at /_ids: expected an array, found object"},
        {R"({"_others":[{"_id":1},{"_name":false}]})",
         "at /_others/1/_name: expected a string, found boolean"},
        {R"({"_player":null})", "at /_player: expected an object, found null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new record for each case, so nothing a refused text may have filled in reaches the
        // next.
        SampleRecord loaded;
        std::string error;
        EXPECT_FALSE(RecordJson::Read(c.text, loaded, error));
        EXPECT_NE(error.find(c.expectedInError), std::string::npos) << error;
    }
}

}  // namespace
