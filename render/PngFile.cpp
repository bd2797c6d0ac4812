#include "render/PngFile.h"

#include <fmt/format.h>
#include <stb_image.h>
#ifdef __EMSCRIPTEN__
#include <stb_image_write.h>
#else
#include <zlib.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>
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

// A band of rows filtered and deflated as a raw stream of its own. Every band but the last ends on
// a byte boundary without the final-block mark (a sync flush), so the bands joined in order are one
// deflate stream; a band never refers back into the one before, which deflate allows.
struct PackedBand {
    std::vector<unsigned char> Bytes;
    uLong Adler = 1;  // of the band's filtered bytes
    bool Ok = false;
};

// Row `y` as PNG stores it: the filter's byte, then each byte less the one above it ("up").
void FilterRow(const RgbaImage& image, size_t y, unsigned char* out) {
    const size_t stride = static_cast<size_t>(image.Width) * 4;
    const unsigned char* row = image.Pixels.data() + y * stride;
    out[0] = 2;  // up
    if (y == 0) {
        std::memcpy(out + 1, row, stride);
        return;
    }
    const unsigned char* above = row - stride;
    for (size_t i = 0; i < stride; ++i) out[1 + i] = static_cast<unsigned char>(row[i] - above[i]);
}

// The rows are filtered a few dozen kilobytes at a time and streamed through deflate, so a band
// touches little memory beyond what it writes.
PackedBand PackBand(const RgbaImage& image, size_t firstRow, size_t endRow, bool last) {
    const size_t rowBytes = static_cast<size_t>(image.Width) * 4 + 1;
    PackedBand band;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return band;
    // The output grows as it fills, from a tenth of the band: screenshots pack well.
    band.Bytes.resize(std::max<size_t>(4096, rowBytes * (endRow - firstRow) / 10));
    size_t produced = 0;
    // Deflates the stream's input with `flush`: until the input is taken, and for a flush until
    // its output is out too (for the finish, the stream's end).
    const auto pump = [&](int flush) {
        for (;;) {
            if (produced == band.Bytes.size()) band.Bytes.resize(band.Bytes.size() * 2);
            stream.next_out = band.Bytes.data() + produced;
            stream.avail_out = static_cast<uInt>(band.Bytes.size() - produced);
            const int result = deflate(&stream, flush);
            produced = band.Bytes.size() - stream.avail_out;
            if (result == Z_STREAM_ERROR) return false;
            if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out != 0)
                return true;
        }
    };
    const size_t rowsPerChunk = std::max<size_t>(1, (size_t{64} << 10) / rowBytes);
    std::vector<unsigned char> chunk(rowsPerChunk * rowBytes);
    bool ok = true;
    for (size_t y = firstRow; ok && y < endRow;) {
        const size_t rows = std::min(rowsPerChunk, endRow - y);
        for (size_t r = 0; r < rows; ++r, ++y) FilterRow(image, y, &chunk[r * rowBytes]);
        const auto bytes = static_cast<uInt>(rows * rowBytes);
        band.Adler = adler32(band.Adler, chunk.data(), bytes);
        stream.next_in = chunk.data();
        stream.avail_in = bytes;
        ok = pump(Z_NO_FLUSH);
    }
    band.Ok = ok && pump(last ? Z_FINISH : Z_SYNC_FLUSH);
    band.Bytes.resize(produced);
    deflateEnd(&stream);
    return band;
}

// The image's rows as the zlib stream of a PNG's data, or nothing when zlib failed. Large images
// are packed in up to eight bands at once, each of at least a megabyte.
std::vector<unsigned char> PackRows(const RgbaImage& image) {
    const size_t rows = static_cast<size_t>(image.Height);
    const size_t rowBytes = static_cast<size_t>(image.Width) * 4 + 1;
    constexpr size_t kMinBandBytes = size_t{1} << 20;
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const size_t bands = std::clamp<size_t>(rows * rowBytes / kMinBandBytes, 1, std::min<size_t>(cores, 8));
    const auto firstRow = [&](size_t band) { return rows * band / bands; };
    std::vector<std::future<PackedBand>> later;
    for (size_t b = 1; b < bands; ++b)
        later.push_back(std::async(std::launch::async, PackBand, std::cref(image), firstRow(b),
                                   firstRow(b + 1), b + 1 == bands));
    std::vector<PackedBand> packed;
    packed.push_back(PackBand(image, 0, firstRow(1), bands == 1));
    for (std::future<PackedBand>& band : later) packed.push_back(band.get());

    std::vector<unsigned char> out = {0x78, 0x01};  // deflate, 32 KiB window, fastest level
    uLong adler = 1;
    for (size_t b = 0; b < bands; ++b) {
        const PackedBand& band = packed[b];
        if (!band.Ok) return {};
        out.insert(out.end(), band.Bytes.begin(), band.Bytes.end());
        const auto filtered = static_cast<z_off_t>((firstRow(b + 1) - firstRow(b)) * rowBytes);
        adler = adler32_combine(adler, band.Adler, filtered);
    }
    PutBigEndian(out, static_cast<uint32_t>(adler));
    return out;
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
    // fastest level in bands of rows on several threads: encoding a full screenshot this way takes a
    // fraction of what a search for the smallest file does, and the file is hardly larger.
    const std::vector<unsigned char> packed = PackRows(image);
    if (packed.empty())
        throw std::runtime_error(fmt::format("cannot write '{}': the PNG encoder failed", file.string()));

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(packed.size() + 64);
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<uint32_t>(image.Width));
    PutBigEndian(header, static_cast<uint32_t>(image.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packed.size());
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
    // The final 4 makes stb expand any file to RGBA; channels receives the file's own count.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data)
        throw std::runtime_error(fmt::format("cannot read '{}': {}", file.string(), stbi_failure_reason()));
    RgbaImage image{w, h,
                    std::vector<uint8_t>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    stbi_image_free(data);
    return image;
}

}  // namespace Liftwell::Render
