/*
 * Walks the chunks of a RIFF/WAVE file up to the first data chunk, noting the format fields and
 * where the samples lie, without reading the samples. The collected values are checked only after
 * the walk, and the length is computed last because it depends on those checks. Each failure sets
 * error and returns nullopt.
 */
#include "engine/audio/WavHeader.h"

#include <cstring>

namespace eng {
namespace {
// Little-endian, whatever the host's byte order. The top byte is cast first because shifting it as
// an int could reach the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }
}  // namespace

std::optional<WavHeader> WavHeader::Parse(const uint8_t* data, size_t size, std::string& error) {
    if (!data || size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return std::nullopt;
    }
    WavHeader h;
    bool haveFormat = false, haveData = false;
    size_t pos = 12;
    while (pos + 8 <= size && !haveData) {
        const uint8_t* chunk = data + pos;
        const size_t chunkSize = U32(chunk + 4);
        const size_t body = pos + 8;
        // Compared by subtraction, which cannot wrap: the loop condition guarantees that body is
        // at most size.
        if (chunkSize > size - body) {
            error = "truncated: a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (Tag(chunk, "fmt ")) {
            if (chunkSize < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const uint8_t* f = data + body;
            h.formatTag = U16(f);
            h.channels = U16(f + 2);
            h.sampleRate = static_cast<int>(U32(f + 4));
            h.blockAlign = U16(f + 12);
            h.bitsPerSample = U16(f + 14);
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            // The walk ends at the data chunk, so a format chunk after it would not be found.
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return std::nullopt;
            }
            h.dataOffset = body;
            h.dataSize = chunkSize;
            haveData = true;
        }
        // The padding byte is not part of the stored size: a 5 byte chunk with its body at 20 puts
        // the next chunk at 26.
        pos = body + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "truncated: no data chunk" : "truncated: no format chunk";
        return std::nullopt;
    }
    if (h.formatTag != 1 && h.formatTag != 3 && h.formatTag != 0xFFFE) {
        error = "unsupported sample format " + std::to_string(h.formatTag) + " (only PCM and float)";
        return std::nullopt;
    }
    if (h.channels == 0) {
        error = "no channels";
        return std::nullopt;
    }
    // Also catches rates beyond the range of int, which the cast above made negative.
    if (h.sampleRate <= 0) {
        error = "sample rate 0";
        return std::nullopt;
    }
    if (h.bitsPerSample != 8 && h.bitsPerSample != 16 && h.bitsPerSample != 24 && h.bitsPerSample != 32 &&
        h.bitsPerSample != 64) {
        error = "unsupported sample size of " + std::to_string(h.bitsPerSample) + " bits";
        return std::nullopt;
    }
    // For 16-bit stereo this is 2 * 16 / 8 = 4. With the checks above it also rules out a block
    // size of 0, by which the length calculation would divide.
    if (h.blockAlign != h.channels * h.bitsPerSample / 8) {
        error = "block size does not match channels and sample size";
        return std::nullopt;
    }
    // Whole blocks only, as the integer division drops a partial last one: 176400 bytes in blocks
    // of 4 are 44100 blocks, or 1 second at 44100 Hz.
    h.length = static_cast<double>(h.dataSize / static_cast<size_t>(h.blockAlign)) / h.sampleRate;
    return h;
}

}  // namespace eng
