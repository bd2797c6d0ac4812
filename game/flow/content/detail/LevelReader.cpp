/*
 * Turns the JSON of one level into a LevelSettings and refuses, by way of Fail at the cursor of
 * the faulty value, a level that breaks its rules. ReadLevel reads and checks the summary members,
 * then has ReadLevelTemplate read the board: characters first, then floors and cabins, whose
 * places name characters by index. While the places are read, the shared standings table collects
 * where each character stands, and CheckStandings judges it once the whole board is known. Tower
 * and chest levels then pass further checks on the finished template. The code relies on Fail not
 * returning: later steps index and compare without testing again.
 */
#include "game/flow/content/detail/LevelReader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "game/flow/content/GameSettings.h"

namespace Halvex::Core::detail {

// Outside the unnamed namespace so that Read<Reward> finds it by argument-dependent lookup.
void Get(const JsonCursor& c, Reward& out) {
    c.KnownMembers({"Type", "Value"});
    Read(c, "Type", out.Type);
    Read(c, "Value", out.Value);
    // Zero passes; only a negative value is refused. Rewards of characters and of the level itself
    // both come through here, so later checks need to look at the reward's type alone.
    if (out.Value < 0)
        c.Member("Value").Fail(
            fmt::format("a reward of {} takes from the player; give 0 or more", out.Value));
}

namespace {

bool IsGroup(Category c) {
    // The range test holds only while Group1 to Group12 stand in a row in the enum: a category
    // declared between them would count as a group everywhere this is used.
    return c >= Category::Group1 && c <= Category::Group12;
}

// How far a floor, a part, a place or a cabin may stand from its parent's origin on each axis, and
// how wide a part or a cabin may be, in world units. The tallest building, 12 floors, is under 40
// units high and a floor's places lie within a few units of the shaft; walks and trips last in
// proportion to these distances, so a far-off place would stall every move that reaches it.
constexpr float kMaxOffset = 50.0f;
constexpr float kMaxWidth = 20.0f;

// Reads the position member and checks it axis by axis, so the failure points at the offending
// component and not at the whole vector. The limit itself is allowed: (10, -50, 50.5) passes on x
// and y and fails at element 2.
glm::vec3 ReadPosition(const JsonCursor& object) {
    const JsonCursor at = object.Member("position");
    const glm::vec3 p = at.AsVec3();
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(p[axis]) > kMaxOffset)
            at.Element(static_cast<size_t>(axis))
                .Fail(fmt::format("a position of {} lies beyond {} units from its parent; a level's "
                                  "pieces stand within {} units on each axis",
                                  p[axis], kMaxOffset, kMaxOffset));
    return p;
}

// The caller's noun in what serves only the message, so parts and cabins share one rule.
float ReadWidth(const JsonCursor& object, const char* what) {
    const JsonCursor at = object.Member("width");
    const float width = at.AsFloat();
    // Written as a negated "within range" so that a NaN, for which every comparison is false, is
    // refused along with 0, negative widths and anything above kMaxWidth. Exactly 20 passes.
    if (!(width > 0.0f && width <= kMaxWidth))
        at.Fail(fmt::format("width is {}; {} is wider than 0 and at most {} units", width, what, kMaxWidth));
    return width;
}

// Reads one character and checks what can be judged from the entry alone. Rules that depend on the
// level's type, such as a weapon for a tower fighter, wait for CheckTowerTemplate and
// CheckChestTemplate; whether the character is placed properly waits for CheckStandings.
LevelTemplate::CharacterEntry ReadCharacter(const JsonCursor& c) {
    c.KnownMembers(
        {"kind", "category", "previousCategory", "size", "level", "weapon", "nextCategory", "reward"});
    LevelTemplate::CharacterEntry e;
    ReadRequired(c, "kind", e.Kind);
    ReadRequired(c, "category", e.Category);
    Read(c, "previousCategory", e.PreviousCategory);
    Read(c, "size", e.Size);
    Read(c, "level", e.Level);
    Read(c, "weapon", e.Weapon);
    Read(c, "nextCategory", e.NextCategory);
    Read(c, "reward", e.Reward);

    if (e.Category == Category::None)
        c.Member("category")
            .Fail("a character needs a category: one of Group1...Group12, or Unknown for a hidden one");
    // Unknown with a previousCategory of Group3 passes; Unknown with None there is refused, since
    // nothing would tell which group the character belongs to. For a character whose category is
    // visible, previousCategory is not checked.
    if (e.Category == Category::Unknown && !IsGroup(e.PreviousCategory))
        c.Member("category")
            .Fail(fmt::format("a hidden character (category Unknown) keeps its real category in "
                              "previousCategory, which is {}; "
                              "set previousCategory to one of Group1...Group12",
                              ToString(e.PreviousCategory)));
    // CheckStandings counts on this: it tests adjacency for size 2 only, so a larger size let
    // through here would need a rule of its own there.
    if (e.Size != 1 && e.Size != 2)
        c.Member("size").Fail(
            fmt::format("size is {}; a character takes 1 place, or 2 for a fat one", e.Size));
    if (e.Level < 0)
        c.Member("level").Fail(fmt::format("level is {}; a fighter's level is 0 or more", e.Level));
    return e;
}

// A place's occupant: null (or no member) for a free place, else an index into the characters.
std::optional<int> ReadOccupant(const JsonCursor& place, size_t characterCount) {
    auto member = place.OptionalMember("character");
    if (!member || member->IsNull()) return std::nullopt;
    const int index = member->AsInt();
    // With 5 characters the valid indexes are 0 to 4, so 5 and -1 both fail. An empty list gets
    // its own message because characterCount - 1 is unsigned and would wrap to a huge number. An
    // index that passes is a valid subscript for both the characters and the standings table.
    if (index < 0 || static_cast<size_t>(index) >= characterCount)
        member->Fail(
            characterCount == 0
                ? fmt::format("character {} does not exist; the template lists no characters", index)
                : fmt::format("character {} does not exist; the template lists {} characters (0...{})", index,
                              characterCount, characterCount - 1));
    return index;
}

// Where each character stands, to check the invariant: a character is named by exactly Size places,
// and a fat one by two adjacent places of one container (a floor part or a cabin).
struct Standing {
    // A number unique within the template: each floor part and each cabin has its own, so two
    // places with equal numbers belong to the same list.
    int Container;
    // The index in the container's places list. Adjacent means neighbours in that list, whatever
    // positions the places have in the world.
    int Place;
    std::string Path;
};

// Reads one part and, for each occupied place, adds an entry to the standings of the character it
// names. The caller must have sized standings to characterCount, with one list for each character.
// A part may have no places at all, unlike a cabin.
LevelTemplate::PartEntry ReadPart(const JsonCursor& c, size_t characterCount, int container,
                                  std::vector<std::vector<Standing>>& standings) {
    c.KnownMembers({"location", "position", "width", "places"});
    LevelTemplate::PartEntry part;
    ReadRequired(c, "location", part.Location);
    part.Position = ReadPosition(c);
    part.Width = ReadWidth(c, "a part");
    const JsonCursor places = c.Member("places");
    for (size_t i = 0; i < places.Size(); ++i) {
        const JsonCursor pc = places.Element(i);
        pc.KnownMembers({"position", "character"});
        LevelTemplate::PlaceEntry place;
        place.Position = ReadPosition(pc);
        place.Character = ReadOccupant(pc, characterCount);
        // Nothing is refused here when a character is named a second time: a fat one has to be,
        // and for a thin one CheckStandings can then list every place in its message.
        if (place.Character)
            standings[static_cast<size_t>(*place.Character)].push_back(
                {container, static_cast<int>(i), pc.Path()});
        part.Places.push_back(place);
    }
    return part;
}

LevelTemplate::FloorEntry ReadFloor(const JsonCursor& c, size_t characterCount, int& nextContainer,
                                    std::vector<std::vector<Standing>>& standings) {
    c.KnownMembers({"category", "position", "parts"});
    LevelTemplate::FloorEntry floor;
    ReadRequired(c, "category", floor.Category);
    if (!IsGroup(floor.Category))
        c.Member("category")
            .Fail(fmt::format("a floor's category is {}; use one of Group1...Group12",
                              ToString(floor.Category)));
    floor.Position = ReadPosition(c);
    const JsonCursor parts = c.Member("parts");
    if (parts.Size() == 0) parts.Fail("a floor needs at least one part; add a Left or a Right part");
    if (parts.Size() > 2) parts.Fail(fmt::format("a floor has one or two parts, not {}", parts.Size()));
    // The counter moves on for each part, not for each floor. The left and right parts of one
    // floor are thus different containers, and a fat character cannot stand across the shaft with
    // one place in each.
    for (size_t i = 0; i < parts.Size(); ++i)
        floor.Parts.push_back(ReadPart(parts.Element(i), characterCount, nextContainer++, standings));
    return floor;
}

// Works as ReadPart does, recording occupants under the container number given, but a cabin must
// have at least one place and its places may be closed.
LevelTemplate::ElevatorEntry ReadElevator(const JsonCursor& c, size_t characterCount, int container,
                                          std::vector<std::vector<Standing>>& standings) {
    c.KnownMembers({"kind", "side", "width", "position", "ai", "places"});
    LevelTemplate::ElevatorEntry elevator;
    ReadRequired(c, "kind", elevator.Kind);
    ReadRequired(c, "side", elevator.Side);
    elevator.Width = ReadWidth(c, "a cabin");
    elevator.Position = ReadPosition(c);
    Read(c, "ai", elevator.Ai);
    const JsonCursor places = c.Member("places");
    if (places.Size() == 0) places.Fail("a cabin needs at least one place");
    for (size_t i = 0; i < places.Size(); ++i) {
        const JsonCursor pc = places.Element(i);
        pc.KnownMembers({"position", "closed", "character"});
        LevelTemplate::ElevatorPlaceEntry place;
        place.Position = ReadPosition(pc);
        Read(pc, "closed", place.Closed);
        place.Character = ReadOccupant(pc, characterCount);
        // Tested before the place is recorded, so a closed place never counts among a character's
        // standings.
        if (place.Closed && place.Character)
            pc.Member("character")
                .Fail("a closed cabin place never holds a character; empty it or open the place");
        if (place.Character)
            standings[static_cast<size_t>(*place.Character)].push_back(
                {container, static_cast<int>(i), pc.Path()});
        elevator.Places.push_back(place);
    }
    return elevator;
}

// Joins the paths in the order the places were read, with a comma before each one but the first;
// an empty list gives an empty string.
std::string JoinPaths(const std::vector<Standing>& standings) {
    std::string out;
    for (const Standing& s : standings) out += (out.empty() ? "" : ", ") + s.Path;
    return out;
}

// Compares what the places say with each character's Size. Needs standings to be complete and to
// run parallel to t.Characters, and characters to be the JSON array they were read from, since one
// index i serves all three. The first character at fault ends the check.
void CheckStandings(const JsonCursor& characters, const LevelTemplate& t,
                    const std::vector<std::vector<Standing>>& standings) {
    for (size_t i = 0; i < t.Characters.size(); ++i) {
        const int size = t.Characters[i].Size;
        const std::vector<Standing>& s = standings[i];
        const JsonCursor c = characters.Element(i);
        if (s.empty())
            c.Fail(
                fmt::format("character {} stands on no place; name it on {} place{} of a floor or the cabin",
                            i, size, size == 1 ? "" : "s"));
        // Catches both directions: a fat character named by a single place and a thin one named by
        // two. Past this line the list holds exactly size entries, which is what lets the next
        // test read s[0] and s[1].
        if (static_cast<int>(s.size()) != size)
            c.Fail(fmt::format(
                "character {} has size {} but stands on {} places ({}); name it on exactly {} place{}", i,
                size, s.size(), JoinPaths(s), size, size == 1 ? "" : "s"));
        // Places 3 and 4 of one part pass. Places 3 and 5 of that part fail on the distance, and
        // place 3 of one part with place 4 of another fails on the container.
        if (size == 2 && (s[0].Container != s[1].Container || std::abs(s[0].Place - s[1].Place) != 1))
            c.Fail(
                fmt::format("fat character {} stands on {} and {}; a fat character takes two adjacent places "
                            "of one part or cabin",
                            i, s[0].Path, s[1].Path));
    }
}

bool IsArmed(CharacterKind kind) {
    return kind == CharacterKind::ArmedPlayer || kind == CharacterKind::ArmedEnemy;
}

// The words and kinds of a level where one player rides the cabin alone (tower, chest).
struct RiderLevelTerms {
    const char* Level;           // "tower": the level and its cabin
    ElevatorKind Cabin;          // the cabin's kind
    CharacterKind Player;        // the one rider
    CharacterKind Occupant;      // what the floors above the first hold
    const char* OccupantCalled;  // "an enemy"
    const char* PlayerCalled;    // "the player"
};

// Both sets of terms are filled by position, in the order of the fields above. Player and Occupant
// have the same type, so swapping them would still compile and would turn the floor rules around.
const RiderLevelTerms kTowerTerms{
    "tower",    ElevatorKind::Tower, CharacterKind::ArmedPlayer, CharacterKind::ArmedEnemy,
    "an enemy", "the player"};
const RiderLevelTerms kChestTerms{
    "chest", ElevatorKind::Chest, CharacterKind::ChestPlayer, CharacterKind::Chest, "a chest", "the bearer"};

// One cabin, of the level's kind.
void CheckRiderCabin(const JsonCursor& templ, const LevelTemplate& t, const RiderLevelTerms& terms) {
    const JsonCursor elevators = templ.Member("elevators");
    // Has to come before any use of Elevators[0], here and in CheckRiderPlaces. ReadLevelTemplate
    // has already refused an empty list, so for a template it returned this catches two cabins or
    // more.
    if (t.Elevators.size() != 1)
        elevators.Fail(fmt::format("a {} level has one cabin, not {}", terms.Level, t.Elevators.size()));
    if (t.Elevators[0].Kind != terms.Cabin)
        elevators.Element(0).Member("kind").Fail(fmt::format("a {} level's cabin is of kind {}, not {}",
                                                             terms.Level, ToString(terms.Cabin),
                                                             ToString(t.Elevators[0].Kind)));
}

// Exactly one rider, on the first floor's first occupied place and nothing else of the level's
// occupants there; every floor above holds only those occupants; the cabin starts empty with a
// free open place for him.
void CheckRiderPlaces(const JsonCursor& templ, const LevelTemplate& t, const RiderLevelTerms& terms) {
    // The loops below walk the parsed template, while these cursors serve to point at the fault.
    // The indexes agree because each JSON element became exactly one entry, in order.
    const JsonCursor characters = templ.Member("characters");
    const JsonCursor floors = templ.Member("floors");
    const JsonCursor elevators = templ.Member("elevators");
    const std::string player = ToString(terms.Player);
    int players = 0;
    // Counts the list of characters, not the places. CheckStandings has already made sure that
    // whoever is listed also stands somewhere.
    for (const auto& c : t.Characters) players += c.Kind == terms.Player ? 1 : 0;
    if (players != 1)
        characters.Fail(fmt::format("a {} level has exactly one {}, not {}", terms.Level, player, players));

    // The first occupied place of floor 0, going through its parts and places as listed, decides
    // playerFirst; seenBusy keeps later places from changing it. Free places before the player do
    // no harm. If floor 0 has no occupant, playerFirst stays false and the test after the loops
    // fails, as when the player was put in the cabin from the start.
    bool playerFirst = false, seenBusy = false;
    for (size_t f = 0; f < t.Floors.size(); ++f)
        for (size_t p = 0; p < t.Floors[f].Parts.size(); ++p)
            for (size_t i = 0; i < t.Floors[f].Parts[p].Places.size(); ++i) {
                const auto& place = t.Floors[f].Parts[p].Places[i];
                if (!place.Character) continue;
                const JsonCursor at =
                    floors.Element(f).Member("parts").Element(p).Member("places").Element(i).Member(
                        "character");
                const CharacterKind kind = t.Characters[static_cast<size_t>(*place.Character)].Kind;
                if (f == 0) {
                    if (!seenBusy) playerFirst = kind == terms.Player;
                    seenBusy = true;
                    if (kind == terms.Occupant)
                        at.Fail(fmt::format(
                            "{} stands on the first floor, where {} starts; move it to a floor above",
                            terms.OccupantCalled, terms.PlayerCalled));
                } else if (kind != terms.Occupant) {
                    // The message can name the player because the callers have already refused
                    // kinds other than the player's and the occupant's, so what is not an occupant
                    // here must be him. A new kind in such a level would need another wording.
                    at.Fail(fmt::format("floor {} holds the {}; he starts on the first floor (floors[0])", f,
                                        player));
                }
            }
    if (!playerFirst)
        floors.Element(0).Fail(
            fmt::format("the first floor's first occupied place must hold the {}; put him there", player));
    bool freeSeat = false;
    for (size_t i = 0; i < t.Elevators[0].Places.size(); ++i) {
        const auto& place = t.Elevators[0].Places[i];
        if (place.Character)
            elevators.Element(0)
                .Member("places")
                .Element(i)
                .Member("character")
                .Fail(fmt::format("a {} cabin starts empty; {} boards it from the first floor", terms.Level,
                                  terms.PlayerCalled));
        // An occupied place has failed just above, so a place that gets this far is free, and
        // being open is all that is left to ask. One such place is enough; the others may be
        // closed.
        freeSeat = freeSeat || !place.Closed;
    }
    if (!freeSeat)
        elevators.Element(0).Member("places").Fail(
            fmt::format("a {} cabin needs a free open place for {}", terms.Level, terms.PlayerCalled));
}

// A tower level is a series of fights: the armed player stands on the first floor and rides a
// tower cabin with a free open place for him; every other floor holds only armed enemies; every
// fighter carries a weapon.
void CheckTowerTemplate(const JsonCursor& templ, const LevelTemplate& t) {
    // The order matters: CheckRiderPlaces reads Elevators[0] and takes it that just two kinds of
    // character occur, so the cabin check and the loop over the characters must both come before
    // it.
    CheckRiderCabin(templ, t, kTowerTerms);
    const JsonCursor characters = templ.Member("characters");
    for (size_t i = 0; i < t.Characters.size(); ++i) {
        const auto& c = t.Characters[i];
        if (!IsArmed(c.Kind))
            characters.Element(i).Member("kind").Fail(fmt::format(
                "a tower level holds only ArmedPlayer and ArmedEnemy characters, not {}", ToString(c.Kind)));
        if (c.Weapon == WeaponKind::None)
            characters.Element(i).Fail(fmt::format(
                "armed character {} carries no weapon; give it \"weapon\": Melee, Gun, MachineGun or "
                "Flamethrower",
                i));
        if (c.Size != 1) characters.Element(i).Member("size").Fail("an armed character takes 1 place");
    }
    CheckRiderPlaces(templ, t, kTowerTerms);
}

// A chest level is a walk past locked chests: the key bearer stands on the first floor and rides a
// chest cabin with a free open place for him; every other floor holds only chests. The bearer's
// key and each chest's lock are of one of the twelve groups; a chest hands over a group's key or
// none (Unknown).
void CheckChestTemplate(const JsonCursor& templ, const LevelTemplate& t) {
    // Keeps the same order as the tower check, for the same reason: one cabin and only the two
    // expected kinds are settled before the places are looked at.
    CheckRiderCabin(templ, t, kChestTerms);
    const JsonCursor characters = templ.Member("characters");
    for (size_t i = 0; i < t.Characters.size(); ++i) {
        const auto& c = t.Characters[i];
        const JsonCursor at = characters.Element(i);
        if (c.Kind != CharacterKind::ChestPlayer && c.Kind != CharacterKind::Chest)
            at.Member("kind").Fail(fmt::format(
                "a chest level holds only a ChestPlayer and Chest characters, not {}", ToString(c.Kind)));
        if (c.Size != 1) at.Member("size").Fail("a chest or the key bearer takes 1 place");
        // Stricter than ReadCharacter, which accepts the category Unknown for a hidden character:
        // in a chest level neither a lock nor the bearer's key may be hidden.
        if (!IsGroup(c.Category))
            at.Member("category")
                .Fail(fmt::format("{} is of category {}; a key or a lock is of one of Group1...Group12",
                                  c.Kind == CharacterKind::Chest ? "a chest" : "the key bearer",
                                  ToString(c.Category)));
        // The remaining rules concern what a chest gives away, so the bearer's nextCategory and
        // reward are left unchecked.
        if (c.Kind == CharacterKind::ChestPlayer) continue;
        // Group5 and Unknown pass; None does not, so a chest without a key has to say so with
        // Unknown.
        if (c.NextCategory != Category::Unknown && !IsGroup(c.NextCategory))
            at.Member("nextCategory")
                .Fail(fmt::format("a chest hands over a key of Group1...Group12, or Unknown for none; not {}",
                                  ToString(c.NextCategory)));
        if (c.Reward.Type == RewardType::None)
            at.Fail("a chest holds a reward; give \"reward\": {\"Type\": \"Money\", \"Value\": ...}");
    }
    CheckRiderPlaces(templ, t, kChestTerms);
}

}  // namespace

// Reads a board and checks the rules that hold for every type of level. It does not know the
// level's type, so the tower and chest rules are applied by ReadLevel afterwards. The characters
// must be read first: their number bounds the indexes that the places may use and sets the size of
// the standings table.
LevelTemplate ReadLevelTemplate(const JsonCursor& cursor) {
    cursor.KnownMembers({"characters", "floors", "elevators"});
    LevelTemplate t;
    const JsonCursor characters = cursor.Member("characters");
    for (size_t i = 0; i < characters.Size(); ++i)
        t.Characters.push_back(ReadCharacter(characters.Element(i)));

    std::vector<std::vector<Standing>> standings(t.Characters.size());
    // Runs on from the floors into the cabins and is never reset. If the first floor has two parts
    // and the second has one, they take 0, 1 and 2, and the first cabin takes 3. Starting again
    // for the cabins would make a cabin place and a floor place look like neighbours.
    int container = 0;
    const JsonCursor floors = cursor.Member("floors");
    for (size_t i = 0; i < floors.Size(); ++i)
        t.Floors.push_back(ReadFloor(floors.Element(i), t.Characters.size(), container, standings));

    const JsonCursor elevators = cursor.Member("elevators");
    if (elevators.Size() == 0) elevators.Fail("a level needs at least one elevator; add one to elevators");
    for (size_t i = 0; i < elevators.Size(); ++i)
        t.Elevators.push_back(
            ReadElevator(elevators.Element(i), t.Characters.size(), container++, standings));

    // Can run only after both loops, since a character missing from the floors may still turn up
    // in a cabin.
    CheckStandings(characters, t, standings);
    return t;
}

// Reads every member first, then checks the summary values, and reads the template last. The early
// range check on Floors matters to the steps after it: the taps of the solution and the template's
// floor count are both measured against that number.
LevelSettings ReadLevel(const JsonCursor& root) {
    // Holds each key read below, Template included, so a new member has to be added here as well
    // as to the reads.
    root.KnownMembers({"Id",
                       "Name",
                       "Floors",
                       "FloorPlaces",
                       "ElevatorPlaces",
                       "TotalCharacters",
                       "FatCharacters",
                       "Type",
                       "ElevatorSide",
                       "EnvironmentMaterial",
                       "CharacterMaterial",
                       "ElevatorMaterial",
                       "FloorsTemplate",
                       "Sequence",
                       "IsNeedToGeneratePrefab",
                       "ClosedPlacesInElevator",
                       "UnknownCharacters",
                       "MaxSteps",
                       "Duration",
                       "StepsToSolve",
                       "Solution",
                       "Reward",
                       "UseCustomMaterials",
                       "ColorsForMaterials",
                       "CustomElevatorColor",
                       "CustomCharacterMaterials",
                       "CustomEnvironmentMaterials",
                       "CustomElevatorMaterial",
                       "Template"},
                      root.Options().ToolLevelMembers);
    LevelSettings s;
    Read(root, "Id", s.Id);
    Read(root, "Name", s.Name);
    ReadRequired(root, "Floors", s.Floors);
    Read(root, "FloorPlaces", s.FloorPlaces);
    Read(root, "ElevatorPlaces", s.ElevatorPlaces);
    Read(root, "TotalCharacters", s.TotalCharacters);
    Read(root, "FatCharacters", s.FatCharacters);
    ReadRequired(root, "Type", s.Type);
    ReadRequired(root, "ElevatorSide", s.ElevatorSide);
    Read(root, "EnvironmentMaterial", s.EnvironmentMaterial);
    Read(root, "CharacterMaterial", s.CharacterMaterial);
    Read(root, "ElevatorMaterial", s.ElevatorMaterial);
    Read(root, "FloorsTemplate", s.FloorsTemplate);
    Read(root, "Sequence", s.Sequence);
    Read(root, "IsNeedToGeneratePrefab", s.IsNeedToGeneratePrefab);
    Read(root, "ClosedPlacesInElevator", s.ClosedPlacesInElevator);
    Read(root, "UnknownCharacters", s.UnknownCharacters);
    ReadRequired(root, "MaxSteps", s.MaxSteps);
    Read(root, "Duration", s.Duration);
    Read(root, "StepsToSolve", s.StepsToSolve);
    Read(root, "Solution", s.Solution);
    Read(root, "Reward", s.Reward);
    Read(root, "UseCustomMaterials", s.UseCustomMaterials);
    Read(root, "ColorsForMaterials", s.ColorsForMaterials);
    Read(root, "CustomElevatorColor", s.CustomElevatorColor);
    Read(root, "CustomCharacterMaterials", s.CustomCharacterMaterials);
    Read(root, "CustomEnvironmentMaterials", s.CustomEnvironmentMaterials);
    Read(root, "CustomElevatorMaterial", s.CustomElevatorMaterial);

    constexpr glm::ivec2 range = GameSettings::FloorsRange;
    // Both ends of the range are allowed: x is the fewest floors and y the most.
    if (s.Floors < range.x || s.Floors > range.y)
        root.Member("Floors").Fail(
            fmt::format("Floors is {}; a level has {} to {} floors", s.Floors, range.x, range.y));
    // Lets through -1 and everything from 1 up. Zero would leave no move to make, and -2 or lower
    // has no meaning; Duration follows the same pattern.
    if (s.MaxSteps == 0 || s.MaxSteps < -1)
        root.Member("MaxSteps")
            .Fail(
                fmt::format("MaxSteps is {}; allow at least one move, or write -1 for no limit", s.MaxSteps));
    if (s.Duration == 0 || s.Duration < -1)
        root.Member("Duration")
            .Fail(fmt::format(
                "Duration is {}; give the time limit in whole seconds above 0, or -1 for no limit",
                s.Duration));

    // The summary counts describe the board; none of them can be below 0.
    const std::pair<const char*, int32_t> counts[] = {{"FloorPlaces", s.FloorPlaces},
                                                      {"ElevatorPlaces", s.ElevatorPlaces},
                                                      {"TotalCharacters", s.TotalCharacters},
                                                      {"FatCharacters", s.FatCharacters},
                                                      {"ClosedPlacesInElevator", s.ClosedPlacesInElevator},
                                                      {"UnknownCharacters", s.UnknownCharacters},
                                                      {"StepsToSolve", s.StepsToSolve}};
    // Each key is paired with its value so that the failure points at the right member. Only the
    // sign is tested here; the counts are not compared with the template.
    for (const auto& [key, value] : counts)
        if (value < 0) root.Member(key).Fail(fmt::format("{} is {}; a count is 0 or more", key, value));
    // Taps are floor indexes counted from 0: with 5 floors, 4 passes and 5 fails. An empty
    // solution passes.
    for (size_t i = 0; i < s.Solution.size(); ++i)
        if (s.Solution[i] < 0 || s.Solution[i] >= s.Floors)
            root.Member("Solution")
                .Element(i)
                .Fail(fmt::format("tap {} is not a floor; the floors are 0 to {}", s.Solution[i],
                                  s.Floors - 1));
    for (size_t i = 0; i < s.FloorsTemplate.size(); ++i)
        if (s.FloorsTemplate[i] < 0)
            root.Member("FloorsTemplate")
                .Element(i)
                .Fail(fmt::format("a floor of {} places; a count is 0 or more", s.FloorsTemplate[i]));

    s.Prefab = ReadLevelTemplate(root.Member("Template"));
    // These checks need the template that ReadLevelTemplate has accepted, with its standings
    // verified. They take the Template cursor again only to place their messages. Levels of other
    // types get no checks beyond the general ones.
    if (s.Type == LevelType::Tower) CheckTowerTemplate(root.Member("Template"), s.Prefab);
    if (s.Type == LevelType::Chest) CheckChestTemplate(root.Member("Template"), s.Prefab);
    // Ties the summary to the board: Floors of 6 with 5 floors in the template is refused. As
    // Floors is already within FloorsRange, equality keeps the template within it too, and makes
    // every tap of the solution an index of a real template floor.
    if (static_cast<int>(s.Prefab.Floors.size()) != s.Floors)
        root.Member("Floors").Fail(fmt::format("Floors is {} but the template has {} floors; make them agree",
                                               s.Floors, s.Prefab.Floors.size()));
    return s;
}

}  // namespace Halvex::Core::detail
