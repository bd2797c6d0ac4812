#pragma once
// FilterMode: how a texture is sampled between its pixels: the nearest pixel (Point), a blend of the
// four nearest (Bilinear), or that blend across mipmap levels too (Trilinear).

#include <cstdint>

namespace Engine {

enum class FilterMode : uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };

}  // namespace Engine
