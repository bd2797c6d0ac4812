#pragma once
// PngFile: writes an RgbaImage as a PNG (zlib does the compression) and reads one back with stb_image
// for checks.
// Failures throw naming the file and why. Stateless.

#include <filesystem>

#include "render/RgbaImage.h"

namespace Liftwell::Render {

class PngFile {
public:
    static void Write(const std::filesystem::path& file, const RgbaImage& image);
    static RgbaImage Read(const std::filesystem::path& file);
};

}  // namespace Liftwell::Render
