/*
 * Turns each haptic type into fixed text with static lifetime, so callers may keep the pointer and
 * must not free it.
 */
#include "engine/app/Haptics.h"

namespace Engine {

const char* ToString(HapticType type) {
    switch (type) {
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::RigidImpact:
            return "RigidImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
        case HapticType::Selection:
            return "Selection";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

}  // namespace Engine
