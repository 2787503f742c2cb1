#pragma once
// Enciphers a support command for a key, as support's own tool does outside the
// game: the text as UTF-16LE, DES-CBC with PKCS #7 padding under the key's four
// characters as UTF-16BE (also the IV), in Base64. Plain texts of ASCII only.
#include <openssl/des.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Base64.h"

inline std::string EncipherSupportCommand(std::string plain, std::string_view key) {
    DES_cblock desKey{};
    for (size_t i = 0; i < 4 && i < key.size(); ++i) desKey[2 * i + 1] = static_cast<unsigned char>(key[i]);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    DES_key_schedule schedule;
    DES_set_key_unchecked(&desKey, &schedule);
    for (;;) {
        std::vector<uint8_t> bytes;
        for (char c : plain) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
        const uint8_t pad = static_cast<uint8_t>(8 - bytes.size() % 8);
        bytes.insert(bytes.end(), pad, pad);
        std::vector<uint8_t> cipher(bytes.size());
        DES_cblock iv;
        for (int i = 0; i < 8; ++i) iv[i] = desKey[i];
        DES_ncbc_encrypt(bytes.data(), cipher.data(), static_cast<long>(bytes.size()), &schedule, &iv, DES_ENCRYPT);
        std::string text = eng::Base64::Encode(cipher);
        // A text that starts with "/" would be a typed command. The first block comes
        // from the first four characters alone, so a leading zero on the number (which
        // reads the same) is what changes it.
        if (text[0] != '/') return text;
        plain.insert(plain.begin(), '0');
    }
#pragma GCC diagnostic pop
}
