/*
 * Round-trips short texts of each length modulo three through Base64 and checks that malformed
 * text is refused.
 */
#include "engine/storage/Base64.h"

#include <gtest/gtest.h>

using eng::Base64;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // One leftover byte is padded with two =, two leftover bytes with one. The last case takes
    // bytes above 0x7f.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), coded);
        auto back = Base64::Decode(coded);
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    for (const char* bad : {"Zg=", "Z===", "Zm9v\n", "Zm=v", "a!==", "===="}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}
