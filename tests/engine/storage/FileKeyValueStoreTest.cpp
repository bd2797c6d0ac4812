// Behaviour both file stores share: values, flushing, atomic replacement and damaged files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlainKeyValueStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using Engine::CaptureLog;
using Engine::FileKeyValueStore;
using Engine::LogLevel;
using LiftwellTests::ReadBytes;
using LiftwellTests::TempFolder;
using LiftwellTests::WriteBytes;

// 2026-12-22 23:15:00 UTC, the moment a damaged file is found in these tests.
std::chrono::system_clock::time_point DamageFoundAt() {
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + 23h + 15min;
}
// Returns the same moment on every call, so the name of a file kept aside is known in advance and
// two damaged files in one test fall in the same second.
FileKeyValueStore::Clock FixedClock() {
    return [] { return DamageFoundAt(); };
}

struct PlainKind {
    static std::unique_ptr<FileKeyValueStore> Open(const TempFolder& dir) {
        return std::make_unique<Engine::PlainKeyValueStore>(dir / "store.dat", FixedClock());
    }
};
// The key file lies beside the store in the same folder, so a store reopened by the same test
// works with the same key.
struct EncryptedKind {
    static std::unique_ptr<FileKeyValueStore> Open(const TempFolder& dir) {
        return std::make_unique<Engine::EncryptedKeyValueStore>(dir / "store.dat", dir / "store.key",
                                                                FixedClock());
    }
};

// Runs one set of tests over both stores: Kind supplies only the way to open one. Each call to
// Open builds a new store on the same path, so a second call sees just what reached the disk,
// while _dir gives every test its own folder.
template <class Kind>
class FileKeyValueStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<FileKeyValueStore> Open() { return Kind::Open(_dir); }
    std::filesystem::path StoreFile() const { return _dir / "store.dat"; }

    // Every kind of damage is kept aside under a timestamped name, reported with the file's name,
    // and the store starts empty and saves normally afterwards.
    void ExpectKeptAsideAndFreshStart(const std::string& damaged, const std::string& label) {
        SCOPED_TRACE(label);
        WriteBytes(StoreFile(), damaged);
        const auto aside = StoreFile().string() + ".corrupt-20261222T231500";
        // The capture has to exist before Open, because the damage is found and reported while the
        // store is being opened.
        CaptureLog log;
        auto store = Open();
        EXPECT_TRUE(store->AllValues().empty());
        EXPECT_TRUE(log.Contains(StoreFile().string(), LogLevel::Warning));
        EXPECT_TRUE(log.Contains(aside, LogLevel::Warning));
        // The damaged file is moved, not copied: its old name stays free until the next flush.
        EXPECT_FALSE(std::filesystem::exists(StoreFile()));
        EXPECT_EQ(ReadBytes(aside), damaged);

        store->WriteInt("afterwards", 1);
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(Open()->ReadInt("afterwards", 0), 1);
        // The caller runs many cases in one folder under a fixed clock. If this copy stayed, the
        // next case's copy would get a "-2" suffix and the check on the plain name would read the
        // wrong file.
        std::filesystem::remove(aside);
        std::filesystem::remove(StoreFile());
    }

    TempFolder _dir;
};

using Kinds = ::testing::Types<PlainKind, EncryptedKind>;
TYPED_TEST_SUITE(FileKeyValueStoreTest, Kinds);

TYPED_TEST(FileKeyValueStoreTest, ValuesSurviveFlushAndReopen) {
    // Mixes what a text format could trip over: quotes, backslashes, braces and characters of two
    // and three UTF-8 bytes.
    const std::string awkward =
        "{\"_money\":12,\"quote\":\"\\\"\",\"newline\":\"a\\nb\"} \xc3\xa9 \xe2\x82\xac";
    {
        auto store = this->Open();
        store->WriteText("dataStorer", awkward);
        store->WriteText("empty", "");
        store->WriteInt("NoAds", 1);
        store->WriteInt("min", INT32_MIN);
        store->WriteInt("max", INT32_MAX);
        store->WriteText("gone", "soon");
        store->DeleteKey("gone");
        // One key holds one value of one kind. The later text replaces the integer, so after
        // reopening ReadText finds it and ReadInt falls back to its default of -1.
        store->WriteInt("kindChanged", 5);
        store->WriteText("kindChanged", "now text");
        ASSERT_TRUE(store->Flush());
    }
    auto store = this->Open();
    EXPECT_EQ(store->ReadText("dataStorer", "null"), awkward);
    // An empty text is a stored value and differs from an absent key, which would have given
    // "null".
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->ReadText("empty", "null"), "");
    EXPECT_EQ(store->ReadInt("NoAds", 0), 1);
    EXPECT_EQ(store->ReadInt("min", 0), INT32_MIN);
    EXPECT_EQ(store->ReadInt("max", 0), INT32_MAX);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->ReadText("kindChanged", "default"), "now text");
    EXPECT_EQ(store->ReadInt("kindChanged", -1), -1);
}

TYPED_TEST(FileKeyValueStoreTest, DefaultsForAbsentKeysAndForTheOtherKind) {
    auto store = this->Open();
    store->WriteInt("number", 3);
    // The text looks like a number on purpose: ReadInt must return its default, not convert it to
    // 7.
    store->WriteText("text", "7");
    EXPECT_EQ(store->ReadText("absent", "null"), "null");
    EXPECT_EQ(store->ReadInt("absent", 42), 42);
    EXPECT_EQ(store->ReadText("number", "fallback"), "fallback");
    EXPECT_EQ(store->ReadInt("text", -1), -1);
    EXPECT_FALSE(store->HasKey("absent"));
}

TYPED_TEST(FileKeyValueStoreTest, NothingReachesTheFileBeforeFlush) {
    {
        auto store = this->Open();
        store->WriteInt("kept", 1);
        ASSERT_TRUE(store->Flush());
        // These three changes live only in memory. The store is destroyed at the end of the block
        // without a flush, so the reopened one must still hold 1.
        store->WriteInt("kept", 2);
        store->WriteText("unsaved", "x");
        store->DeleteKey("kept");
    }
    auto store = this->Open();
    EXPECT_EQ(store->ReadInt("kept", 0), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TYPED_TEST(FileKeyValueStoreTest, OpeningAndWritingCreateNoStoreFile) {
    auto store = this->Open();
    store->WriteText("a", "b");
    EXPECT_FALSE(std::filesystem::exists(this->StoreFile()));
}

TYPED_TEST(FileKeyValueStoreTest, FlushReplacesTheWholeFileAndLeavesNoTempFile) {
    auto store = this->Open();
    store->WriteText("first", "1");
    ASSERT_TRUE(store->Flush());
    // A temp file left by a crashed flush must not get in the way.
    WriteBytes(this->_dir / "store.dat.tmp", "half a flush");
    // Deleting a key that is already on disk shows that a flush writes the full current state and
    // does not add to the old file.
    store->DeleteKey("first");
    store->WriteText("second", "2");
    ASSERT_TRUE(store->Flush());

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(this->_dir.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count(names.begin(), names.end(), "store.dat.tmp"), 0);
    struct stat st {};
    ASSERT_EQ(::stat(this->StoreFile().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    auto reopened = this->Open();
    EXPECT_FALSE(reopened->HasKey("first"));
    EXPECT_EQ(reopened->ReadText("second", ""), "2");
}

TYPED_TEST(FileKeyValueStoreTest, TextThatIsNotUtf8IsSavedMendedWithAWarning) {
    CaptureLog log;
    {
        auto store = this->Open();
        // The byte 0xff never occurs in valid UTF-8. It comes back as U+FFFD, the replacement
        // character, which is the three bytes ef bf bd, while the other values are saved
        // unchanged.
        store->WriteText("name", "ab\xff");
        store->WriteInt("NoAds", 1);
        ASSERT_TRUE(store->Flush());
    }
    EXPECT_TRUE(log.Contains("not UTF-8", LogLevel::Warning));
    auto store = this->Open();
    EXPECT_EQ(store->ReadText("name", ""), "ab\xef\xbf\xbd");
    EXPECT_EQ(store->ReadInt("NoAds", 0), 1);
}

TYPED_TEST(FileKeyValueStoreTest, FailedFlushKeepsTheValuesForTheNextOne) {
    TempFolder parent;
    // The parent exists but this folder does not, so the first flush has nowhere to write.
    const auto folder = parent / "not-yet";
    // Kind::Open cannot serve here: it takes a TempFolder, which creates its folder at once. The
    // branch picks the constructor that fits the kind.
    auto open = [&]() -> std::unique_ptr<FileKeyValueStore> {
        if constexpr (std::is_same_v<TypeParam, PlainKind>) {
            return std::make_unique<Engine::PlainKeyValueStore>(folder / "store.dat");
        } else {
            return std::make_unique<Engine::EncryptedKeyValueStore>(folder / "store.dat",
                                                                    folder / "store.key");
        }
    };
    CaptureLog log;
    auto store = open();
    store->WriteText("progress", "level 9");
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(log.Contains((folder / "store.dat").string(), LogLevel::Warning));

    // With the folder in place the same store object flushes again. Nothing is rewritten in
    // between, so the value must have been kept through the failure.
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(open()->ReadText("progress", ""), "level 9");
}

TYPED_TEST(FileKeyValueStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    {
        auto store = this->Open();
        store->WriteText("dataStorer", "{\"_money\":250}");
        store->WriteInt("NoAds", 1);
        ASSERT_TRUE(store->Flush());
    }
    // The cases are built from the bytes of a real flush, so each differs from a valid file only
    // by the damage named. Only the store file is removed; the key file is left alone.
    const std::string good = ReadBytes(this->StoreFile());
    std::filesystem::remove(this->StoreFile());
    // Returns a copy with the lowest bit of one byte inverted, leaving the length as it was so
    // that only the content can give the damage away.
    auto flipped = [&](std::size_t at) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
        return bytes;
    };

    struct Case {
        std::string label;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty file", ""},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"first byte flipped", flipped(0)},
    };
    if constexpr (std::is_same_v<TypeParam, EncryptedKind>) {
        using E = Engine::EncryptedKeyValueStore;
        cases.push_back({"last byte missing", good.substr(0, good.size() - 1)});
        cases.push_back({"version byte flipped", flipped(4)});
        // The nonce follows the header and the ciphertext follows the nonce, so the offsets add
        // up: this is the fourth nonce byte, and the next case hits the third ciphertext byte. The
        // tag comes last, so the final byte of the file belongs to it.
        cases.push_back({"nonce byte flipped", flipped(E::kHeaderBytes + 3)});
        cases.push_back({"ciphertext byte flipped", flipped(E::kHeaderBytes + E::kNonceBytes + 2)});
        cases.push_back({"tag byte flipped", flipped(good.size() - 1)});
        cases.push_back({"header only", good.substr(0, E::kHeaderBytes)});
        cases.push_back({"one byte short of the smallest store", good.substr(0, E::kMinFileBytes - 1)});
        cases.push_back({"plain store in its place", "liftwell-store 1\n{}\n"});
    } else {
        const std::string header = Engine::PlainKeyValueStore::kHeader;
        cases.push_back({"header only", header});
        // Searching from the end finds the brace of the outer object; the stored text contains a
        // closing brace of its own further in front.
        cases.push_back({"closing brace missing", good.substr(0, good.rfind('}'))});
        cases.push_back({"not an object", header + "[1,2]"});
        cases.push_back({"value of another type", header + "{\"flag\":true}"});
        // This is 2 to the power 32. Cut down to 32 bits it would become 0 and pass as an ordinary
        // value, so the range has to be checked before narrowing.
        cases.push_back({"integer beyond int32", header + "{\"big\":4294967296}"});
        // The largest double is about 1.8e308, so this number cannot be represented even before
        // the int32 limit matters.
        cases.push_back({"number beyond a double", header + "{\"big\":1e400}"});
        cases.push_back({"JSON without the header", "{\"a\":\"b\"}"});
    }
    for (const Case& c : cases) this->ExpectKeptAsideAndFreshStart(c.bytes, c.label);
}

TYPED_TEST(FileKeyValueStoreTest, SecondDamagedFileInTheSameSecondDoesNotReplaceTheFirst) {
    WriteBytes(this->StoreFile(), "first damage");
    CaptureLog log;
    // The returned store is dropped at once; opening alone moves the damaged file aside.
    this->Open();
    WriteBytes(this->StoreFile(), "second damage");
    this->Open();
    const auto base = this->StoreFile().string() + ".corrupt-20261222T231500";
    EXPECT_EQ(ReadBytes(base), "first damage");
    EXPECT_EQ(ReadBytes(base + "-2"), "second damage");
}

}  // namespace

namespace {

TEST(FileKeyValueStoreAside, OnlyTheNewestDamagedCopiesAreKept) {
    TempFolder dir;
    const auto file = dir / "store.dat";
    auto now = DamageFoundAt();
    // Captures now by reference, so each store opened in the loop sees the day set just before it.
    auto clock = [&now] { return now; };
    WriteBytes(dir / "other.dat.corrupt-20200101T000000", "another file's copy");
    // This name shares the prefix of a kept copy but has no timestamp after it, so the clean-up
    // must leave it, like the other file's copy above.
    WriteBytes(dir / "store.dat.corrupt-notes", "not a copy of ours");
    CaptureLog log;
    // Five damaged files on five days, the last two in the same second.
    for (int day = 0; day < 5; ++day) {
        // Day 4 leaves the clock at day 3. The copies are therefore stamped 22, 23, 24, 25 and 25
        // with "-2"; the three newest stay and the first two are removed, which is the count of 2
        // in the log.
        if (day < 4) now = DamageFoundAt() + std::chrono::hours(24 * day);
        WriteBytes(file, "damage " + std::to_string(day));
        Engine::PlainKeyValueStore store(file, clock);
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        left.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{
                        "other.dat.corrupt-20200101T000000", "store.dat.corrupt-20261224T231500",
                        "store.dat.corrupt-20261225T231500", "store.dat.corrupt-20261225T231500-2",
                        "store.dat.corrupt-notes"}));
    EXPECT_EQ(ReadBytes(dir / "store.dat.corrupt-20261225T231500-2"), "damage 4");
    EXPECT_EQ(log.Count("removed the old damaged copy"), 2);
}

}  // namespace

// The browser build copies the data folder to lasting storage when a store has written its file:
// the listener hears each flush that wrote, with the file, and never one that failed.
TEST(FileKeyValueStoreFlushListener, HearsOnlyTheFlushesThatWrote) {
    TempFolder dir;
    std::vector<std::filesystem::path> heard;
    // The listener is set on the class, not on one store, so it hears both stores below.
    FileKeyValueStore::SetFlushListener([&](const std::filesystem::path& file) { heard.push_back(file); });
    {
        Engine::PlainKeyValueStore store(dir / "options.dat");
        store.WriteInt("a", 1);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(heard, std::vector<std::filesystem::path>{dir / "options.dat"});

        CaptureLog log;
        Engine::PlainKeyValueStore unwritable(dir / "no-such-folder" / "options.dat");
        unwritable.WriteInt("a", 1);
        EXPECT_FALSE(unwritable.Flush());
        EXPECT_EQ(heard.size(), 1u);
    }
    // The listener refers to the local vector, so it must be cleared before the test ends;
    // otherwise a flush in a later test would write to a vector that no longer exists.
    FileKeyValueStore::SetFlushListener({});
}
