/*
 * Wraps OpenSSL's EVP calls for key derivation, random bytes and AES-256-GCM. Seal and Open mirror
 * each other: choose the cipher, set the nonce length, give key and nonce, feed the header, then
 * the data. Seal appends the tag that Open splits off and checks. No state is kept between calls.
 */
#include "engine/storage/SaveCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace eng {

namespace {

// Lets Ctx free the context on every return path of Seal and Open.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// OpenSSL takes these lengths as int, so larger sizes are refused before the casts.
bool FitsInt(size_t n) { return n <= static_cast<size_t>(INT_MAX); }

}  // namespace

// The same password, salt and iteration count give the same key, so the salt and count used for
// sealing are needed again for opening.
std::optional<SaveCipher::Key> SaveCipher::DeriveKey(std::string_view password, const Salt& salt, int iterations) {
    Key key{};
    if (iterations < 1 || !FitsInt(password.size())) return std::nullopt;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(key.size()),
                          key.data()) != 1)
        return std::nullopt;
    return key;
}

bool SaveCipher::Random(std::span<uint8_t> out) {
    return FitsInt(out.size()) && RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

// The caller must pass a nonce not used before with this key, since GCM depends on it; nothing
// here checks.
std::optional<std::vector<uint8_t>> SaveCipher::Seal(const Key& key, const Nonce& nonce,
                                                     std::span<const uint8_t> aad,
                                                     std::span<const uint8_t> plain) {
    if (!FitsInt(aad.size()) || !FitsInt(plain.size())) return std::nullopt;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // GCM ciphertext is as long as the plain text: 100 bytes give 116, with the tag in the last
    // 16.
    std::vector<uint8_t> out(plain.size() + kTagSize);
    int len = 0;
    // The cipher is set without key or nonce at first, because the nonce length must be known
    // before the nonce is read. The update with a null output feeds aad, which is authenticated
    // but not encrypted.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &len, plain.data(), static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    int tail = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            out.data() + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> SaveCipher::Open(const Key& key, const Nonce& nonce,
                                                     std::span<const uint8_t> aad,
                                                     std::span<const uint8_t> sealed) {
    // A shorter input would make the subtraction below wrap; exactly 16 bytes is a sealed empty
    // text.
    if (sealed.size() < kTagSize || !FitsInt(aad.size()) || !FitsInt(sealed.size())) return std::nullopt;
    const size_t size = sealed.size() - kTagSize;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    std::vector<uint8_t> out(size);
    uint8_t tag[kTagSize];
    std::copy(sealed.begin() + static_cast<std::ptrdiff_t>(size), sealed.end(), tag);
    int len = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out.data(), &len, sealed.data(), static_cast<int>(size)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) != 1)
        return std::nullopt;
    int tail = 0;
    // The update above has already filled out, but only this call compares the tag, so out must
    // not be used before it succeeds.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1) return std::nullopt;
    return out;
}

}  // namespace eng
