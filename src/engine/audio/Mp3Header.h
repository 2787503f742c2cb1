#pragma once
// The length of an MPEG audio file, summed over its frame headers (so variable
// bit rates come out right) without decoding; every offset is checked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct Mp3Header {
    int sampleRate = 0;  // of the first frame
    int channels = 0;
    int frames = 0;
    double length = 0;  // seconds

    // nullopt with the reason in error when no MPEG audio frame is found.
    static std::optional<Mp3Header> Scan(const uint8_t* data, size_t size, std::string& error);
};

}  // namespace eng
