/*
 * Writes a 44-byte header, then the samples as 16-bit integers, through two helpers that fix the
 * byte order. The sizes in the header are worked out from the sample count beforehand, so the file
 * is written in one forward pass.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Engine {

namespace {
void Put32(std::ofstream& f, uint32_t v) {
    // Lowest byte first, as WAV requires, whatever the host's own byte order.
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
    char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    f.write(b, 2);
}
}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                    std::string& error) {
    std::ofstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot open " + path.string() + " for writing";
        return false;
    }
    auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The size excludes the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header make 36.
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 mono frames of 2 bytes give 88200.
    Put32(f, static_cast<uint32_t>(sampleRate) * 2);
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    // Clamping first keeps loud samples from wrapping round; -1 maps to -32767.
    for (float s : samples)
        Put16(f, static_cast<uint16_t>(
                     static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    if (!f) {
        error = "writing " + path.string() + " failed";
        return false;
    }
    return true;
}

}  // namespace Engine
