#pragma once
// Gzip for bytes and for text (text travels as Base64 of the compressed UTF-8).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GZipHelper {
    // What a decompression may give at most: a few bytes of gzip can unpack to gigabytes.
    static constexpr size_t kMaxUnpackedBytes = 64u << 20;

    static std::vector<uint8_t> Compress(const std::vector<uint8_t>& bytes);
    // Empty, with a reason, when the bytes are not gzip data or unpack to more than maxSize.
    static std::optional<std::vector<uint8_t>> Decompress(const std::vector<uint8_t>& bytes,
                                                          std::string* error = nullptr,
                                                          size_t maxSize = kMaxUnpackedBytes);
    // "" for "".
    static std::string CompressText(std::string_view text);
    // "" for ""; empty, with a reason, when the text is not Base64 of gzip data.
    static std::optional<std::string> DecompressText(std::string_view text, std::string* error = nullptr);
};
