#pragma once
// Helpers shared by the fuzz targets: the input as text, a scratch folder for targets that read
// files, the shipped content loaded once, and a quiet log (bad input is expected to warn).

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/content/ContentLoader.h"

namespace LiftwellFuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Warnings are what a damaged input is meant to give; only errors reach the console.
inline void Quiet() {
    static const bool once = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)once;
}

// A folder of this process under the system temp folder, made on first use and left for the OS
// (a fuzzing run ends by signal as often as by return).
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "liftwell-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        return std::filesystem::path(pattern);
    }();
    return path;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The shipped content, read once per process.
inline const Halvex::Core::AppContent& Shipped() {
    static const Halvex::Core::AppContent content =
        Halvex::Core::AppContent::Load(Halvex::Core::ContentLoader::DefaultContentDir());
    return content;
}

}  // namespace LiftwellFuzz
