/*
 * Checks how the data folder is chosen, created and refused. Choose is a plain decision on strings
 * and touches no disk, so it is tested with a table of made-up paths; Open applies the same choice
 * and creates what is missing, so it runs inside a temporary folder. When Open fails it returns
 * nothing and fills the error text, which has to help the user out.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/engine/storage/TempFolder.h"

namespace {

using Engine::DataFolder;
using LiftwellTests::TempFolder;

TEST(DataFolder, ChoosesTheOverrideThenXdgThenHome) {
    struct Case {
        const char* label;
        // An empty string stands for a setting that is not given; an empty expected path means
        // that no folder could be chosen.
        std::string overrideDir, xdg, home, expected;
    };
    const Case cases[] = {
        {"override wins", "/tmp/play", "/xdg", "/home/ann", "/tmp/play"},
        {"XDG_DATA_HOME", "", "/xdg", "/home/ann", "/xdg/liftwell"},
        {"relative XDG_DATA_HOME is ignored", "", "xdg", "/home/ann", "/home/ann/.local/share/liftwell"},
        {"home fallback", "", "", "/home/ann", "/home/ann/.local/share/liftwell"},
        {"nothing known", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DataFolder::Choose(c.overrideDir, {c.xdg, c.home}).string(), c.expected);
    }
}

TEST(DataFolder, OpenCreatesMissingFoldersPrivate) {
    TempFolder root;
    std::string error;
    auto folder = DataFolder::Open({}, {(root / "xdg").string(), "/nonexistent"}, error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(folder->Path(), root / "xdg" / "liftwell");
    EXPECT_EQ(folder->File("store.dat"), root / "xdg" / "liftwell" / "store.dat");
    // Neither folder existed before, so the parent that Open had to create must be as private as
    // the data folder itself.
    for (const auto& made : {root / "xdg", root / "xdg" / "liftwell"}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // The mask keeps the nine permission bits and drops the file type, so the mode can be
        // compared with 0700 exactly.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // Opening again finds it in place.
    EXPECT_TRUE(DataFolder::Open({}, {(root / "xdg").string(), ""}, error));
}

TEST(DataFolder, OpenRefusesWithTheFixInTheMessage) {
    TempFolder root;
    // A regular file in the place of a parent folder makes the creation fail whatever rights the
    // test runs with.
    LiftwellTests::WriteBytes(root / "file", "not a folder");
    std::string error;
    EXPECT_FALSE(DataFolder::Open(root / "file" / "data", {}, error));
    EXPECT_NE(error.find((root / "file").string()), std::string::npos);
    EXPECT_NE(error.find("--data-dir"), std::string::npos);

    // Cleared so that the first message cannot satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(DataFolder::Open({}, {"", ""}, error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos);
}

}  // namespace
