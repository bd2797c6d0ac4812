/*
 * Maps a number linearly from one range to another.
 */
#include "game/flow/services/math/RangeHelpers.h"

namespace Halvex::Tools {

float Helpers::ConvertRange(float value, float originalStart, float originalEnd, float newStart,
                            float newEnd) {
    const float originalLength = originalEnd - originalStart;
    if (originalLength == 0.0f) return newStart;
    // Scales the offset from the first start: 5 from [0, 10] to [100, 200] gives 5 * 10 + 100 =
    // 150.
    return (value - originalStart) * ((newEnd - newStart) / originalLength) + newStart;
}

}  // namespace Halvex::Tools
