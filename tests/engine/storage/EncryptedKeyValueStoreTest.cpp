// What only the encrypted store does: the installation key, sealing, and a missing or damaged key.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using Engine::CaptureLog;
using Engine::EncryptedKeyValueStore;
using Engine::LogLevel;
using LiftwellTests::ReadBytes;
using LiftwellTests::TempFolder;
using LiftwellTests::WriteBytes;

class EncryptedKeyValueStoreTest : public ::testing::Test {
protected:
    // Each call builds a new store from the files on disk, as a restart of the program would. The
    // clock is fixed at 23:15 on 22 December 2026 so that the names of files set aside can be
    // foretold.
    EncryptedKeyValueStore Open() {
        return EncryptedKeyValueStore(StoreFile(), KeyFile(), [] {
            return std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + 23h + 15min;
        });
    }
    std::filesystem::path StoreFile() const { return _dir / "store.dat"; }
    std::filesystem::path KeyFile() const { return _dir / "store.key"; }
    // Must match the fixed clock in Open: the date, a T, then 231500 for 23:15:00.
    std::string AsideName(const std::filesystem::path& file) const {
        return file.string() + ".corrupt-20261222T231500";
    }
    // The store is destroyed on return, so a test that goes on from here has only the two files to
    // work with.
    void SaveSecret() {
        auto store = Open();
        store.WriteText("dataStorer", "{\"_money\":987654}");
        ASSERT_TRUE(store.Flush());
    }

    TempFolder _dir;
};

// A file that cannot be read for its mode gives 0, which fails any comparison with a real mode
// instead of passing by accident.
unsigned FileMode(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

TEST_F(EncryptedKeyValueStoreTest, FirstOpenMakesAPrivateKeyThatLaterOpensReuse) {
    Open();
    // Opening alone writes the key; nothing has been stored or flushed yet.
    ASSERT_TRUE(std::filesystem::exists(KeyFile()));
    EXPECT_EQ(FileMode(KeyFile()), 0600u);
    const std::string key = ReadBytes(KeyFile());
    EXPECT_EQ(key.size(), EncryptedKeyValueStore::kKeyBytes);

    SaveSecret();
    // Saving opens the store again, and a new key at that point would make the earlier data
    // unreadable.
    EXPECT_EQ(ReadBytes(KeyFile()), key);
    EXPECT_EQ(Open().ReadText("dataStorer", ""), "{\"_money\":987654}");
}

TEST_F(EncryptedKeyValueStoreTest, FileShowsNeitherTheValuesNorTheKeyAndEachFlushUsesAFreshNonce) {
    CaptureLog log;
    auto store = Open();
    store.WriteText("dataStorer", "{\"_money\":987654}");
    ASSERT_TRUE(store.Flush());
    const std::string first = ReadBytes(StoreFile());
    // Nothing has changed since the first flush, yet the file is sealed and written again.
    ASSERT_TRUE(store.Flush());
    const std::string second = ReadBytes(StoreFile());

    // The length is given explicitly so that all five leading bytes are compared; the nonce
    // follows right after them.
    EXPECT_EQ(first.substr(0, 5), std::string("LWKE\x01", 5));
    EXPECT_EQ(first.find("987654"), std::string::npos);
    EXPECT_EQ(first.find("dataStorer"), std::string::npos);
    EXPECT_EQ(first.size(), second.size());
    // The values are the same, so the nonce has to make the difference: using one twice with the
    // same key would undermine the encryption.
    EXPECT_NE(first.substr(5, EncryptedKeyValueStore::kNonceBytes),
              second.substr(5, EncryptedKeyValueStore::kNonceBytes));
    const std::string key = ReadBytes(KeyFile());
    // The key's raw bytes must not appear in any log message either.
    for (const auto& record : log.Records()) EXPECT_EQ(record.Message.find(key), std::string::npos);
}

TEST_F(EncryptedKeyValueStoreTest, MissingKeyKeepsTheStoreAsideAndStartsFresh) {
    SaveSecret();
    // Kept for comparison: the file set aside has to hold exactly these bytes, so that it can
    // still be opened if the key turns up again.
    const std::string sealed = ReadBytes(StoreFile());
    std::filesystem::remove(KeyFile());

    CaptureLog log;
    auto store = Open();
    EXPECT_FALSE(store.HasKey("dataStorer"));
    EXPECT_TRUE(log.Contains(StoreFile().string(), LogLevel::Warning));
    EXPECT_TRUE(log.Contains("missing", LogLevel::Warning));
    EXPECT_EQ(ReadBytes(AsideName(StoreFile())), sealed);
    EXPECT_EQ(FileMode(KeyFile()), 0600u);
    store.WriteInt("NoAds", 1);
    EXPECT_TRUE(store.Flush());
    // Reading the value back through a new store shows that the replacement key was saved and not
    // just held in memory.
    EXPECT_EQ(Open().ReadInt("NoAds", 0), 1);
}

TEST_F(EncryptedKeyValueStoreTest, DamagedKeyIsKeptAsideWithTheStoreItSealed) {
    SaveSecret();
    const std::string sealed = ReadBytes(StoreFile());
    const std::string key = ReadBytes(KeyFile());
    // Cuts the key down to 20 bytes, which can be told from a whole key by its length.
    WriteBytes(KeyFile(), key.substr(0, 20));

    CaptureLog log;
    auto store = Open();
    EXPECT_TRUE(store.AllValues().empty());
    EXPECT_TRUE(log.Contains(KeyFile().string(), LogLevel::Warning));
    // Both files are set aside under the same time stamp, so the damaged key and the store it
    // sealed can be matched later.
    EXPECT_EQ(ReadBytes(AsideName(KeyFile())), key.substr(0, 20));
    EXPECT_EQ(ReadBytes(AsideName(StoreFile())), sealed);
    EXPECT_EQ(ReadBytes(KeyFile()).size(), EncryptedKeyValueStore::kKeyBytes);
    EXPECT_TRUE(store.Flush());
}

TEST_F(EncryptedKeyValueStoreTest, StoreSealedWithAnotherKeyFailsAuthentication) {
    SaveSecret();
    // This key has the right length, so it is accepted as a key, and the mismatch shows only when
    // the store is opened with it.
    std::string otherKey(EncryptedKeyValueStore::kKeyBytes, 'k');
    WriteBytes(KeyFile(), otherKey);

    CaptureLog log;
    auto store = Open();
    EXPECT_FALSE(store.HasKey("dataStorer"));
    EXPECT_TRUE(log.Contains("failed authentication", LogLevel::Warning));
    EXPECT_TRUE(std::filesystem::exists(AsideName(StoreFile())));
    // The key is well formed and stays in place; just the store that it cannot open is moved away.
    EXPECT_EQ(ReadBytes(KeyFile()), otherKey);
}

TEST_F(EncryptedKeyValueStoreTest, KeyReadableByOthersIsMadePrivate) {
    SaveSecret();
    // Turns the mode 0600 into 0644, which the next opening has to undo.
    std::filesystem::permissions(KeyFile(),
                                 std::filesystem::perms::others_read | std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    CaptureLog log;
    // The permissions are put right with a warning, and the key and the stored values stay in use.
    EXPECT_EQ(Open().ReadText("dataStorer", ""), "{\"_money\":987654}");
    EXPECT_EQ(FileMode(KeyFile()), 0600u);
    EXPECT_TRUE(log.Contains(KeyFile().string(), LogLevel::Warning));
}

}  // namespace
