/*
 * Builds the text of a level file from a level record and its list of taps. The plain fields go
 * into an ordered JSON object printed one member per line, while the template is put together as
 * text by hand, so that short entries stay on one line and floors, parts and elevators open into
 * indented blocks. List supplies the commas and line ends and hands its indent to the lambda it
 * calls, which can call List again one level deeper. Strings are quoted and escaped by the JSON
 * library in both halves.
 */
#include "tools/content/LevelWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/flow/content/LevelSettings.h"

namespace Halvex::ContentTool {

namespace {

using Json = nlohmann::ordered_json;

// Positions are computed in floats; four decimals print them as they were meant (2.3, not 2.2999).
Json Number(float value) {
    // Widening to double comes first: 2.3f is about 2.29999995, times 10000 gives about
    // 22999.9995, which rounds to 23000 and divides back to the double that prints as 2.3.
    const double rounded = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
    // A whole result becomes an integer, so 3.0 prints as 3, and -0.00001, which rounds to
    // negative zero, prints as 0.
    if (rounded == std::floor(rounded)) return static_cast<int64_t>(rounded);
    return rounded;
}

Json Vec(const glm::vec3& v) {
    return Json::array({Number(v.x), Number(v.y), Number(v.z)});
}

// One line: { "a": 1, "b": [1, 2] }.
std::string Inline(const Json& j) {
    if (j.is_object()) {
        // Without this case an empty object would print with two spaces between its braces; an
        // empty array needs no such case.
        if (j.empty()) return "{}";
        std::string out = "{ ";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out += (first ? "" : ", ") + Json(key).dump() + ": " + Inline(value);
            first = false;
        }
        return out + " }";
    }
    if (j.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + Inline(j[i]);
        return out + "]";
    }
    // fmt prints the shortest digits that read back as the same double, so a value rounded by
    // Number shows no stray digits.
    if (j.is_number_float()) return fmt::format("{}", j.get<double>());
    return j.dump();
}

Json Character(const Core::LevelTemplate::CharacterEntry& c) {
    Json j = {{"kind", Core::ToString(c.Kind)},
              {"category", Core::ToString(c.Category)},
              {"previousCategory", Core::ToString(c.PreviousCategory)},
              {"size", c.Size}};
    // Level and weapon are left out at their default values, and the next category and reward are
    // written for chests alone, which keeps ordinary characters short.
    if (c.Level != 0) j["level"] = c.Level;
    if (c.Weapon != Core::WeaponKind::None) j["weapon"] = Core::ToString(c.Weapon);
    if (c.Kind == Core::CharacterKind::Chest) {
        j["nextCategory"] = Core::ToString(c.NextCategory);
        j["reward"] = {{"Type", Core::ToString(c.Reward.Type)}, {"Value", c.Reward.Value}};
    }
    return j;
}

// The test is on the optional, not on the number, so index 0 prints as 0 and only an empty place
// prints as null.
Json Occupant(const std::optional<int>& character) {
    return character ? Json(*character) : Json(nullptr);
}

// Writes `items` one per line at `indent`, each made by `line` (which may span lines itself).
template <class T, class F>
void List(std::string& out, const std::vector<T>& items, const std::string& indent, F&& line) {
    // JSON allows no comma after the last item. An empty list adds nothing, and the brackets
    // written by the caller still close correctly.
    for (size_t i = 0; i < items.size(); ++i)
        out += line(items[i], indent) + (i + 1 < items.size() ? ",\n" : "\n");
}

}  // namespace

std::string LevelWriter::Write(const Core::LevelSettings& s, const std::vector<int>& solution) {
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // lines in the file.
    Json head;
    head["Id"] = s.Id;
    head["Name"] = s.Name;
    head["Type"] = Core::ToString(s.Type);
    head["Sequence"] = Core::ToString(s.Sequence);
    head["ElevatorSide"] = Core::ToString(s.ElevatorSide);
    head["Floors"] = s.Floors;
    head["FloorPlaces"] = s.FloorPlaces;
    head["ElevatorPlaces"] = s.ElevatorPlaces;
    head["TotalCharacters"] = s.TotalCharacters;
    head["FatCharacters"] = s.FatCharacters;
    head["ClosedPlacesInElevator"] = s.ClosedPlacesInElevator;
    head["UnknownCharacters"] = s.UnknownCharacters;
    head["MaxSteps"] = s.MaxSteps;
    head["Duration"] = s.Duration;
    head["StepsToSolve"] = s.StepsToSolve;
    head["Reward"] = {{"Type", Core::ToString(s.Reward.Type)}, {"Value", s.Reward.Value}};
    head["Solution"] = solution;

    std::string out = "{\n";
    // Each line can end in a comma, the last one too, because the Template member always follows.
    for (const auto& [key, value] : head.items())
        out += "  " + Json(key).dump() + ": " + Inline(value) + ",\n";

    const Core::LevelTemplate& t = s.Prefab;
    out += "  \"Template\": {\n    \"characters\": [\n";
    List(out, t.Characters, "      ",
         [](const auto& c, const std::string& in) { return in + Inline(Character(c)); });
    out += "    ],\n    \"floors\": [\n";
    // Each nested list sits four spaces deeper than the block holding it: floors at 6, their parts
    // at 10, the places of a part at 14.
    List(out, t.Floors, "      ", [](const Core::LevelTemplate::FloorEntry& f, const std::string& in) {
        std::string block = in + "{\n";
        block += in + "  \"category\": " + Json(Core::ToString(f.Category)).dump() + ",\n";
        block += in + "  \"position\": " + Inline(Vec(f.Position)) + ",\n";
        block += in + "  \"parts\": [\n";
        List(block, f.Parts, in + "    ",
             [](const Core::LevelTemplate::PartEntry& p, const std::string& pin) {
                 std::string part = pin + "{\n";
                 part += pin + "  \"location\": " + Json(Core::ToString(p.Location)).dump() + ",\n";
                 part += pin + "  \"position\": " + Inline(Vec(p.Position)) + ",\n";
                 part += pin + "  \"width\": " + Inline(Number(p.Width)) + ",\n";
                 part += pin + "  \"places\": [\n";
                 List(part, p.Places, pin + "    ",
                      [](const Core::LevelTemplate::PlaceEntry& place, const std::string& lin) {
                          // A braced list whose items are all pairs starting with a string becomes
                          // a JSON object, not an array of arrays.
                          return lin + Inline(Json{{"position", Vec(place.Position)},
                                                   {"character", Occupant(place.Character)}});
                      });
                 return part + pin + "  ]\n" + pin + "}";
             });
        return block + in + "  ]\n" + in + "}";
    });
    out += "    ],\n    \"elevators\": [\n";
    List(out, t.Elevators, "      ", [](const Core::LevelTemplate::ElevatorEntry& e, const std::string& in) {
        std::string block = in + "{\n";
        block += in + "  \"kind\": " + Json(Core::ToString(e.Kind)).dump() + ",\n";
        block += in + "  \"side\": " + Json(Core::ToString(e.Side)).dump() + ",\n";
        block += in + "  \"width\": " + Inline(Number(e.Width)) + ",\n";
        block += in + "  \"position\": " + Inline(Vec(e.Position)) + ",\n";
        block += in + "  \"ai\": " + (e.Ai ? "true" : "false") + ",\n";
        block += in + "  \"places\": [\n";
        List(block, e.Places, in + "    ",
             [](const Core::LevelTemplate::ElevatorPlaceEntry& p, const std::string& lin) {
                 return lin + Inline(Json{{"position", Vec(p.Position)},
                                          {"closed", p.Closed},
                                          {"character", Occupant(p.Character)}});
             });
        // The block ends without a line break because List adds the comma or the bare newline
        // after it.
        return block + in + "  ]\n" + in + "}";
    });
    out += "    ]\n  }\n}\n";
    return out;
}

}  // namespace Halvex::ContentTool
