/*
 * Reads the game's JSON content into settings records. A path is resolved against the content
 * folder, its text is read and parsed, and cursors that know the file and JSON path fill the
 * records, so a fault can be reported where it stands. LoadGameSettings drives the rest: it loads
 * two level catalogues, whose levels come through LoadLevel, then the plain values, and checks
 * some of them last. Parsed levels are kept twice, by each loader as shared records and by the
 * whole process as untouched originals.
 */
#include "game/flow/content/ContentLoader.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "game/flow/content/detail/JsonCursor.h"
#include "game/flow/content/detail/JsonDocumentBuilder.h"
#include "game/flow/content/detail/LevelReader.h"

namespace Halvex::Core {

namespace detail {

// The small records of GameSettings, written by their field names. In this namespace (not an
// unnamed one) so that the vector reads find them by argument-dependent lookup.
void Get(const JsonCursor& c, CharacterTemplate& out) {
    // The names read below are repeated here, so a new field has to be added in both places.
    c.KnownMembers({"Category", "Prefab"});
    // Only the category is required: GetTemplate finds an entry by it, whereas an entry may have
    // no view.
    ReadRequired(c, "Category", out.Category);
    Read(c, "Prefab", out.Prefab);
}

void Get(const JsonCursor& c, FloorTemplate& out) {
    c.KnownMembers({"Category", "BackMesh", "DoorMesh"});
    ReadRequired(c, "Category", out.Category);
    Read(c, "BackMesh", out.BackMesh);
    Read(c, "DoorMesh", out.DoorMesh);
}

void Get(const JsonCursor& c, BlotData& out) {
    c.KnownMembers({"Category", "Material"});
    ReadRequired(c, "Category", out.Category);
    Read(c, "Material", out.Material);
}

// Accepts two forms: a string names a look set and yields a full bundle, an object lists its
// templates one by one. Anything else, null included, is refused.
void Get(const JsonCursor& c, std::shared_ptr<const CharacterTemplateBundle>& out) {
    // A name is a look set of the shop content: "classic" gives the looks "classic/Group1" ...
    if (c.Value().is_string()) {
        const std::string lookSet = c.AsString();
        // The name becomes the part before the slash in each look name; with "a/b" the looks would
        // be called "a/b/Group1", no longer one set and one category.
        if (lookSet.empty() || lookSet.find('/') != std::string::npos)
            c.Fail("name a look set of content/shop (such as \"classic\"), without a \"/\"");
        out = ContentLoader::LookSetBundle(lookSet);
        return;
    }
    if (!c.Value().is_object())
        c.Fail(fmt::format("expected a look set name or an object with \"Templates\", found {}", c.Shown()));
    c.KnownMembers({"Templates"});
    // Filled through a pointer to a mutable bundle, then handed out as const, since several owners
    // may share it.
    auto bundle = std::make_shared<CharacterTemplateBundle>();
    Read(c, "Templates", bundle->Templates);
    out = std::move(bundle);
}

}  // namespace detail

namespace {

using detail::JsonCursor;
using detail::Read;

}  // namespace

// Covers each group category and Unknown, because a character whose category has no entry gets an
// error instead of a view. Whether the looks exist is not checked here.
std::shared_ptr<CharacterTemplateBundle> ContentLoader::LookSetBundle(const std::string& lookSet) {
    auto bundle = std::make_shared<CharacterTemplateBundle>();
    for (int v = 0; v < kCategoryGroupCount; ++v) {
        // Relies on the group categories being numbered from 0 without gaps; Unknown lies outside
        // that run and is added after the loop.
        const auto category = static_cast<Category>(v);
        bundle->Templates.push_back({category, LookName(lookSet, category)});
    }
    bundle->Templates.push_back({Category::Unknown, LookName(lookSet, Category::Unknown)});
    return bundle;
}

// This is the key under which the looks are found: "classic" and Group3 give "classic/Group3".
std::string ContentLoader::LookName(const std::string& lookSet, Category category) {
    return lookSet + "/" + ToString(category);
}

ContentLoader::ContentLoader(std::filesystem::path contentDir, ContentReadOptions options)
    : _contentDir(std::move(contentDir)), _options(std::move(options)) {}

std::filesystem::path ContentLoader::DefaultContentDir() {
    return LIFTWELL_CONTENT_DIR;
}

std::filesystem::path ContentLoader::Resolve(const std::filesystem::path& file) const {
    // Normalizing makes "levels/../levels/a.json" and "levels/a.json" one path, and so one entry
    // in the level cache. It works on the text alone: the disk is not asked and symbolic links are
    // not followed.
    return (file.is_absolute() ? file : _contentDir / file).lexically_normal();
}

// Tells a missing file, a folder and an unreadable file apart, each with its own message. The
// checks use the error_code forms, which report through ec instead of throwing a filesystem_error,
// so callers get a ContentError.
std::string ContentLoader::ReadText(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw ContentError(path.string(), "",
                           "the file does not exist; check the name and the content folder");
    if (!std::filesystem::is_regular_file(path, ec))
        throw ContentError(path.string(), "", "this is not a regular file; name a .json file");
    // Binary mode keeps the bytes as they are, with no line-end conversion on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError(path.string(), "", fmt::format("cannot open the file: {}", std::strerror(errno)));
    std::ostringstream text;
    text << in.rdbuf();
    // Tests in, not text: an empty file sets the fail bit on text alone, so it comes back as an
    // empty string and is left for the parser to judge.
    if (in.bad())
        throw ContentError(path.string(), "", fmt::format("cannot read the file: {}", std::strerror(errno)));
    return std::move(text).str();
}

// The builder fills root while the parser runs. If the parse stops, the same builder reports the
// fault and gets the whole text and the file name for it.
nlohmann::json ContentLoader::ParseJson(std::string_view text, const std::string& file) {
    nlohmann::json root;
    detail::JsonDocumentBuilder builder(root);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) builder.Fail(text, file);
    return root;
}

// Works on text in memory and touches neither disk nor cache; file serves only to name the source
// in messages.
LevelSettings ContentLoader::ParseLevel(std::string_view text, const std::string& file,
                                        const ContentReadOptions& options) {
    const nlohmann::json json = ParseJson(text, file);
    return detail::ReadLevel(JsonCursor(json, file, "", &options));
}

namespace {
// Parsing is most of what loading the content costs, and one process (a test program, the content
// tool) loads the same files again and again: a parsed level is kept by its path, its exact text
// and the read options, and every load gets its own copy of it, so a record one game changes never
// reaches another.
class ParsedLevels {
public:
    // The file is read on every call and only the parsing is saved. Comparing the full text means
    // an edited file is parsed anew, even if just one space changed.
    static LevelSettings Parse(const std::filesystem::path& path, const ContentReadOptions& options) {
        std::string text = ContentLoader::ReadText(path);
        // The option belongs in the key because the same text may be accepted with one setting and
        // refused with the other. A further option that affects the result would have to join it.
        const Key key{path.string(), options.RefuseUnknownMembers};
        static ParsedLevels cache;
        {
            // The lock is released before parsing, so threads can parse different files at once.
            // Two threads may then parse the same file; both get a valid level and the later one
            // stays in the cache.
            std::lock_guard lock(cache._mutex);
            if (auto it = cache._byFile.find(key); it != cache._byFile.end() && it->second.Text == text)
                return *it->second.Level;
        }
        auto level =
            std::make_shared<const LevelSettings>(ContentLoader::ParseLevel(text, key.first, options));
        std::lock_guard lock(cache._mutex);
        // Reached only if parsing did not throw, so broken text is never cached. It replaces an
        // entry with older text, and the text is moved only now because ParseLevel needed it.
        cache._byFile[key] = Entry{std::move(text), level};
        return *level;
    }

private:
    using Key = std::pair<std::string, bool>;
    // The level is const because it is the original from which each caller's copy is made.
    struct Entry {
        std::string Text;
        std::shared_ptr<const LevelSettings> Level;
    };
    std::mutex _mutex;
    std::map<Key, Entry> _byFile;
};
}  // namespace

// Within one loader a path always gives the same shared record, so a level listed in both
// catalogues is one object and a change to it shows in both. A file edited after its first load is
// not read again by this loader.
std::shared_ptr<LevelSettings> ContentLoader::LoadLevel(const std::filesystem::path& file) {
    const std::filesystem::path path = Resolve(file);
    if (auto it = _levels.find(path); it != _levels.end()) return it->second;
    auto level = std::make_shared<LevelSettings>(ParsedLevels::Parse(path, _options));
    _levels.emplace(path, level);
    return level;
}

// The value is part of a larger file, so file and path say where it stands there, and a fault
// reads as lying under /DefaultLevelDatabase, for instance. Exactly one of "levels" and "folder"
// must be given.
std::shared_ptr<LevelDatabase> ContentLoader::LoadLevelDatabase(const nlohmann::json& value,
                                                                const std::string& file,
                                                                const std::string& path) {
    const JsonCursor c(value, file, path, &_options);
    c.KnownMembers({"levels", "folder"});
    const auto levels = c.OptionalMember("levels");
    const auto folder = c.OptionalMember("folder");
    if (levels && folder) c.Fail("name the levels either by \"levels\" or by \"folder\", not both");
    if (!levels && !folder)
        c.Fail(
            "a catalogue needs \"levels\" (a list of level files) or \"folder\" (a folder of level files)");

    LevelDatabase::LevelList list;
    if (levels) {
        for (size_t i = 0; i < levels->Size(); ++i) {
            const JsonCursor entry = levels->Element(i);
            // Relative names start at the content folder, not at the folder of the file that lists
            // them.
            const std::filesystem::path levelPath = Resolve(entry.AsFileName());
            std::error_code ec;
            // LoadLevel would refuse a missing file too, but its error would name the level file;
            // failing on the entry points to the catalogue line that needs the change.
            if (!std::filesystem::is_regular_file(levelPath, ec))
                entry.Fail(fmt::format("the level file {} does not exist; add it or remove this entry",
                                       levelPath.string()));
            // The list keeps the order of the entries, and a file named twice appears twice.
            list.push_back(LoadLevel(levelPath));
        }
    } else {
        const std::filesystem::path dir = Resolve(folder->AsFileName());
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec))
            folder->Fail(fmt::format("the folder {} does not exist", dir.string()));
        std::vector<std::filesystem::path> files;
        // Looks at the folder itself, not at its subfolders, and takes only the exact ending
        // ".json". Errors go into ec, which ends the loop and is tested after it, so a half-read
        // folder is not taken for a complete catalogue.
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (std::error_code entryEc; it->is_regular_file(entryEc) && it->path().extension() == ".json")
                files.push_back(it->path());
        if (ec) folder->Fail(fmt::format("cannot read the folder {}: {}", dir.string(), ec.message()));
        // The order of a directory listing is unspecified, so sorting fixes the order of the
        // levels. Names compare as text: "level10.json" comes before "level2.json", while
        // "level02.json" comes before "level10.json".
        std::sort(files.begin(), files.end());
        for (const auto& levelPath : files) list.push_back(LoadLevel(levelPath));
    }
    // Catches an empty "levels" list as well as a folder without level files.
    if (list.empty()) c.Fail("the catalogue lists no level; give it at least one");
    return std::make_shared<LevelDatabase>(std::move(list));
}

// Produces the complete settings or throws; a partly filled record is never returned.
std::shared_ptr<GameSettings> ContentLoader::LoadGameSettings(const std::filesystem::path& file) {
    const std::filesystem::path path = Resolve(file);
    const std::string name = path.string();
    const nlohmann::json json = ParseJson(ReadText(path), name);
    const JsonCursor root(json, name, "", &_options);
    // Each member read below appears here by the same name, so a new setting needs an entry in
    // this list and a Read.
    root.KnownMembers({"DefaultLevelDatabase",
                       "BonusLevelDatabase",
                       "SwipeThreshold",
                       "DistanceBetweenFloors",
                       "ElevatorSpeed",
                       "ElevatorDurationRange",
                       "DistanceBetweenCharactersOnElevator",
                       "DistanceBetweenArmedStickmansOnElevator",
                       "DistanceBetweenAnimalsOnElevator",
                       "DistanceBetweenStickmansOnFloor",
                       "DistanceBetweenArmedStickmansOnFloor",
                       "DistanceBetweenAnimalsOnFloor",
                       "DistanceBetweenChestsOnFloor",
                       "StickmanSpeed",
                       "DelayBetweenSwipes",
                       "CameraZPositionRange",
                       "CameraFieldOfViewRange",
                       "FloorMatchCompletedFX",
                       "ArmedCharacterHitFX",
                       "LevelUpFX",
                       "BlotSpritePrefabs",
                       "BlotDatas",
                       "FlyingStar",
                       "FloorTemplates",
                       "BasicCharacterTemplateBundle",
                       "BasicCharacterTemplates",
                       "FatCharacterTemplateBundle",
                       "FatCharacterTemplates",
                       "ArmedCharacterTemplateBundle",
                       "ArmedStickmanTemplates",
                       "AnimalTemplateBundle",
                       "AnimalTemplates",
                       "gangCountForSpawn",
                       "setPlayerLevelDuration",
                       "LockedElevatorPlaceUI",
                       "ShopElementPrefab",
                       "SoundManagerPrefab",
                       "SoundSettings"});

    auto s = std::make_shared<GameSettings>();
    const JsonCursor defaults = root.Member("DefaultLevelDatabase");
    // Passing the cursor's own path keeps faults inside the catalogue located from the root of
    // this file.
    s->DefaultLevelDatabase = LoadLevelDatabase(defaults.Value(), name, defaults.Path());
    const JsonCursor bonus = root.Member("BonusLevelDatabase");
    s->BonusLevelDatabase = LoadLevelDatabase(bonus.Value(), name, bonus.Path());
    Read(root, "SwipeThreshold", s->SwipeThreshold);
    Read(root, "DistanceBetweenFloors", s->DistanceBetweenFloors);
    Read(root, "ElevatorSpeed", s->ElevatorSpeed);
    Read(root, "ElevatorDurationRange", s->ElevatorDurationRange);
    Read(root, "DistanceBetweenCharactersOnElevator", s->DistanceBetweenCharactersOnElevator);
    Read(root, "DistanceBetweenArmedStickmansOnElevator", s->DistanceBetweenArmedStickmansOnElevator);
    Read(root, "DistanceBetweenAnimalsOnElevator", s->DistanceBetweenAnimalsOnElevator);
    Read(root, "DistanceBetweenStickmansOnFloor", s->DistanceBetweenStickmansOnFloor);
    Read(root, "DistanceBetweenArmedStickmansOnFloor", s->DistanceBetweenArmedStickmansOnFloor);
    Read(root, "DistanceBetweenAnimalsOnFloor", s->DistanceBetweenAnimalsOnFloor);
    Read(root, "DistanceBetweenChestsOnFloor", s->DistanceBetweenChestsOnFloor);
    Read(root, "StickmanSpeed", s->StickmanSpeed);
    Read(root, "DelayBetweenSwipes", s->DelayBetweenSwipes);
    Read(root, "CameraZPositionRange", s->CameraZPositionRange);
    Read(root, "CameraFieldOfViewRange", s->CameraFieldOfViewRange);
    Read(root, "FloorMatchCompletedFX", s->FloorMatchCompletedFX);
    Read(root, "ArmedCharacterHitFX", s->ArmedCharacterHitFX);
    Read(root, "LevelUpFX", s->LevelUpFX);
    Read(root, "BlotSpritePrefabs", s->BlotSpritePrefabs);
    Read(root, "BlotDatas", s->BlotDatas);
    Read(root, "FlyingStar", s->FlyingStar);
    Read(root, "FloorTemplates", s->FloorTemplates);
    // The bundle members take either form the Get overload above accepts, a look set name or an
    // object with "Templates".
    Read(root, "BasicCharacterTemplateBundle", s->BasicCharacterTemplateBundle);
    Read(root, "BasicCharacterTemplates", s->BasicCharacterTemplates);
    Read(root, "FatCharacterTemplateBundle", s->FatCharacterTemplateBundle);
    Read(root, "FatCharacterTemplates", s->FatCharacterTemplates);
    Read(root, "ArmedCharacterTemplateBundle", s->ArmedCharacterTemplateBundle);
    Read(root, "ArmedStickmanTemplates", s->ArmedStickmanTemplates);
    Read(root, "AnimalTemplateBundle", s->AnimalTemplateBundle);
    Read(root, "AnimalTemplates", s->AnimalTemplates);
    Read(root, "gangCountForSpawn", s->gangCountForSpawn);
    Read(root, "setPlayerLevelDuration", s->setPlayerLevelDuration);
    Read(root, "LockedElevatorPlaceUI", s->LockedElevatorPlaceUI);
    Read(root, "ShopElementPrefab", s->ShopElementPrefab);
    Read(root, "SoundManagerPrefab", s->SoundManagerPrefab);
    Read(root, "SoundSettings", s->SoundSettings);

    // Values the game divides by or clamps with.
    if (!(s->DistanceBetweenFloors > 0.0f))
        root.Member("DistanceBetweenFloors").Fail("the distance between floors must be above 0");
    // Written as a negated "above 0" so that NaN is refused as well; a test for "0 or less" would
    // let it through.
    if (!(s->ElevatorSpeed > 0.0f)) root.Member("ElevatorSpeed").Fail("the elevator speed must be above 0");
    if (!(s->StickmanSpeed > 0.0f)) root.Member("StickmanSpeed").Fail("the walking speed must be above 0");
    // The bounds may be equal: [1, 1] and [0.5, 2] pass, while [2, 0.5] and [0, 2] are refused. A
    // clamp needs its lower bound not to exceed its upper one.
    if (!(s->ElevatorDurationRange.x > 0.0f && s->ElevatorDurationRange.x <= s->ElevatorDurationRange.y))
        root.Member("ElevatorDurationRange")
            .Fail("give the shortest and the longest trip in seconds, [shortest, longest], shortest above 0");
    return s;
}

}  // namespace Halvex::Core
