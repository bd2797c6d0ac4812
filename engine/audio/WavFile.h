#pragma once
// WavFile: writes mono samples as a 16-bit PCM WAV file. Stateless.

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class WavFile {
public:
    // False (and `error` says why) when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                      std::string& error);
};

}  // namespace Engine
