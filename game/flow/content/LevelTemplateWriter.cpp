/*
 * Turns a level record into one JSON object: the record's own fields first, then the prefab's
 * characters, floors and elevators under "Template". The ordered JSON type keeps insertion order,
 * so the order of the statements is the order of the output. Enums are written by name through
 * ToString and positions as arrays of three numbers.
 */
#include "game/flow/content/LevelTemplateWriter.h"

#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

namespace {
using Json = nlohmann::ordered_json;

Json Vec(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }
// A free place is written as null instead of being left out, which keeps it distinct from index 0:
// an occupant 0 gives 0, an empty optional gives null.
Json Occupant(const std::optional<int>& c) { return c ? Json(*c) : Json(nullptr); }
}  // namespace

Json LevelTemplateWriter::ToJson(const LevelSettings& s) {
    Json j = Json::object();
    j["Id"] = s.Id;
    j["Name"] = s.Name;
    j["Type"] = ToString(s.Type);
    j["Sequence"] = ToString(s.Sequence);
    j["ElevatorSide"] = ToString(s.ElevatorSide);
    j["Floors"] = s.Floors;
    j["FloorPlaces"] = s.FloorPlaces;
    j["ElevatorPlaces"] = s.ElevatorPlaces;
    j["TotalCharacters"] = s.TotalCharacters;
    j["FatCharacters"] = s.FatCharacters;
    j["ClosedPlacesInElevator"] = s.ClosedPlacesInElevator;
    j["UnknownCharacters"] = s.UnknownCharacters;
    j["MaxSteps"] = s.MaxSteps;
    j["Duration"] = s.Duration;
    j["StepsToSolve"] = s.StepsToSolve;
    // A brace list made only of pairs that start with a string becomes a JSON object, here with
    // the keys "Type" and "Value". Vec calls Json::array because its list must become an array.
    j["Reward"] = Json{{"Type", ToString(s.Reward.Type)}, {"Value", s.Reward.Value}};

    const LevelTemplate& t = s.Prefab;
    Json characters = Json::array();
    // Written in template order, because places refer to characters by their position in this
    // list.
    for (const auto& c : t.Characters) {
        Json e = Json::object();
        e["kind"] = ToString(c.Kind);
        e["category"] = ToString(c.Category);
        e["previousCategory"] = ToString(c.PreviousCategory);
        e["size"] = c.Size;
        characters.push_back(std::move(e));
    }
    Json floors = Json::array();
    // Built from the inside out: the places are moved into their part, the parts into their floor,
    // so no finished array is copied on the way up.
    for (const auto& f : t.Floors) {
        Json parts = Json::array();
        for (const auto& p : f.Parts) {
            Json places = Json::array();
            for (const auto& place : p.Places)
                places.push_back(Json{{"position", Vec(place.Position)}, {"character", Occupant(place.Character)}});
            parts.push_back(Json{{"location", ToString(p.Location)},
                                 {"position", Vec(p.Position)},
                                 {"width", p.Width},
                                 {"places", std::move(places)}});
        }
        floors.push_back(Json{{"category", ToString(f.Category)}, {"position", Vec(f.Position)}, {"parts", std::move(parts)}});
    }
    Json elevators = Json::array();
    for (const auto& e : t.Elevators) {
        Json places = Json::array();
        // Same shape as a floor place, plus the "closed" flag.
        for (const auto& place : e.Places)
            places.push_back(Json{{"position", Vec(place.Position)}, {"closed", place.Closed}, {"character", Occupant(place.Character)}});
        elevators.push_back(Json{{"kind", ToString(e.Kind)},
                                 {"side", ToString(e.Side)},
                                 {"width", e.Width},
                                 {"position", Vec(e.Position)},
                                 {"ai", e.Ai},
                                 {"places", std::move(places)}});
    }
    j["Template"] = Json{{"characters", std::move(characters)}, {"floors", std::move(floors)}, {"elevators", std::move(elevators)}};
    return j;
}

}  // namespace Halvex::Core
