#pragma once
// Helpers: small shared calculations. Static functions only; nothing to own.

namespace Halvex::Tools {

class Helpers {
public:
    Helpers() = delete;

    // Maps `value` linearly from [originalStart, originalEnd] to [newStart, newEnd], without
    // clamping: a value outside the first range lands outside the second. An empty first range
    // (originalStart == originalEnd) has no slope; it maps everything to newStart rather than to an
    // infinity or NaN.
    static float ConvertRange(float value, float originalStart, float originalEnd, float newStart,
                              float newEnd);
};

}  // namespace Halvex::Tools
