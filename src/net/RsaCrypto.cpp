/*
 * Loads an RSA private key and decrypts Base64 text with it. LoadConfiguredKey reads the file and
 * passes its text to DecodePemPrivateKey, which strips it down to DER for DecodePrivateKeyInfo,
 * where the checks on the key are made. DecryptData then takes that key and works block by block.
 * Failures come back as an empty result with an optional reason, not as exceptions.
 */
#include "net/RsaCrypto.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "engine/storage/Base64.h"
#include "engine/storage/DataFolder.h"
#include "net/AppConfig.h"

namespace {

RsaCrypto::Key Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return nullptr;
}

// After a SEQUENCE header of long form (30 81 n or 30 82 n n), the bytes must
// start with the expected ones: the version 0 and, for the outer key, the
// rsaEncryption identifier. OpenSSL alone would also take other versions.
bool StartsAfterSequence(std::span<const uint8_t> der, std::span<const uint8_t> expected) {
    // The short length form is refused as well: it covers at most 127 bytes, too few for a
    // 1024-bit private key. The length value itself is not compared here; that is left to the
    // OpenSSL parse that follows.
    if (der.size() < 2 || der[0] != 0x30 || (der[1] != 0x81 && der[1] != 0x82)) return false;
    const size_t header = der[1] == 0x81 ? 3 : 4;
    // The size is tested first, so the comparison never reads past the end of a cut-off key.
    return der.size() >= header + expected.size() &&
           std::equal(expected.begin(), expected.end(), der.begin() + static_cast<long>(header));
}

constexpr uint8_t kInfoStart[] = {0x02, 0x01, 0x00, 0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48,
                                  0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};
constexpr uint8_t kVersionZero[] = {0x02, 0x01, 0x00};

// The lead byte tells how many bytes follow, and their low six bits are joined into the code
// point. Example: E2 82 AC has two extra bytes and gives 2, then 0x82, then 0x20AC, which is in
// range for three bytes.
bool ValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A stray continuation byte gives -1 and must be caught first, before it enters the
        // unsigned sum. The second test finds a sequence cut off by the end of the text.
        if (extra < 0 || i + extra >= s.size()) return false;
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (n & 0x3F);
        }
        // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is
        // refused as overlong; surrogates and values past 0x10FFFF are refused too.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

RsaCrypto::Key RsaCrypto::DecodePemPrivateKey(std::string_view text, std::string* why) {
    std::string base64;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // The label in the armour is not looked at; what the key is gets decided from its bytes.
        if (line.starts_with("-----")) continue;  // PEM armour
        // getline removes only the line feed, so files with CR LF endings still carry a CR here.
        for (char c : line)
            if (c != '\r' && c != ' ' && c != '\t') base64 += c;
    }
    auto der = eng::Base64::Decode(base64);
    if (!der) return Fail(why, "the key is not Base64");
    return DecodePrivateKeyInfo(*der, why);
}

RsaCrypto::Key RsaCrypto::DecodePrivateKeyInfo(std::span<const uint8_t> der, std::string* why) {
    if (!StartsAfterSequence(der, kInfoStart))
        return Fail(why, "the key is not a version 0 rsaEncryption PrivateKeyInfo");
    // d2i moves this pointer past what it has parsed, which is how the check further down notices
    // trailing bytes.
    const unsigned char* p = der.data();
    std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(
        d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, static_cast<long>(der.size())), &PKCS8_PRIV_KEY_INFO_free);
    if (!info) return Fail(why, "the key is not a PKCS#8 PrivateKeyInfo");
    if (p != der.data() + der.size()) return Fail(why, "bytes follow the key");
    const ASN1_OBJECT* algorithm = nullptr;
    const unsigned char* inner = nullptr;
    int innerLength = 0;
    const X509_ALGOR* identifier = nullptr;
    // The get0 calls lend pointers into info, so info must stay alive until the inner key has been
    // parsed.
    if (!PKCS8_pkey_get0(&algorithm, &inner, &innerLength, &identifier, info.get()))
        return Fail(why, "the key cannot be read");
    int parameterType = 0;
    X509_ALGOR_get0(nullptr, &parameterType, nullptr, identifier);
    if (OBJ_obj2nid(algorithm) != NID_rsaEncryption || parameterType != V_ASN1_NULL)
        return Fail(why, "the key is not an rsaEncryption key");
    if (!StartsAfterSequence(std::span(inner, static_cast<size_t>(innerLength)), kVersionZero))
        return Fail(why, "the RSA key is not version 0");
    const unsigned char* q = inner;
    // The deleter is given here because the header only forward-declares the key type; the last
    // holder of the shared pointer frees the key.
    Key key(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &q, innerLength), &EVP_PKEY_free);
    if (!key) return Fail(why, "the RSA key inside cannot be read");
    if (q != inner + innerLength) return Fail(why, "bytes follow the RSA key");
    // The size is in bytes, 128 for a 1024-bit modulus. DecryptData relies on it for its block
    // steps and its output buffer.
    if (EVP_PKEY_get_size(key.get()) != static_cast<int>(kBlockBytes)) return Fail(why, "the key is not 1024 bits");
    return key;
}

RsaCrypto::Key RsaCrypto::LoadConfiguredKey(std::string* why) {
    std::filesystem::path file = AppConfig::Get().RsaPrivateKeyFile;
    if (file.empty()) return Fail(why, "no RsaPrivateKeyFile is set");
    // Relative names are taken from the data folder, not from the working directory.
    if (file.is_relative()) file = eng::DataFolder::Path() / file;
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(why, "the key file cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return DecodePemPrivateKey(text.str(), why);
}

std::optional<std::string> RsaCrypto::DecryptData(std::string_view base64, std::string_view charset, const Key& key,
                                                  std::string* why) {
    auto fail = [why](const char* text) -> std::optional<std::string> {
        if (why) *why = text;
        return std::nullopt;
    };
    // Checked before the empty text, so a wrong charset fails even when there is nothing to
    // decrypt. Empty text, in turn, succeeds without a key.
    if (charset != "UTF-8" && charset != "utf-8") return fail("only UTF-8 is read");
    if (base64.empty()) return std::string();
    auto bytes = eng::Base64::Decode(base64);
    if (!bytes) return fail("not Base64");
    // 256 bytes are two blocks; 200 bytes are refused, so the loop below never reads a partial
    // block.
    if (bytes->size() % kBlockBytes != 0) return fail("not whole 128-byte blocks");
    if (!key) return fail("no private key");
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                   &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return fail("decryption cannot start");
    std::string plain;
    for (size_t at = 0; at < bytes->size(); at += kBlockBytes) {
        unsigned char out[kBlockBytes];
        // Goes in as the buffer's capacity and comes back as the plaintext length, at most 117
        // bytes with this padding. It must be set anew for each block, or a short result would
        // shrink the capacity given for the next.
        size_t outLength = sizeof out;
        if (EVP_PKEY_decrypt(ctx.get(), out, &outLength, bytes->data() + at, kBlockBytes) <= 0)
            return fail("a block does not decrypt");
        plain.append(reinterpret_cast<const char*>(out), outLength);
    }
    // Read once, joined: a character may be split across two blocks.
    if (!ValidUtf8(plain)) return fail("the text is not UTF-8");
    return plain;
}
