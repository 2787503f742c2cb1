/*
 * Encrypts bytes with a key cut from a text. Encrypt first checks key, iv and data size, each with
 * its own reason text, and only then creates a cipher context, so OpenSSL sees just inputs of the
 * lengths it reads.
 */
#include "data/AesHelper.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace {

void SetError(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

// Byte length of the first n UTF-8 characters, or npos when the text is shorter.
size_t PrefixBytes(std::string_view text, size_t n) {
    // The lead byte gives each character's length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, otherwise four. So "aé" with n = 2 gives 1 + 2 = 3.
    size_t pos = 0;
    for (size_t chars = 0; chars < n; ++chars) {
        if (pos >= text.size()) return std::string_view::npos;
        const auto lead = static_cast<unsigned char>(text[pos]);
        pos += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return pos > text.size() ? std::string_view::npos : pos;
}

// Lets unique_ptr release the context on each return path, failures included.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

}  // namespace

std::string AesHelper::KeyText() { return COLAKICK_AES_KEY_TEXT; }

std::optional<std::vector<uint8_t>> AesHelper::Encrypt(const std::vector<uint8_t>& data,
                                                       const std::vector<uint8_t>& iv, std::string_view keyText,
                                                       std::string* error) {
    const size_t keyBytes = PrefixBytes(keyText, 32);
    if (keyBytes == std::string_view::npos) {
        SetError(error, "the key text needs 32 characters");
        return std::nullopt;
    }
    // AES-256 takes exactly 32 key bytes. One two-byte character among the 32 already makes 33, so
    // in effect they must be ASCII.
    if (keyBytes != 32) {
        SetError(error, "the first 32 characters of the key text must be 32 bytes");
        return std::nullopt;
    }
    if (iv.size() != 16) {
        SetError(error, "the iv must be 16 bytes");
        return std::nullopt;
    }
    // OpenSSL counts in int, and padding can add up to 16 bytes, so the total must still fit.
    if (data.size() > static_cast<size_t>(INT_MAX) - 16) {
        SetError(error, "data too large");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes: 20 bytes of data become 32, and 16 also become 32.
    std::vector<uint8_t> out(data.size() + 16);
    int len = 0, tail = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(keyText.data()), iv.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &len, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1) {
        SetError(error, "the cipher failed");
        return std::nullopt;
    }
    // For 20 bytes, len is 16 and tail 16, so the 36-byte buffer shrinks to 32.
    out.resize(static_cast<size_t>(len + tail));
    return out;
}
