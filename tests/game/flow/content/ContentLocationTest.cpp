// Where a program finds its content: the command line, then the installed folder beside it, then
// (only inside its build tree) the source tree's content/.
#include "game/flow/content/ContentLocation.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace Halvex::Core;

// Lays out both situations in one temporary folder: an installed prefix with its content, and a
// checkout with content/ beside an empty build tree. The program files themselves are not created;
// the tests pass only their paths.
struct Trees {
    Trees() {
        MakeContent(dir / "prefix/share/liftwell");
        MakeContent(dir / "checkout/content");
        fs::create_directories(dir / "checkout/build/app");
    }
    static void MakeContent(const fs::path& folder) {
        fs::create_directories(folder / "settings");
        LiftwellTests::WriteBytes(folder / ContentLocation::kMarkerFile, "{}");
    }
    // The installed folder is given relative to the program's folder: from prefix/bin,
    // "../share/liftwell" leads to prefix/share/liftwell.
    ContentLocation::Places For(const fs::path& executable) const {
        return {executable, "../share/liftwell", dir / "checkout/build", dir / "checkout/content"};
    }
    LiftwellTests::TempFolder dir;
};

TEST(ContentLocation, TheCommandLineThenTheInstalledFolderThenTheSourceTreeOfABuildTree) {
    Trees t;
    std::string error;
    const auto installed = t.For(t.dir / "prefix/bin/liftwell");
    const auto built = t.For(t.dir / "checkout/build/app/liftwell");
    // The folder "mine" does not exist, yet the command line's choice is returned as it is and
    // nothing else is tried in its place.
    EXPECT_EQ(ContentLocation::Choose(t.dir / "mine", installed, error), t.dir / "mine");
    EXPECT_EQ(ContentLocation::Choose({}, installed, error), t.dir / "prefix/share/liftwell");
    EXPECT_EQ(ContentLocation::Choose({}, built, error), t.dir / "checkout/content");
}

TEST(ContentLocation, AnInstalledProgramWithoutItsContentNeverReadsTheCheckout) {
    Trees t;
    fs::remove_all(t.dir / "prefix/share");
    std::string error;
    EXPECT_EQ(ContentLocation::Choose({}, t.For(t.dir / "prefix/bin/liftwell"), error), std::nullopt);
    // The error has to help the user, so it names the folder that was looked for and the option
    // that overrides it.
    EXPECT_NE(error.find((t.dir / "prefix/share/liftwell").string()), std::string::npos) << error;
    EXPECT_NE(error.find("--content-dir"), std::string::npos) << error;
    // Nor does a copy of the build tree's program taken elsewhere.
    EXPECT_EQ(ContentLocation::Choose({}, t.For(t.dir / "copied/liftwell"), error), std::nullopt);
}

}  // namespace
