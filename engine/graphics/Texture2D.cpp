/*
 * Stores an image as one row-major pixel vector and tracks when cached copies of it go stale.
 * Constructors and assignments draw fresh Ids from one shared atomic counter, while the setters
 * raise the revision, so a cache has to compare both. Pixel access relies on the vector holding
 * width times height entries.
 */
#include "engine/graphics/Texture2D.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Texture2D::Texture2D(int width, int height, FilterMode filterMode)
    : _width(width), _height(height), _filterMode(filterMode), _id(nextId++) {
    // Checked before the allocation below, since a negative side cast to size_t would become a
    // huge count.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument(
            fmt::format("a texture of {}x{} pixels: each side must be 1 … {}", width, height, kMaxSide));
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), glm::u8vec4(0));
}

Texture2D::Texture2D(const Texture2D& other)
    : _width(other._width),
      _height(other._height),
      _filterMode(other._filterMode),
      _id(nextId++),
      _pixels(other._pixels) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    _width = other._width;
    _height = other._height;
    _filterMode = other._filterMode;
    _pixels = other._pixels;
    // The new Id marks copies cached under the old one as stale, even though the revision restarts
    // at 0.
    _id = nextId++;
    _revision = 0;
    return *this;
}

// The moved-from texture is left transparent, of the same size, under a new Id, so nothing cached
// under the old Id is mistaken for it.
Texture2D::Texture2D(Texture2D&& other)
    : _width(other._width),
      _height(other._height),
      _filterMode(other._filterMode),
      _id(std::exchange(other._id, nextId++)),
      _revision(other._revision),
      _pixels(std::move(other._pixels)) {
    // The move took the source's pixels but not its size; refilling keeps its bounds checks
    // matched to its vector.
    other._pixels.assign(static_cast<size_t>(other._width) * static_cast<size_t>(other._height),
                         glm::u8vec4(0));
}

Texture2D& Texture2D::operator=(Texture2D&& other) {
    if (this == &other) return *this;
    _width = other._width;
    _height = other._height;
    _filterMode = other._filterMode;
    // Id and revision travel together, so a copy cached for the source still matches this texture.
    _id = std::exchange(other._id, nextId++);
    _revision = other._revision;
    _pixels = std::move(other._pixels);
    other._pixels.assign(static_cast<size_t>(other._width) * static_cast<size_t>(other._height),
                         glm::u8vec4(0));
    return *this;
}

void Texture2D::SetFilterMode(FilterMode mode) {
    if (mode == _filterMode) return;
    _filterMode = mode;
    ++_revision;
}

glm::u8vec4 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return glm::u8vec4(0);
    // With a width of 4, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, glm::u8vec4 colour) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = colour;
    ++_revision;
}

void Texture2D::SetPixels(std::vector<glm::u8vec4> pixels) {
    if (pixels.size() != _pixels.size())
        throw std::invalid_argument(fmt::format("{} pixels for a texture of {}x{}, which holds {}",
                                                pixels.size(), _width, _height, _pixels.size()));
    _pixels = std::move(pixels);
    ++_revision;
}

}  // namespace Engine
