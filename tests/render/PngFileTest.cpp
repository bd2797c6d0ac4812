#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "render/PngFile.h"

namespace {

using Liftwell::Render::PngFile;
using Liftwell::Render::RgbaImage;

std::filesystem::path TempPng(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) /
           ("liftwell-png-" + std::to_string(getpid()) + "-" + name + ".png");
}

// Rows that differ from the row above by every amount, wrapping round, and transparent pixels:
// what the encoder's row differences and the decoder must agree on exactly.
RgbaImage Pattern(int width, int height) {
    RgbaImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.Pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(x * 37 + y * 11);
            p[1] = static_cast<uint8_t>(255 - y * 53);
            p[2] = static_cast<uint8_t>((x ^ y) * 17);
            p[3] = static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : 255 - x);
        }
    return image;
}

// The PNG's image data inflated by zlib itself, which checks the stream's checksum (the reader does
// not): Z_OK and the filtered rows' length, or the error.
std::pair<int, size_t> InflateImageData(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    std::vector<unsigned char> data;
    for (size_t at = 8; at + 12 <= png.size();) {
        const size_t length =
            size_t{png[at]} << 24 | size_t{png[at + 1]} << 16 | size_t{png[at + 2]} << 8 | png[at + 3];
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT")
            data.insert(data.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += length + 12;
    }
    std::vector<unsigned char> rows(64 << 20);
    uLongf size = rows.size();
    const int result = uncompress(rows.data(), &size, data.data(), data.size());
    return {result, size};
}

// Bytes that do not repeat: packed, they are larger than a tenth of themselves.
RgbaImage Noise(int width, int height) {
    RgbaImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    uint32_t state = 12345;
    for (uint8_t& byte : image.Pixels) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return image;
}

TEST(PngFileTest, WrittenImagesReadBackPixelForPixel) {
    // The largest is packed in several bands at once on a machine with more than one core.
    // Noise makes the packed rows outgrow their first room.
    struct Case {
        int w, h;
        bool noise;
    };
    for (auto [w, h, noise] : {Case{1, 1, false}, Case{3, 7, false}, Case{64, 5, false}, Case{257, 33, false},
                               Case{1080, 1921, false}, Case{512, 700, true}}) {
        const RgbaImage image = noise ? Noise(w, h) : Pattern(w, h);
        const auto file = TempPng(std::to_string(w) + "x" + std::to_string(h));
        PngFile::Write(file, image);
        const RgbaImage back = PngFile::Read(file);
        const auto [inflated, length] = InflateImageData(file);
        std::filesystem::remove(file);
        EXPECT_EQ(inflated, Z_OK) << w << "x" << h;
        EXPECT_EQ(length, static_cast<size_t>(w * 4 + 1) * h);
        EXPECT_EQ(back.Width, w);
        EXPECT_EQ(back.Height, h);
        EXPECT_EQ(back.Pixels, image.Pixels) << w << "x" << h;
    }
}

TEST(PngFileTest, RefusesBadImagesAndPlacesItCannotWrite) {
    RgbaImage wrong{4, 4, std::vector<uint8_t>(10)};
    EXPECT_THROW(PngFile::Write(TempPng("wrong"), wrong), std::invalid_argument);
    try {
        PngFile::Write("/nonexistent-folder/x.png", Pattern(2, 2));
        FAIL() << "wrote into a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
    }
    // A folder where the file should be: the open fails, and the message says why.
    const auto folder = TempPng("folder");
    std::filesystem::create_directories(folder);
    try {
        PngFile::Write(folder, Pattern(2, 2));
        FAIL() << "wrote over a folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write"), std::string::npos) << e.what();
    }
    std::filesystem::remove(folder);
}

}  // namespace
