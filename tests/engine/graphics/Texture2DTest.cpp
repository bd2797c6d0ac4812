// Textures: pixels counted from the bottom-left, reads outside the image transparent, writes there
// ignored, sizes refused with their limit, and every change (pixels or filter) seen by the revision.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/graphics/Texture2D.h"

namespace {

using Engine::FilterMode;
using Engine::Texture2D;

// Exercises Texture2D through its public calls: pixel access at and beyond the edges, the revision
// that tells a user of the texture that something changed, and the id that tells one texture from
// another. Each test reads the revision or id before an operation and compares it afterwards, so
// the checks depend on whether the number moved and not on its value.
TEST(Texture2D, PixelsFromTheBottomLeftAndNothingOutside) {
    Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixel(2, 1), glm::u8vec4(0));
    texture.SetPixel(2, 1, {1, 2, 3, 4});
    EXPECT_EQ(texture.GetPixel(2, 1), glm::u8vec4(1, 2, 3, 4));
    // Rows are stored bottom first, so the index is y * width + x: 1 * 3 + 2 = 5.
    EXPECT_EQ(texture.Pixels()[5], glm::u8vec4(1, 2, 3, 4));  // the top row's last pixel
    const uint64_t revision = texture.Revision();
    // Each point lies one step past a different edge of the 3 by 2 image.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        texture.SetPixel(x, y, {9, 9, 9, 9});
        EXPECT_EQ(texture.GetPixel(x, y), glm::u8vec4(0)) << x << "," << y;
    }
    EXPECT_EQ(texture.Revision(), revision);
}

TEST(Texture2D, ChangesRaiseTheRevisionAndBadSizesAreRefused) {
    Texture2D texture(2, 2, FilterMode::Point);
    uint64_t revision = texture.Revision();
    texture.SetFilterMode(FilterMode::Point);  // no change
    EXPECT_EQ(texture.Revision(), revision);
    texture.SetFilterMode(FilterMode::Trilinear);
    EXPECT_GT(texture.Revision(), revision);
    revision = texture.Revision();
    // A 2 by 2 texture takes exactly 4 pixels; the 3 given below are refused.
    texture.SetPixels(std::vector<glm::u8vec4>(4, glm::u8vec4(255)));
    EXPECT_GT(texture.Revision(), revision);
    EXPECT_THROW(texture.SetPixels(std::vector<glm::u8vec4>(3)), std::invalid_argument);
    EXPECT_NE(Texture2D(1, 1).Id(), Texture2D(1, 1).Id());
    for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-1, 1}, {Texture2D::kMaxSide + 1, 1}})
        EXPECT_THROW(Texture2D(w, h), std::invalid_argument) << w << "x" << h;
}

TEST(Texture2D, ACopyIsAnotherTextureAndAMoveHandsItsIdOver) {
    Texture2D original(2, 1);
    original.SetPixel(1, 0, {5, 6, 7, 8});
    Texture2D copy = original;
    EXPECT_NE(copy.Id(), original.Id());
    EXPECT_EQ(copy.GetPixel(1, 0), glm::u8vec4(5, 6, 7, 8));
    const uint64_t id = original.Id();
    Texture2D moved = std::move(original);
    EXPECT_EQ(moved.Id(), id);
    EXPECT_EQ(moved.GetPixel(1, 0), glm::u8vec4(5, 6, 7, 8));
    EXPECT_NE(original.Id(), id);  // NOLINT(bugprone-use-after-move): left usable on purpose
    EXPECT_EQ(original.GetPixel(1, 0), glm::u8vec4(0));
    // Assignment over an existing texture copies the pixels too, but must not make the two share
    // an id.
    copy = moved;
    EXPECT_NE(copy.Id(), moved.Id());
}

}  // namespace
