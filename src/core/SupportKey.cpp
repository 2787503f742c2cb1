/*
 * Draws short random keys and turns an enciphered text back into UTF-8. Decoding is a chain of
 * steps, key bytes, Base64, DES-CBC with its padding, then UTF-16, and each step returns an empty
 * optional on bad input, which ends the chain at once. No step throws on malformed text by design
 * of these helpers; the caller sees one plain "none" and cannot tell which step refused.
 */
#include "core/SupportKey.h"

#include <openssl/des.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/storage/Base64.h"

namespace {

// The DES block size in bytes, which is also the length of the key and of the IV.
constexpr size_t kBlock = 8;

// The key's four characters as UTF-16 big-endian: the DES key and the IV.
std::optional<std::array<uint8_t, kBlock>> KeyBytes(std::string_view key) {
    if (key.size() != SupportKey::KeyLength) return std::nullopt;
    // Four characters at two bytes each fill the block exactly, so a change of KeyLength would
    // break the indexing below. The key "K7Q2" gives 00 4B 00 37 00 51 00 32.
    std::array<uint8_t, kBlock> bytes{};
    for (size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c >= 0x80) return std::nullopt;  // keys are drawn from ASCII letters and digits
        bytes[2 * i] = 0;
        bytes[2 * i + 1] = c;
    }
    return bytes;
}

// The lead byte carries the length and the top bits, each later byte six more bits. U+4E2D takes
// the three-byte branch and becomes E4 B8 AD.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 little-endian to UTF-8; none for an odd byte count or a lone surrogate.
std::optional<std::string> Utf16LeToUtf8(const std::vector<uint8_t>& bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t unit = bytes[i] | (bytes[i + 1] << 8);
        // A low surrogate is valid only after a high one, and the branch below consumes it there,
        // so meeting one here means it stands alone.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 3 >= bytes.size()) return std::nullopt;
            const uint32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

// Single DES is only available through OpenSSL's deprecated low-level calls (or
// its legacy provider); the format of the support commands needs it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::optional<std::vector<uint8_t>> DesCbcDecrypt(const std::vector<uint8_t>& cipher,
                                                  const std::array<uint8_t, kBlock>& keyAndIv) {
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    DES_cblock key;
    DES_cblock iv;
    // Key and IV hold the same bytes but need separate arrays, since DES_ncbc_encrypt overwrites
    // the IV it is given.
    for (size_t i = 0; i < kBlock; ++i) key[i] = iv[i] = keyAndIv[i];
    DES_key_schedule schedule;
    DES_set_key_unchecked(&key, &schedule);  // the key bytes carry no parity
    std::vector<uint8_t> plain(cipher.size());
    DES_ncbc_encrypt(cipher.data(), plain.data(), static_cast<long>(cipher.size()), &schedule, &iv,
                     DES_DECRYPT);
    // PKCS #7: 1 to 8 bytes, each holding the count.
    const uint8_t pad = plain.back();
    // Checked before the loop, because a count above the block size could exceed the buffer and
    // make the start index wrap. Sixteen bytes ending in six 06 bytes leave ten, or five UTF-16
    // units.
    if (pad < 1 || pad > kBlock) return std::nullopt;
    for (size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (plain[i] != pad) return std::nullopt;
    plain.resize(plain.size() - pad);
    return plain;
}
#pragma GCC diagnostic pop

}  // namespace

std::string SupportKey::DrawKey() {
    std::string key;
    // The upper bound is the alphabet's size, so Range must exclude it for the index to stay
    // inside.
    for (int i = 0; i < KeyLength; ++i)
        key += KeyAlphabet[eng::Random::Range(0, static_cast<int>(KeyAlphabet.size()))];
    return key;
}

std::optional<std::string> SupportKey::DecryptCommand(std::string_view text, std::string_view key) {
    const auto keyBytes = KeyBytes(key);
    if (!keyBytes) return std::nullopt;
    const auto cipher = eng::Base64::Decode(text);
    if (!cipher) return std::nullopt;
    const auto plain = DesCbcDecrypt(*cipher, *keyBytes);
    if (!plain) return std::nullopt;
    return Utf16LeToUtf8(*plain);
}
