#pragma once
// The crypto of save files: a 256-bit key from a password by PBKDF2-HMAC-SHA256,
// and AES-256-GCM with the file header as authenticated data, so that a change
// to any byte of the file is detected.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace eng {

class SaveCipher {
public:
    static constexpr size_t kSaltSize = 16;
    static constexpr size_t kNonceSize = 12;
    static constexpr size_t kTagSize = 16;
    using Key = std::array<uint8_t, 32>;
    using Salt = std::array<uint8_t, kSaltSize>;
    using Nonce = std::array<uint8_t, kNonceSize>;

    static std::optional<Key> DeriveKey(std::string_view password, const Salt& salt, int iterations);
    // Fills the buffer from the system's secure random source.
    static bool Random(std::span<uint8_t> out);
    // Ciphertext followed by the tag.
    static std::optional<std::vector<uint8_t>> Seal(const Key& key, const Nonce& nonce,
                                                    std::span<const uint8_t> aad,
                                                    std::span<const uint8_t> plain);
    // Empty when the tag does not match: wrong key, or damaged bytes.
    static std::optional<std::vector<uint8_t>> Open(const Key& key, const Nonce& nonce,
                                                    std::span<const uint8_t> aad,
                                                    std::span<const uint8_t> sealed);
};

}  // namespace eng
