#pragma once
// RgbaImage: 8-bit RGBA pixels, rows from the top, as read back from a frame and written to PNG.
// Plain value.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Liftwell::Render {

struct RgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // Width * Height * 4

    // The pixel at (x, y) counted from the top-left; outside the image, transparent black.
    glm::u8vec4 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return glm::u8vec4(0);
        const uint8_t* p =
            &Pixels[(static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace Liftwell::Render
