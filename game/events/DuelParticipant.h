#pragma once
// DuelParticipant: one entry of the duel league table (an opponent or the player), a value record
// held by DuelSettings' opponent table and by DuelStorer, which stores it.

#include <cstdint>
#include <string>

namespace Halvex::Core {

class DuelParticipant {
public:
    DuelParticipant() = default;
    DuelParticipant(int32_t id, std::string name, std::string country, int32_t score, int32_t place,
                    bool isPlayer)
        : _id(id),
          _name(std::move(name)),
          _country(std::move(country)),
          _score(score),
          _isPlayer(isPlayer),
          _place(place) {}
    DuelParticipant(const DuelParticipant& other) = default;
    DuelParticipant& operator=(const DuelParticipant& other) = default;

    // Rows of the participants list are matched by it.
    int32_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    // A country code such as "SE"; its flag comes from the country lookup.
    const std::string& Country() const { return _country; }
    int32_t Score() const { return _score; }
    void SetScore(int32_t value) { _score = value; }
    bool IsPlayer() const { return _isPlayer; }
    // From 1, after the last sort of the table.
    int32_t Place() const { return _place; }
    void SetPlace(int32_t value) { _place = value; }

    friend bool operator==(const DuelParticipant&, const DuelParticipant&) = default;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_id", self._id);
        field("_name", self._name);
        field("_country", self._country);
        field("_score", self._score);
        field("_isPlayer", self._isPlayer);
        field("_place", self._place);
    }

private:
    int32_t _id = 0;
    std::string _name;
    std::string _country;
    int32_t _score = 0;
    bool _isPlayer = false;
    int32_t _place = 0;
};

}  // namespace Halvex::Core
