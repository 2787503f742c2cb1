/*
 * Wraps OpenSSL's block encoder and decoder, which take int lengths, by feeding them long input in
 * chunks. Both Encode overloads go through EncodeRaw. Decode checks length, padding and alphabet
 * itself before OpenSSL sees the text.
 */
#include "engine/storage/Base64.h"

#include <openssl/evp.h>

namespace eng {

namespace {

std::string EncodeRaw(const uint8_t* data, size_t size) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8.
    out.resize(4 * ((size + 2) / 3));
    if (size == 0) return out;
    // EVP_EncodeBlock takes an int length; encode in chunks that are a multiple of 3.
    constexpr size_t kChunk = 3 * (1 << 20);
    size_t written = 0;
    for (size_t off = 0; off < size; off += kChunk) {
        size_t n = std::min(kChunk, size - off);
        written += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()) + written,
                                                       data + off, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) { return EncodeRaw(bytes.data(), bytes.size()); }

std::string Base64::Encode(std::string_view bytes) {
    return EncodeRaw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Bytes to cut at the end: "TQ==" decodes to 3 bytes, of which 2 are dropped and 1 is kept.
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    // An '=' before the padding, as in "A=BC", fails here.
    for (size_t i = 0; i < text.size() - pad; ++i)
        if (!IsBase64Char(text[i])) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    size_t written = 0;
    // A multiple of 4, so no group is split between chunks and padding can only fall in the last
    // one.
    constexpr size_t kChunk = 4 * (1 << 20);
    for (size_t off = 0; off < text.size(); off += kChunk) {
        size_t n = std::min(kChunk, text.size() - off);
        int r = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data()) + off,
                                static_cast<int>(n));
        if (r < 0) return std::nullopt;
        written += static_cast<size_t>(r);
    }
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    out.resize(written - pad);
    return out;
}

}  // namespace eng
