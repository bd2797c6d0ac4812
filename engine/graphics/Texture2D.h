#pragma once
// Texture2D: an image of 8-bit RGBA pixels kept in memory, with the filter mode it is sampled with.
// Pixel (0, 0) is the bottom-left one, as texture coordinates count. Every change raises Revision,
// so a renderer that keeps a copy on the graphics card knows when to send it again; Id tells
// textures apart for as long as the program runs. A plain value, owned by whoever made it (sprite
// renderers share theirs).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/FilterMode.h"

namespace Engine {

class Texture2D {
public:
    // Every pixel transparent black. Throws std::invalid_argument unless both sides are 1 … kMaxSide.
    Texture2D(int width, int height, FilterMode filterMode = FilterMode::Bilinear);
    // A copy is another texture, with an Id of its own; a move hands the Id over and leaves the
    // source transparent under a new one.
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    Texture2D(Texture2D&& other);
    Texture2D& operator=(Texture2D&& other);
    ~Texture2D() = default;

    static constexpr int kMaxSide = 16384;

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint64_t Id() const { return _id; }
    uint64_t Revision() const { return _revision; }

    FilterMode GetFilterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode);

    // Outside the image: transparent black.
    glm::u8vec4 GetPixel(int x, int y) const;
    // Outside the image: ignored.
    void SetPixel(int x, int y, glm::u8vec4 colour);
    // Rows from the bottom; throws std::invalid_argument unless there are Width × Height of them.
    void SetPixels(std::vector<glm::u8vec4> pixels);
    const std::vector<glm::u8vec4>& Pixels() const { return _pixels; }

private:
    int _width, _height;
    FilterMode _filterMode;
    uint64_t _id;
    uint64_t _revision = 0;
    std::vector<glm::u8vec4> _pixels;
};

}  // namespace Engine
