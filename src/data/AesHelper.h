#pragma once
// AES-256 in CBC mode with PKCS#7 padding, the key being the UTF-8 bytes of the
// first 32 characters of a key text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AesHelper {
    // The key text of the build setting COLAKICK_AES_KEY_TEXT.
    static std::string KeyText();
    // Empty, with a reason, when the key text has fewer than 32 characters (or
    // they are not 32 bytes), the iv is not 16 bytes, or the cipher fails.
    static std::optional<std::vector<uint8_t>> Encrypt(const std::vector<uint8_t>& data,
                                                       const std::vector<uint8_t>& iv, std::string_view keyText,
                                                       std::string* error = nullptr);
};
