/*
 * Pins down the compression, encryption and item pack helpers by their results. Compressed data
 * must unpack to what went in, encrypted output is judged by its length and by comparing two runs,
 * and input that doesn't fit must come back empty. Callers may pass a string that receives the
 * reason.
 */
#include <gtest/gtest.h>

#include "data/AesHelper.h"
#include "data/GZipHelper.h"
#include "data/ItemPack.h"

#include <nlohmann/json.hpp>

namespace {

TEST(GZipHelper, TextRoundTripsIncludingChinese) {
    EXPECT_EQ(GZipHelper::CompressText(""), "");
    EXPECT_EQ(GZipHelper::DecompressText(""), "");
    for (std::string text : {std::string("a"), std::string("可乐可乐可乐 cola!"), std::string(5000, 'x')}) {
        std::string packed = GZipHelper::CompressText(text);
        EXPECT_NE(packed, text);
        EXPECT_EQ(GZipHelper::DecompressText(packed), text);
    }
}

TEST(GZipHelper, BytesAreOneGzipStream) {
    std::vector<uint8_t> bytes(3000);
    // The multiplier is odd, so the low byte runs through all 256 values before the pattern
    // repeats.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    auto packed = GZipHelper::Compress(bytes);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(GZipHelper::Decompress(packed), bytes);
}

TEST(GZipHelper, BadInputGetsAReasonNotGarbage) {
    std::string why;
    EXPECT_FALSE(GZipHelper::DecompressText("not base64!", &why));
    EXPECT_EQ(why, "not Base64 text");
    auto packed = GZipHelper::Compress({1, 2, 3, 4, 5});
    // A gzip stream ends with eight bytes of checksum and length, so this cut leaves the packed
    // data whole and only the trailer incomplete. It must still be refused.
    packed.resize(packed.size() - 3);
    EXPECT_FALSE(GZipHelper::Decompress(packed, &why));
    EXPECT_FALSE(GZipHelper::Decompress({0x1f, 0x8b, 0, 0}, &why));
}

TEST(GZipHelper, AFewBytesThatUnpackPastTheCapAreRefused) {
    // One megabyte of zeros packs to about a kilobyte; the members follow one another.
    const auto member = GZipHelper::Compress(std::vector<uint8_t>(1u << 20));
    std::vector<uint8_t> bomb;
    // The `<=` adds one member more than the cap holds, so the total passes the cap by one
    // megabyte.
    for (size_t i = 0; i <= GZipHelper::kMaxUnpackedBytes >> 20; ++i)
        bomb.insert(bomb.end(), member.begin(), member.end());
    std::string why;
    EXPECT_FALSE(GZipHelper::Decompress(bomb, &why));
    EXPECT_EQ(why, "unpacks to more than " + std::to_string(GZipHelper::kMaxUnpackedBytes) + " bytes");
    // All members are the same bytes, so this cuts exactly at a member boundary and leaves output
    // equal to the cap.
    bomb.resize(member.size() * (GZipHelper::kMaxUnpackedBytes >> 20));
    EXPECT_EQ(GZipHelper::Decompress(bomb)->size(), GZipHelper::kMaxUnpackedBytes) << "up to the cap is fine";
}

TEST(AesHelper, EncryptsWithCbcAndPkcs7) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::vector<uint8_t> iv(16, 0);
    auto empty = AesHelper::Encrypt({}, iv, key);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 16u);  // one block of padding
    // PKCS7 adds a whole block when the input already ends on one, so 16 bytes become 32.
    auto a = AesHelper::Encrypt(std::vector<uint8_t>(16, 'a'), iv, key);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->size(), 32u);
    // Only the first 32 characters make the key.
    EXPECT_EQ(AesHelper::Encrypt(std::vector<uint8_t>(16, 'a'), iv, key + "extra"), a);
    EXPECT_EQ(AesHelper::KeyText().size(), 32u);
}

TEST(AesHelper, RefusesAShortKeyTextOrIv) {
    std::string why;
    EXPECT_FALSE(AesHelper::Encrypt({1}, std::vector<uint8_t>(16), "short", &why));
    EXPECT_EQ(why, "the key text needs 32 characters");
    EXPECT_FALSE(AesHelper::Encrypt({1}, std::vector<uint8_t>(8), AesHelper::KeyText(), &why));
    // This key text has 32 characters but 34 UTF-8 bytes, so neither count alone would refuse it.
    EXPECT_FALSE(AesHelper::Encrypt({1}, std::vector<uint8_t>(16), std::string(31, 'a') + "乙", &why));
}

TEST(ItemPack, ReadsTheAssetAndRefusesOtherShapes) {
    auto pack = ItemPack::FromJson(nlohmann::json::parse(
        R"({"PackName":"StartGift","Infos":[{"ItemIndex":3000001,"ItemCount":5,"ItemName":"糖"}]})"));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->PackName, "StartGift");
    ASSERT_EQ(pack->Infos.size(), 1u);
    EXPECT_EQ(pack->Infos[0].ItemIndex, 3000001);
    EXPECT_EQ(pack->Infos[0].ItemCount, 5);
    std::string why;
    EXPECT_FALSE(ItemPack::FromJson(nlohmann::json::parse(R"({"Infos":[{"ItemIndex":"x"}]})"), &why));
    EXPECT_FALSE(why.empty());
    // 1e20 doesn't fit even a 64-bit integer, so the count has to be refused rather than
    // converted.
    EXPECT_FALSE(ItemPack::FromJson(nlohmann::json::parse(R"({"Infos":[{"ItemIndex":1,"ItemCount":1e20}]})")));
}

}  // namespace
