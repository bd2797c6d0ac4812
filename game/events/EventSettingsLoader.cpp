/*
 * Turns the JSON settings of the race, the tournament and the duel into checked records. Each Load
 * method resolves the path, reads the text and hands it to the matching Parse method, which
 * declares the known members, reads them over the defaults and tests the results. A fault ends the
 * parse through Fail, at the JSON member concerned where there is one, so a half-read record does
 * not reach the caller. ParseTournament and ParseDuel also load level content through the shared
 * ContentLoader, while ParseRace works on its text and options alone.
 */
#include "game/events/EventSettingsLoader.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "game/flow/content/detail/JsonCursor.h"

namespace Halvex::Core {

namespace {

using detail::JsonCursor;
using detail::Read;

// A float64 setting (JsonCursor reads float32).
void ReadDouble(const JsonCursor& object, const char* key, double& out) {
    // A missing member leaves the caller's default in place. The output is written only after both
    // checks have passed.
    const auto member = object.OptionalMember(key);
    if (!member) return;
    if (!member->Value().is_number())
        member->Fail(fmt::format("expected a number, found {}", member->Shown()));
    const double value = member->Value().get<double>();
    // The order checks on finish times compare these values, and a NaN would slip through them
    // because each comparison with it is false.
    if (!std::isfinite(value)) member->Fail(fmt::format("the number {} is out of range", member->Shown()));
    out = value;
}

// Fails at `key` of `object` (a member that was read, so it exists) with `fault`.
[[noreturn]] void FailAt(const JsonCursor& object, const char* key, const std::string& fault) {
    object.Member(key).Fail(fault);
}

// `key` must hold a whole number of at least `least`, when it is given.
void RequireAtLeast(const JsonCursor& object, const char* key, int32_t value, int32_t least,
                    const char* what) {
    // A member left out is not checked, so this suits limits that the default already meets. Rules
    // between several members use a local lambda instead, which also reports a fault when the
    // member is absent.
    if (value < least && object.OptionalMember(key))
        FailAt(object, key, fmt::format("{} must be at least {}, found {}", what, least, value));
}

bool IsCountryCode(const std::string& code) {
    // Tests the form only: "SE" passes, while "se" and "SWE" do not. The size test comes first, so
    // both characters exist when they are read.
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// A catalogue is optional for now: absent or null means none.
std::shared_ptr<LevelDatabase> ReadOptionalCatalogue(ContentLoader& content, const JsonCursor& root,
                                                     const char* key) {
    const auto member = root.OptionalMember(key);
    if (!member || member->IsNull()) return nullptr;
    // The file and JSON path go along with the value, so that a fault inside the catalogue can be
    // reported at its place in the settings file.
    return content.LoadLevelDatabase(member->Value(), member->File(), member->Path());
}

}  // namespace

std::shared_ptr<RaceEventSettings> EventSettingsLoader::LoadRace(const std::filesystem::path& file) {
    const std::filesystem::path path = _content.Resolve(file);
    // ParseRace is static and has no content loader to ask, so the read options are passed in. The
    // resolved path serves as the file name in messages.
    return std::make_shared<RaceEventSettings>(
        ParseRace(ContentLoader::ReadText(path), path.string(), _content.ReadOptions()));
}

std::shared_ptr<TournamentEventSettings> EventSettingsLoader::LoadTournament(
    const std::filesystem::path& file) {
    const std::filesystem::path path = _content.Resolve(file);
    return std::make_shared<TournamentEventSettings>(
        ParseTournament(ContentLoader::ReadText(path), path.string()));
}

std::shared_ptr<DuelSettings> EventSettingsLoader::LoadDuel(const std::filesystem::path& file) {
    const std::filesystem::path path = _content.Resolve(file);
    return std::make_shared<DuelSettings>(ParseDuel(ContentLoader::ReadText(path), path.string()));
}

RaceEventSettings EventSettingsLoader::ParseRace(std::string_view text, const std::string& file,
                                                 const ContentReadOptions& options) {
    const nlohmann::json json = ContentLoader::ParseJson(text, file);
    const JsonCursor root(json, file, "", &options);
    // Each member read below must be listed here as well, or strict read options would refuse a
    // file that uses it.
    root.KnownMembers({"Duration", "StartLevelStage1", "EndLevelStage1", "StartLevelStage2", "EndLevelStage2",
                       "BadgeIcons", "CenterSpriteStage1", "CenterSpriteStage2"});

    RaceEventSettings s;
    Read(root, "Duration", s.Duration);
    Read(root, "StartLevelStage1", s.StartLevelStage1);
    Read(root, "EndLevelStage1", s.EndLevelStage1);
    Read(root, "StartLevelStage2", s.StartLevelStage2);
    Read(root, "EndLevelStage2", s.EndLevelStage2);
    Read(root, "BadgeIcons", s.BadgeIcons);
    Read(root, "CenterSpriteStage1", s.CenterSpriteStage1);
    Read(root, "CenterSpriteStage2", s.CenterSpriteStage2);

    // Used for all the race checks, because a given value can clash with the default of a member
    // that was left out.
    auto fail = [&](const char* key, const std::string& fault) {
        // The member may be left out and the fault lie in its default; then the file as a whole is named.
        if (root.OptionalMember(key)) FailAt(root, key, fault);
        root.Fail(fault);
    };
    if (s.Duration < 1)
        fail("Duration", fmt::format("a race must last at least 1 second, found {}", s.Duration));
    // From here each check builds on the one before, so a record that passes satisfies 1 <=
    // StartLevelStage1 <= EndLevelStage1 < StartLevelStage2 <= EndLevelStage2.
    if (s.StartLevelStage1 < 1)
        fail("StartLevelStage1", fmt::format("level numbers start at 1, found {}", s.StartLevelStage1));
    if (s.EndLevelStage1 < s.StartLevelStage1)
        fail("EndLevelStage1", fmt::format("the stage-1 race ends at level {}, before it starts at level {}",
                                           s.EndLevelStage1, s.StartLevelStage1));
    // The stages may not share a level: if stage 1 ends at level 15, stage 2 can start at 16 but
    // not at 15. A stage of a single level is allowed, since its start and end may be equal.
    if (s.StartLevelStage2 <= s.EndLevelStage1)
        fail("StartLevelStage2",
             fmt::format("the stage-2 race must start after the stage-1 race ends (level {}), found level {}",
                         s.EndLevelStage1, s.StartLevelStage2));
    if (s.EndLevelStage2 < s.StartLevelStage2)
        fail("EndLevelStage2", fmt::format("the stage-2 race ends at level {}, before it starts at level {}",
                                           s.EndLevelStage2, s.StartLevelStage2));
    return s;
}

TournamentEventSettings EventSettingsLoader::ParseTournament(std::string_view text, const std::string& file) {
    const nlohmann::json json = ContentLoader::ParseJson(text, file);
    const JsonCursor root(json, file, "", &_content.ReadOptions());
    root.KnownMembers({"Database", "PedestalPrefab", "StartLevel", "MoneyRewardForFirstPlace",
                       "MoneyRewardForSecondPlace", "MoneyRewardForThirdPlace", "FinishTimeForFirstPlace",
                       "FinishTimeForSecondPlace", "FinishTimeForThirdPlace"});

    TournamentEventSettings s;
    // A null Database is a valid result, so users of the settings have to test for it.
    s.Database = ReadOptionalCatalogue(_content, root, "Database");
    Read(root, "PedestalPrefab", s.PedestalPrefab);
    Read(root, "StartLevel", s.StartLevel);
    Read(root, "MoneyRewardForFirstPlace", s.MoneyRewardForFirstPlace);
    Read(root, "MoneyRewardForSecondPlace", s.MoneyRewardForSecondPlace);
    Read(root, "MoneyRewardForThirdPlace", s.MoneyRewardForThirdPlace);
    ReadDouble(root, "FinishTimeForFirstPlace", s.FinishTimeForFirstPlace);
    ReadDouble(root, "FinishTimeForSecondPlace", s.FinishTimeForSecondPlace);
    ReadDouble(root, "FinishTimeForThirdPlace", s.FinishTimeForThirdPlace);

    RequireAtLeast(root, "StartLevel", s.StartLevel, 1, "the level number");
    // A reward of 0 is accepted. The three rewards are checked one by one and not compared with
    // each other.
    RequireAtLeast(root, "MoneyRewardForFirstPlace", s.MoneyRewardForFirstPlace, 0, "a reward");
    RequireAtLeast(root, "MoneyRewardForSecondPlace", s.MoneyRewardForSecondPlace, 0, "a reward");
    RequireAtLeast(root, "MoneyRewardForThirdPlace", s.MoneyRewardForThirdPlace, 0, "a reward");
    // Works like the lambda in ParseRace: the fault is placed at the member when it was given,
    // otherwise at the root, since defaults take part in the comparisons too.
    auto failTime = [&](const char* key, const std::string& fault) {
        if (root.OptionalMember(key)) FailAt(root, key, fault);
        root.Fail(fault);
    };
    if (s.FinishTimeForFirstPlace < 0)
        failTime("FinishTimeForFirstPlace", "a finish time is seconds of play, at least 0");
    // Equal times are accepted, so 30, 30 and 45 seconds pass, while 30, 20 and 45 fail here.
    if (s.FinishTimeForSecondPlace < s.FinishTimeForFirstPlace)
        failTime("FinishTimeForSecondPlace",
                 fmt::format("the second place's time must not be below the first place's ({} s), found {} s",
                             s.FinishTimeForFirstPlace, s.FinishTimeForSecondPlace));
    // The extra test against 0 matters when all three times are 0: the earlier checks let them
    // through, and this one stops them, so the longest time is always positive.
    if (s.FinishTimeForThirdPlace <= 0 || s.FinishTimeForThirdPlace < s.FinishTimeForSecondPlace)
        failTime("FinishTimeForThirdPlace",
                 fmt::format("the time scale must end above 0 and not before the second place's time ({} s), "
                             "found {} s",
                             s.FinishTimeForSecondPlace, s.FinishTimeForThirdPlace));
    return s;
}

DuelSettings EventSettingsLoader::ParseDuel(std::string_view text, const std::string& file) {
    const nlohmann::json json = ContentLoader::ParseJson(text, file);
    const JsonCursor root(json, file, "", &_content.ReadOptions());
    root.KnownMembers(
        {"Database", "OpponentElementPrefab", "StartLevel", "TutorialLevel", "Player", "Opponents"});

    DuelSettings s;
    // Without a catalogue the settings still load, but DuelRules::Matchmake then refuses each
    // match.
    s.Database = ReadOptionalCatalogue(_content, root, "Database");
    Read(root, "OpponentElementPrefab", s.OpponentElementPrefab);
    Read(root, "StartLevel", s.StartLevel);
    RequireAtLeast(root, "StartLevel", s.StartLevel, 1, "the level number");
    // Leaving the member out and writing null both mean that there is no tutorial level, and the
    // pointer stays empty.
    if (const auto tutorial = root.OptionalMember("TutorialLevel"); tutorial && !tutorial->IsNull()) {
        const std::filesystem::path levelPath = _content.Resolve(tutorial->AsFileName());
        // The error_code overload returns false on a file system error instead of throwing, so a
        // path that cannot be examined is reported at the TutorialLevel member like a missing
        // file.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(levelPath, ec))
            tutorial->Fail(fmt::format("the level file {} does not exist; add it or leave the member out",
                                       levelPath.string()));
        s.TutorialLevel = _content.LoadLevel(levelPath);
    }

    // The player's template: its country is the user's, set when the table is made.
    const JsonCursor player = root.Member("Player");
    // The list has no _country, so strict read options refuse one in the player's entry.
    player.KnownMembers({"_id", "_name", "_score", "_place"});
    int32_t playerId = 0, playerScore = 0, playerPlace = 0;
    std::string playerName;
    // Id and name have no usable default and must be present; score and place fall back to 0.
    detail::ReadRequired(player, "_id", playerId);
    detail::ReadRequired(player, "_name", playerName);
    Read(player, "_score", playerScore);
    Read(player, "_place", playerPlace);
    // ReadRequired has already proved that the member exists, so Member can be used to point the
    // message at it.
    if (playerName.empty())
        player.Member("_name").Fail("the player's entry needs a name to show, such as \"You\"");
    RequireAtLeast(player, "_score", playerScore, 0, "a score");
    // The country stays empty here; DuelStorer::Initialize supplies it and sets the player mark
    // again in its own copy.
    s.Player = DuelParticipant(playerId, playerName, "", playerScore, playerPlace, true);

    const JsonCursor opponents = root.Member("Opponents");
    // Matchmake needs an opponent to draw, and DuelStorer refills a table that lost its opponents
    // from this list.
    if (opponents.Size() == 0)
        opponents.Fail("the duel needs at least one opponent to match the player with");
    // Seeded with the player's id, so an opponent that reuses it is caught by the same test as a
    // repeat among the opponents.
    std::set<int32_t> ids{playerId};
    for (size_t i = 0; i < opponents.Size(); ++i) {
        const JsonCursor o = opponents.Element(i);
        o.KnownMembers({"_id", "_name", "_country", "_score", "_place", "_isPlayer"});
        int32_t id = 0, score = 0, place = 0;
        std::string name, country;
        bool isPlayer = false;
        detail::ReadRequired(o, "_id", id);
        detail::ReadRequired(o, "_name", name);
        detail::ReadRequired(o, "_country", country);
        detail::ReadRequired(o, "_score", score);
        Read(o, "_place", place);
        Read(o, "_isPlayer", isPlayer);
        // insert reports false for an id already in the set. With player 0 and opponents 1, 2, 2,
        // the last one fails.
        if (!ids.insert(id).second)
            o.Member("_id").Fail(
                fmt::format("the id {} is taken by the player or another opponent; rows are matched by id, "
                            "give each its own",
                            id));
        if (name.empty()) o.Member("_name").Fail("an opponent needs a name to show");
        if (!IsCountryCode(country))
            o.Member("_country")
                .Fail(fmt::format("expected a two-letter country code in capitals, such as \"SE\", found {}",
                                  ContentError::Quote(country)));
        RequireAtLeast(o, "_score", score, 0, "a score");
        // An explicit false is accepted and changes nothing; only true is refused, because the
        // table may hold a single player entry.
        if (isPlayer) o.Member("_isPlayer").Fail("an opponent cannot be the player; remove \"_isPlayer\"");
        // Name and country are moved, so they must not be used after this line. The place read
        // from the file is provisional, since SortParticipants numbers all entries when the table
        // is made.
        s.Opponents.emplace_back(id, std::move(name), std::move(country), score, place, false);
    }
    return s;
}

}  // namespace Halvex::Core
