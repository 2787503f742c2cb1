#pragma once
// Decrypts what the server encrypts under our public key: the AES key and IV of
// the key exchange. The private key is a 1024-bit RSA key as PKCS#8 PrivateKeyInfo
// in DER, written as Base64 (line breaks and PEM armour lines allowed), read from
// the file that AppConfig names; no key lives in the code. Parsing is strict: a key
// of another algorithm, another size, or with any byte to spare is no key.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

class RsaCrypto {
public:
    static constexpr size_t kBlockBytes = 128;
    using Key = std::shared_ptr<EVP_PKEY>;

    // None (why says why) for text that is not Base64 of a key as above.
    static Key DecodePemPrivateKey(std::string_view text, std::string* why = nullptr);
    static Key DecodePrivateKeyInfo(std::span<const uint8_t> der, std::string* why = nullptr);
    // The key from AppConfig's RsaPrivateKeyFile; none, with why, when there is none.
    static Key LoadConfiguredKey(std::string* why = nullptr);

    // Base64 of whole 128-byte blocks, each RSA with PKCS#1 v1.5 padding; the joined
    // plaintext read once in the charset (only "UTF-8"). Empty text gives an empty
    // text; a length that is not a multiple of 128, a block that does not decrypt,
    // bad Base64 or bad UTF-8 give none.
    static std::optional<std::string> DecryptData(std::string_view base64, std::string_view charset, const Key& key,
                                                  std::string* why = nullptr);
};
