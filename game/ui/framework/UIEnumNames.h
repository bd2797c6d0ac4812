/*
 * Ties the spelling used in assets to enum values at compile time, one specialisation per enum.
 * The enum overload of UIFieldReader's ReadValue walks the table from front to back, compares each
 * name exactly, case included, and stores the value of the first match. When nothing matches, the
 * same table supplies the list of accepted names in the error, in the order written here. A
 * spelling changed here therefore changes which assets load.
 */
#pragma once
// UIEnumNames: the names screen assets write for the enums of the widgets and the framework
// ("RoundedRect", "MiddleCenter", "Filled"…). Specialise it for an enum a game view binds. Pure data.

#include <array>
#include <string_view>
#include <utility>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAlignment.h"
#include "game/ui/framework/SafeArea.h"

namespace Halvex::FrameworkUI {

// Declared but left undefined, so an enum without a specialisation fails the NamedEnum concept and
// binding a field of it doesn't compile. A specialisation has to be visible before the first
// binding that uses its enum.
template <class E>
struct UIEnumNames;

// N is counted by hand. Too many entries for N is a compile error, but too few compiles: the rest
// are filled with an empty name and the enum's zero value, which an empty string in an asset would
// match.
template <class E, size_t N>
using UIEnumTable = std::array<std::pair<std::string_view, E>, N>;

template <>
struct UIEnumNames<Engine::UI::ShapeKind> {
    // Appears in the message for a bad value, as in "expected the name of a ShapeKind, found …".
    static constexpr std::string_view TypeName = "ShapeKind";
    // Three levels of braces: the std::array, the plain array inside it, then each name and value
    // pair. Adding a kind means adding its pair and raising the 8.
    static constexpr UIEnumTable<Engine::UI::ShapeKind, 8> Values{
        {{"Rect", Engine::UI::ShapeKind::Rect},
         {"RoundedRect", Engine::UI::ShapeKind::RoundedRect},
         {"Circle", Engine::UI::ShapeKind::Circle},
         {"Ring", Engine::UI::ShapeKind::Ring},
         {"Star", Engine::UI::ShapeKind::Star},
         {"Pill", Engine::UI::ShapeKind::Pill},
         {"Shadow", Engine::UI::ShapeKind::Shadow},
         {"Icon", Engine::UI::ShapeKind::Icon}}};
};

template <>
struct UIEnumNames<Engine::UI::ImageType> {
    static constexpr std::string_view TypeName = "ImageType";
    // "filled" in lower case is refused, with "Simple, Filled" given as the choices.
    static constexpr UIEnumTable<Engine::UI::ImageType, 2> Values{
        {{"Simple", Engine::UI::ImageType::Simple}, {"Filled", Engine::UI::ImageType::Filled}}};
};

template <>
struct UIEnumNames<Engine::UI::FillMethod> {
    static constexpr std::string_view TypeName = "FillMethod";
    static constexpr UIEnumTable<Engine::UI::FillMethod, 3> Values{
        {{"Horizontal", Engine::UI::FillMethod::Horizontal},
         {"Vertical", Engine::UI::FillMethod::Vertical},
         {"Radial360", Engine::UI::FillMethod::Radial360}}};
};

template <>
struct UIEnumNames<Engine::UI::TextAlignment> {
    using A = Engine::UI::TextAlignment;
    // The struct is chosen by the field's enum type, not by this text, which serves the error
    // message alone.
    static constexpr std::string_view TypeName = "TextAlignment";
    // Each name joins the vertical place to the horizontal one, so "Center" by itself matches
    // nothing and "MiddleCenter" is the full form.
    static constexpr UIEnumTable<A, 9> Values{{{"UpperLeft", A::UpperLeft},
                                               {"UpperCenter", A::UpperCenter},
                                               {"UpperRight", A::UpperRight},
                                               {"MiddleLeft", A::MiddleLeft},
                                               {"MiddleCenter", A::MiddleCenter},
                                               {"MiddleRight", A::MiddleRight},
                                               {"LowerLeft", A::LowerLeft},
                                               {"LowerCenter", A::LowerCenter},
                                               {"LowerRight", A::LowerRight}}};
};

template <>
struct UIEnumNames<Engine::UI::FontRole> {
    static constexpr std::string_view TypeName = "FontRole";
    // "Icon" is also a ShapeKind name; the two don't clash, because the type of the bound field
    // decides which table is searched.
    static constexpr UIEnumTable<Engine::UI::FontRole, 3> Values{{{"Regular", Engine::UI::FontRole::Regular},
                                                                  {"Bold", Engine::UI::FontRole::Bold},
                                                                  {"Icon", Engine::UI::FontRole::Icon}}};
};

template <>
struct UIEnumNames<Engine::UI::MovementType> {
    static constexpr std::string_view TypeName = "MovementType";
    static constexpr UIEnumTable<Engine::UI::MovementType, 3> Values{
        {{"Unrestricted", Engine::UI::MovementType::Unrestricted},
         {"Elastic", Engine::UI::MovementType::Elastic},
         {"Clamped", Engine::UI::MovementType::Clamped}}};
};

template <>
struct UIEnumNames<Engine::UI::RenderMode> {
    static constexpr std::string_view TypeName = "RenderMode";
    // The suffix is part of the name: "World" is valid for a SimulationSpace, while a RenderMode
    // needs "WorldSpace".
    static constexpr UIEnumTable<Engine::UI::RenderMode, 2> Values{
        {{"ScreenSpace", Engine::UI::RenderMode::ScreenSpace},
         {"WorldSpace", Engine::UI::RenderMode::WorldSpace}}};
};

template <>
struct UIEnumNames<SafeArea> {
    static constexpr std::string_view TypeName = "SafeArea";
    // The lower-case "i" in the two phone names matters, since the comparison is exact.
    static constexpr UIEnumTable<SafeArea, 3> Values{
        {{"Default", SafeArea::Default}, {"iPhoneX", SafeArea::iPhoneX}, {"iPhone11", SafeArea::iPhone11}}};
};

template <>
struct UIEnumNames<Engine::SimulationSpace> {
    static constexpr std::string_view TypeName = "SimulationSpace";
    static constexpr UIEnumTable<Engine::SimulationSpace, 2> Values{
        {{"World", Engine::SimulationSpace::World}, {"Canvas", Engine::SimulationSpace::Canvas}}};
};

template <>
struct UIEnumNames<Engine::LoopType> {
    static constexpr std::string_view TypeName = "LoopType";
    static constexpr UIEnumTable<Engine::LoopType, 3> Values{
        {{"Restart", Engine::LoopType::Restart},
         {"Yoyo", Engine::LoopType::Yoyo},
         {"Incremental", Engine::LoopType::Incremental}}};
};

}  // namespace Halvex::FrameworkUI
