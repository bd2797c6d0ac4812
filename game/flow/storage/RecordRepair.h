#pragma once
// RecordRepair: mends the values of a loaded record that lie outside what the game can use (a
// negative level index, negative coins, a time in the future), one field at a time: each bad value
// becomes the nearest sound one and a warning names the record, the field, the stored value and
// the value used, so one damaged number never costs the player the rest of the record. A
// short-lived helper that a storer's after-load step creates on the stack; it owns nothing.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Halvex::Core {

class RecordRepair {
public:
    // The largest level index a record may hold: the level number shown (index + 1) must still be
    // an int32.
    static constexpr int32_t kMaxIndex = std::numeric_limits<int32_t>::max() - 1;
    static constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

    // `record` names the record in the warnings ("DataStorer").
    explicit RecordRepair(std::string_view record) : _record(record) {}

    // Moves `value` into [min, max]. Returns true when it had to.
    bool Clamp(std::string_view field, int32_t& value, int32_t min, int32_t max);
    // The same for a number of seconds or a timestamp; a value that is not finite becomes `min`.
    bool Clamp(std::string_view field, double& value, double min, double max);
    // Sets `value` to `sound` because of `why` (a sentence fragment such as "is not in the shop").
    void Replace(std::string_view field, int32_t& value, int32_t sound, std::string_view why);
    void Replace(std::string_view field, bool& value, bool sound, std::string_view why);
    // A repair of something other than a number, described by `what`.
    void Note(std::string_view what);

    // How many values were mended so far.
    int Count() const { return _count; }

private:
    void Warn(std::string_view text);

    std::string _record;
    int _count = 0;
};

}  // namespace Halvex::Core
