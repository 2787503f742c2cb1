#pragma once
// The format of a RIFF/WAVE file, read from its header with every offset checked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct WavHeader {
    int formatTag = 0;  // 1 PCM, 3 float, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;  // bytes per frame of all channels
    size_t dataOffset = 0, dataSize = 0;
    double length = 0;  // seconds

    // nullopt with the reason in error when the bytes are not a usable WAV file.
    static std::optional<WavHeader> Parse(const uint8_t* data, size_t size, std::string& error);
};

}  // namespace eng
