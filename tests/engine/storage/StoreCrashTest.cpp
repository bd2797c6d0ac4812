// A saving process killed at random moments never leaves a store that is half old and half new.
//
// A child process opens the store and flushes in a loop; every flush writes a generation counter and
// a payload derived from it (its length changes with the generation, so a torn write would show).
// After each completed flush the child reports one byte through a pipe. The parent waits for a
// random number of reports (0 to 3), lets the child run on for a random stretch, kills it with
// SIGKILL and reopens the store: it must hold one whole generation, never older than the last one
// seen, and be present once any flush has completed. Nothing may be reported as damaged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlainKeyValueStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using Engine::FileKeyValueStore;
using LiftwellTests::TempFolder;

constexpr int kKills = 200;

std::string PayloadFor(int generation) {
    const std::size_t length = 500 + static_cast<std::size_t>(generation * 977 % 6000);
    std::string payload;
    payload.reserve(length);
    while (payload.size() < length) payload += std::to_string(generation) + ":";
    payload.resize(length);
    return payload;
}

struct CrashPlainKind {
    static std::unique_ptr<FileKeyValueStore> Open(const TempFolder& dir) {
        return std::make_unique<Engine::PlainKeyValueStore>(dir / "store.dat");
    }
};
struct CrashEncryptedKind {
    static std::unique_ptr<FileKeyValueStore> Open(const TempFolder& dir) {
        return std::make_unique<Engine::EncryptedKeyValueStore>(dir / "store.dat", dir / "store.key");
    }
};

// The child's whole life: save generation after generation until killed.
template <class Kind>
[[noreturn]] void SaveForever(const TempFolder& dir, int reportFd) {
    auto store = Kind::Open(dir);
    int generation = store->ReadInt("generation", 0);
    for (;;) {
        ++generation;
        store->WriteInt("generation", generation);
        store->WriteText("payload", PayloadFor(generation));
        store->WriteText("generationText", std::to_string(generation));
        if (store->Flush()) {
            const char done = 1;
            if (::write(reportFd, &done, 1) != 1) ::_exit(3);
        }
    }
}

template <class Kind>
class StoreCrashTest : public ::testing::Test {};

using CrashKinds = ::testing::Types<CrashPlainKind, CrashEncryptedKind>;
TYPED_TEST_SUITE(StoreCrashTest, CrashKinds);

TYPED_TEST(StoreCrashTest, KilledWhileSavingLeavesAWholeOldOrNewState) {
    TempFolder dir;
    Engine::Random random(20261222);
    bool anyFlushCompleted = false;
    int lastGeneration = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever<TypeParam>(dir, fds[1]);
        }
        ::close(fds[1]);
        const int reportsToWait = random.Range(0, 4);
        for (int i = 0; i < reportsToWait; ++i) {
            char done = 0;
            ASSERT_EQ(::read(fds[0], &done, 1), 1) << "the saving child stopped on its own";
            anyFlushCompleted = true;
        }
        // Let the child get somewhere inside its next flush; this is work, not a wait on a clock.
        volatile int spin = 0;
        for (int i = random.Range(0, 500000); i > 0; --i) spin = spin + 1;
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        ::close(fds[0]);

        Engine::CaptureLog log;
        auto store = TypeParam::Open(dir);
        ASSERT_TRUE(log.Records().empty()) << log.Records().front().Message;
        if (anyFlushCompleted) {
            ASSERT_TRUE(store->HasKey("generation")) << "a completed flush was lost";
        }
        if (!store->HasKey("generation")) continue;
        const int generation = store->ReadInt("generation", -1);
        ASSERT_GE(generation, lastGeneration);
        ASSERT_EQ(store->ReadText("generationText", ""), std::to_string(generation));
        ASSERT_EQ(store->ReadText("payload", ""), PayloadFor(generation));
        lastGeneration = generation;
    }
    EXPECT_TRUE(anyFlushCompleted);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

}  // namespace
