#pragma once
// CountryFlag: how one country's flag looks, as data the flag widget (UIFlagImage) draws with the
// renderer's shapes: a field of stripes (one colour, or several bands across or down, in
// proportion to their weights) and emblems on top (rects, circles, rings, stars, icons), placed in
// fractions of the flag's box. Every flag is drawn in a 3:2 box. A plain value, read from the
// country table (content/geoip/countries.json).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Halvex::GeoIP {

enum class FlagStripes : uint8_t {
    Horizontal,  // bands one above the other, listed from the top
    Vertical,    // bands side by side, listed from the hoist (the left)
};

struct FlagBand {
    glm::vec4 Color{1};
    float Weight = 1;  // its share of the flag's height (or width), against the others' weights

    bool operator==(const FlagBand&) const = default;
};

enum class EmblemShape : uint8_t { Rect, Circle, Ring, Star, Icon };

// Which edge a partly filled emblem fills from.
enum class EmblemFill : uint8_t { Whole, FromTop, FromBottom, FromLeft, FromRight };

struct FlagEmblem {
    EmblemShape Shape = EmblemShape::Rect;
    glm::vec4 Color{1};
    // The emblem's centre and size in fractions of the flag's width (x) and height (y); y counts
    // from the top. A round emblem in the 3:2 box is as wide as 2/3 of its height fraction.
    glm::vec2 Center{0.5f};
    glm::vec2 Size{0.5f};
    float Rotation = 0;       // degrees, counter-clockwise about the centre
    int Points = 5;           // star
    float InnerRatio = 0.5f;  // star: inner radius / outer radius
    float Thickness = 0.1f;   // ring: in fractions of the flag's height
    uint32_t Icon = 0;        // icon: a code point of the icon font
    EmblemFill Fill = EmblemFill::Whole;
    float FillAmount = 1;  // with Fill: the part shown, 0 … 1

    bool operator==(const FlagEmblem&) const = default;
};

struct CountryFlag {
    // Width over height of the box every flag is drawn in.
    static constexpr float Aspect = 1.5f;

    FlagStripes Stripes = FlagStripes::Horizontal;
    std::vector<FlagBand> Bands;  // at least one
    std::vector<FlagEmblem> Emblems;

    bool operator==(const CountryFlag&) const = default;
};

}  // namespace Halvex::GeoIP
