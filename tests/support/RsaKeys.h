#pragma once
// RSA key pairs made by the test itself, in the forms the game and the test
// server read: the private key as Base64 PKCS#8 in CR LF lines of 64, the public
// key as PEM. Encrypt makes what the server sends: PKCS#1 v1.5 blocks, in Base64.
#include <memory>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "engine/storage/Base64.h"

namespace testing_support {

class RsaKeys {
public:
    explicit RsaKeys(unsigned bits = 1024) : key_(EVP_RSA_gen(bits), &EVP_PKEY_free) {}

    static std::vector<uint8_t> Pkcs8Der(EVP_PKEY* key) {
        std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(EVP_PKEY2PKCS8(key),
                                                                                      &PKCS8_PRIV_KEY_INFO_free);
        unsigned char* der = nullptr;
        const int length = i2d_PKCS8_PRIV_KEY_INFO(info.get(), &der);
        std::vector<uint8_t> out(der, der + length);
        OPENSSL_free(der);
        return out;
    }
    std::vector<uint8_t> PrivateDer() const { return Pkcs8Der(key_.get()); }
    // Base64 in lines of 64 joined by CR LF.
    static std::string Lines(const std::vector<uint8_t>& der) {
        const std::string b64 = eng::Base64::Encode(der);
        std::string out;
        for (size_t i = 0; i < b64.size(); i += 64) out += b64.substr(i, 64) + "\r\n";
        return out;
    }
    std::string PrivateText() const { return Lines(PrivateDer()); }
    std::string PublicPem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), key_.get());
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio.get(), &data);
        return std::string(data, length);
    }
    // Each piece becomes one 128-byte block (at most 117 bytes each).
    std::string Encrypt(const std::vector<std::string>& pieces) const {
        std::vector<uint8_t> all;
        for (const std::string& piece : pieces) {
            std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key_.get(), nullptr),
                                                                           &EVP_PKEY_CTX_free);
            EVP_PKEY_encrypt_init(ctx.get());
            EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING);
            size_t length = 0;
            EVP_PKEY_encrypt(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(piece.data()),
                             piece.size());
            std::vector<uint8_t> block(length);
            EVP_PKEY_encrypt(ctx.get(), block.data(), &length, reinterpret_cast<const unsigned char*>(piece.data()),
                             piece.size());
            block.resize(length);
            all.insert(all.end(), block.begin(), block.end());
        }
        return eng::Base64::Encode(all);
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

}  // namespace testing_support
