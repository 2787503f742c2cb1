#include "engine/audio/Mp3Header.h"

#include <cstring>

namespace eng {
namespace {
// Bit rates in kbit/s by [table][index - 1]; the tables follow the MPEG audio standard.
constexpr int kBitRates[5][14] = {
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
    {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2/2.5 layer I
    {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2/2.5 layers II, III
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};  // MPEG-1; halved for 2, quartered for 2.5

struct Frame {
    int bytes = 0, samples = 0, sampleRate = 0, channels = 0;
};

// A frame header at p (4 bytes available), or bytes == 0 when there is none.
Frame ReadFrame(const uint8_t* p) {
    Frame f;
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return f;
    const int version = (p[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = 4 - ((p[1] >> 1) & 3);  // 4 is reserved
    const int rateIndex = p[2] >> 4, srIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
    if (version == 1 || layer == 4 || rateIndex == 0 || rateIndex == 15 || srIndex == 3) return f;
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const int bitRate = kBitRates[table][rateIndex - 1] * 1000;
    f.sampleRate = kSampleRates[srIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
    f.channels = (p[3] >> 6) == 3 ? 1 : 2;
    if (layer == 1) {
        f.samples = 384;
        f.bytes = (12 * bitRate / f.sampleRate + padding) * 4;
    } else {
        f.samples = (layer == 3 && !mpeg1) ? 576 : 1152;
        f.bytes = (f.samples / 8) * bitRate / f.sampleRate + padding;
    }
    return f;
}
}  // namespace

std::optional<Mp3Header> Mp3Header::Scan(const uint8_t* data, size_t size, std::string& error) {
    size_t pos = 0;
    // An ID3v2 tag: "ID3", version, flags, four 7-bit size bytes, optional footer.
    if (data && size >= 10 && std::memcmp(data, "ID3", 3) == 0) {
        size_t tag = 0;
        for (int i = 6; i < 10; ++i) tag = (tag << 7) | (data[i] & 0x7F);
        pos = 10 + tag + ((data[5] & 0x10) ? 10 : 0);
    }
    Mp3Header h;
    double samples = 0;
    while (data && pos + 4 <= size) {
        Frame f = ReadFrame(data + pos);
        if (f.bytes <= 4) {
            if (h.frames > 0 && size - pos >= 3 && std::memcmp(data + pos, "TAG", 3) == 0) break;  // ID3v1 at the end
            ++pos;  // not a frame here: look for the next sync word
            continue;
        }
        if (static_cast<size_t>(f.bytes) > size - pos) break;  // a cut-off last frame
        if (h.frames == 0) {
            h.sampleRate = f.sampleRate;
            h.channels = f.channels;
        }
        ++h.frames;
        samples += static_cast<double>(f.samples) * h.sampleRate / f.sampleRate;
        pos += static_cast<size_t>(f.bytes);
    }
    if (h.frames == 0) {
        error = "no MPEG audio frames found";
        return std::nullopt;
    }
    h.length = samples / h.sampleRate;
    return h;
}

}  // namespace eng
