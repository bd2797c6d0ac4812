#include "render/PngFile.h"

#include <fmt/format.h>
#include <stb_image.h>
#ifdef __EMSCRIPTEN__
#include <stb_image_write.h>
#else
#include <zlib.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace Liftwell::Render {

#ifndef __EMSCRIPTEN__
namespace {

void PutBigEndian(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// One PNG chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, size_t size) {
    PutBigEndian(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace
#endif

void PngFile::Write(const std::filesystem::path& file, const RgbaImage& image) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4)
        throw std::invalid_argument(fmt::format("PngFile: cannot write '{}': the image of {}x{} has {} bytes",
                                                file.string(), image.Width, image.Height,
                                                image.Pixels.size()));
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
        throw std::runtime_error(fmt::format("cannot write '{}': the folder '{}' does not exist",
                                             file.string(), file.parent_path().string()));
#ifdef __EMSCRIPTEN__
    // The browser build has no zlib: stb's own encoder, slower, for the rare PNG written there.
    errno = 0;
    if (!stbi_write_png(file.string().c_str(), image.Width, image.Height, 4, image.Pixels.data(),
                        image.Width * 4))
        throw std::runtime_error(fmt::format("cannot write '{}': {}", file.string(),
                                             errno ? std::strerror(errno) : "the PNG encoder failed"));
#else
    // Each row stored as its difference from the row above ("up" filter), compressed at zlib's
    // fastest level: encoding a full screenshot this way takes a fraction of what a search for the
    // smallest file does, and the file is hardly larger.
    const size_t stride = static_cast<size_t>(image.Width) * 4;
    const auto rows = static_cast<size_t>(image.Height);
    std::vector<unsigned char> filtered((stride + 1) * rows);
    const unsigned char* pixels = image.Pixels.data();
    for (size_t y = 0; y < rows; ++y) {
        unsigned char* out = &filtered[y * (stride + 1)];
        const unsigned char* row = pixels + y * stride;
        out[0] = 2;  // up
        if (y == 0) {
            std::memcpy(out + 1, row, stride);
        } else {
            const unsigned char* above = row - stride;
            for (size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<unsigned char>(row[i] - above[i]);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error(fmt::format("cannot write '{}': the PNG encoder failed", file.string()));

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(packedSize + 64);
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<uint32_t>(image.Width));
    PutBigEndian(header, static_cast<uint32_t>(image.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packedSize);
    PutChunk(png, "IEND", nullptr, 0);

    errno = 0;
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    const bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
    const int error = errno;
    const bool closed = out && std::fclose(out) == 0;
    if (!written || !closed)
        throw std::runtime_error(fmt::format("cannot write '{}': {}", file.string(),
                                             error ? std::strerror(error) : "the file could not be written"));
#endif
}

RgbaImage PngFile::Read(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data)
        throw std::runtime_error(fmt::format("cannot read '{}': {}", file.string(), stbi_failure_reason()));
    RgbaImage image{w, h,
                    std::vector<uint8_t>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    stbi_image_free(data);
    return image;
}

}  // namespace Liftwell::Render
