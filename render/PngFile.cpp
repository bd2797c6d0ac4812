/*
 * Converts between RgbaImage and PNG files through stb, with 4 bytes per pixel and no gaps between
 * rows in both directions. Write checks the image and then the folder before encoding.
 */
#include "render/PngFile.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Liftwell::Render {

void PngFile::Write(const std::filesystem::path& file, const RgbaImage& image) {
    // The encoder gets only a pointer and dimensions, so the buffer must match them exactly: 2x3
    // needs 24 bytes.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4)
        throw std::invalid_argument(fmt::format("PngFile: cannot write '{}': the image of {}x{} has {} bytes",
                                                file.string(), image.Width, image.Height,
                                                image.Pixels.size()));
    std::error_code ec;
    // A bare file name has no parent and skips this check. Passing ec makes a failed lookup count
    // as a missing folder instead of throwing its own error.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
        throw std::runtime_error(fmt::format("cannot write '{}': the folder '{}' does not exist",
                                             file.string(), file.parent_path().string()));
    // Cleared so that an error left by an earlier call isn't reported as the cause.
    errno = 0;
    if (!stbi_write_png(file.string().c_str(), image.Width, image.Height, 4, image.Pixels.data(),
                        image.Width * 4))
        throw std::runtime_error(fmt::format("cannot write '{}': {}", file.string(),
                                             errno ? std::strerror(errno) : "the PNG encoder failed"));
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
