#pragma once
// EnumTraits: what the content reader needs to read an enum by its name: the type's name for
// messages, its value range (to list the accepted names) and its name lookup. Internal to the
// content loader.

#include <optional>
#include <string>
#include <string_view>

#include "game/core/LevelSequenceName.h"
#include "game/core/LevelType.h"
#include "game/core/Reward.h"
#include "game/core/board/Category.h"
#include "game/core/board/ElevatorSide.h"
#include "game/flow/content/CharacterKind.h"
#include "game/flow/content/ElevatorKind.h"
#include "game/flow/content/PartLocation.h"
#include "game/flow/content/WeaponKind.h"

namespace Halvex::Core::detail {

template <class E>
struct EnumTraits;

#define LIFTWELL_ENUM_TRAITS(Type, FirstValue, LastValue)                                           \
    template <>                                                                                     \
    struct EnumTraits<Type> {                                                                       \
        static constexpr const char* Name = #Type;                                                  \
        static constexpr int First = FirstValue;                                                    \
        static constexpr int Last = LastValue;                                                      \
        static std::optional<Type> FromName(std::string_view name) { return Type##FromName(name); } \
    };

LIFTWELL_ENUM_TRAITS(Category, -1, 12)
LIFTWELL_ENUM_TRAITS(ElevatorSide, 0, 2)
LIFTWELL_ENUM_TRAITS(LevelType, 0, 4)
LIFTWELL_ENUM_TRAITS(LevelSequenceName, 0, 3)
LIFTWELL_ENUM_TRAITS(RewardType, 0, 3)
LIFTWELL_ENUM_TRAITS(CharacterKind, 0, 4)
LIFTWELL_ENUM_TRAITS(ElevatorKind, 0, 2)
LIFTWELL_ENUM_TRAITS(WeaponKind, 0, 4)
LIFTWELL_ENUM_TRAITS(PartLocation, 0, 1)

#undef LIFTWELL_ENUM_TRAITS

// "None, Group1, ..., Unknown": every accepted name, for the message of an unknown one.
template <class E>
std::string AcceptedNames() {
    std::string names;
    for (int v = EnumTraits<E>::First; v <= EnumTraits<E>::Last; ++v) {
        if (!names.empty()) names += ", ";
        names += ToString(static_cast<E>(v));
    }
    return names;
}

}  // namespace Halvex::Core::detail
