// settings/game.json: read over the shipped catalogues (their folders are linked into a scratch
// content folder), strictly, as the validator does.
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    using namespace Halvex::Core;
    static const std::filesystem::path content = [] {
        std::filesystem::path dir = LiftwellFuzz::Scratch() / "content";
        std::filesystem::create_directories(dir / "settings");
        std::error_code ec;
        std::filesystem::create_directory_symlink(ContentLoader::DefaultContentDir() / "levels",
                                                  dir / "levels", ec);
        return dir;
    }();
    LiftwellFuzz::WriteFile(content / ContentLoader::GameSettingsFile, LiftwellFuzz::Text(data, size));
    ContentReadOptions strict;
    strict.RefuseUnknownMembers = true;
    try {
        ContentLoader loader(content, strict);
        loader.LoadGameSettings();
    } catch (const ContentError&) {
    }
    return 0;
}
