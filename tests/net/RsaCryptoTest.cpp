// The key exchange's decryption on keys the test makes, and strict key parsing.
#include <fstream>

#include <gtest/gtest.h>
#include <openssl/ec.h>

#include "net/RsaCrypto.h"
#include "support/RsaKeys.h"

namespace {

using testing_support::RsaKeys;

const RsaKeys& Keys() {
    static RsaKeys keys;
    return keys;
}

TEST(RsaCrypto, DecryptsOneAndTwoBlocksAndACharacterSplitAcrossThem) {
    std::string why;
    RsaCrypto::Key key = RsaCrypto::DecodePemPrivateKey(Keys().PrivateText(), &why);
    ASSERT_TRUE(key) << why;
    const std::string cola = "可乐";  // six bytes; split after the fourth
    const struct {
        std::vector<std::string> blocks;
        std::string expected;
    } cases[] = {
        {{"0123456789abcdef"}, "0123456789abcdef"},
        {{"first half ", "second half"}, "first half second half"},
        {{"x" + cola.substr(0, 4), cola.substr(4) + "y"}, "x" + cola + "y"},
        {{std::string(117, 'k')}, std::string(117, 'k')},
    };
    for (const auto& c : cases) {
        auto text = RsaCrypto::DecryptData(Keys().Encrypt(c.blocks), "UTF-8", key, &why);
        ASSERT_TRUE(text) << why;
        EXPECT_EQ(*text, c.expected);
    }
    EXPECT_EQ(RsaCrypto::DecryptData("", "UTF-8", key), "");
}

TEST(RsaCrypto, RefusesWhatIsNotWholeBlocksOfUtf8UnderTheKey) {
    RsaCrypto::Key key = RsaCrypto::DecodePemPrivateKey(Keys().PrivateText());
    ASSERT_TRUE(key);
    std::vector<uint8_t> oneAndABit(128 + 44, 1);
    const std::string splitOnly = Keys().Encrypt({std::string("x") + "\xE5\x8F"});
    const struct {
        const char* what;
        std::string input;
        RsaCrypto::Key key;
    } cases[] = {
        {"not whole blocks", eng::Base64::Encode(oneAndABit), key},
        {"not Base64", "!!!!", key},
        {"a block under another key", RsaKeys().Encrypt({"secret"}), key},
        {"half a character at the end", splitOnly, key},
        {"no key", Keys().Encrypt({"secret"}), nullptr},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(RsaCrypto::DecryptData(c.input, "UTF-8", c.key, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    EXPECT_FALSE(RsaCrypto::DecryptData(Keys().Encrypt({"a"}), "GBK", key));
}

TEST(RsaCrypto, KeyParsingIsStrict) {
    std::vector<uint8_t> der = Keys().PrivateDer();
    std::vector<uint8_t> trailing = der;
    trailing.push_back(0);
    std::vector<uint8_t> wrongTag = der;
    wrongTag[0] = 0x31;
    std::vector<uint8_t> version1 = der;
    version1[6] = 0x01;  // 30 82 n n 02 01 [version]

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ec(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::vector<uint8_t> ecDer = RsaKeys::Pkcs8Der(ec.get());
    const RsaKeys big(2048);

    EXPECT_TRUE(RsaCrypto::DecodePrivateKeyInfo(der));
    EXPECT_TRUE(RsaCrypto::DecodePemPrivateKey("-----BEGIN PRIVATE KEY-----\n" + Keys().PrivateText() +
                                               "-----END PRIVATE KEY-----\n"));
    const struct {
        const char* what;
        std::vector<uint8_t> der;
    } refused[] = {
        {"a trailing byte", trailing},
        {"another outer tag", wrongTag},
        {"another version", version1},
        {"cut short", std::vector<uint8_t>(der.begin(), der.end() - 1)},
        {"not an RSA key", ecDer},
        {"not 1024 bits", big.PrivateDer()},
        {"empty", {}},
    };
    for (const auto& c : refused) {
        std::string why;
        EXPECT_FALSE(RsaCrypto::DecodePrivateKeyInfo(c.der, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    EXPECT_FALSE(RsaCrypto::DecodePemPrivateKey("not a key"));
}

}  // namespace
