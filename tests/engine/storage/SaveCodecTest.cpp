/*
 * Hands SaveCodec::Decode small hand-built payloads, broken in one way or another, and checks that
 * it refuses them with an error text. Le32, Cat and Entry put the bytes together, so a case shows
 * little more than the part that is wrong. One sound payload at the end shows that the refusals do
 * not come from the layout itself.
 */
#include "engine/storage/SaveCodec.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Low byte first: 1000 becomes e8 03 00 00.
std::vector<uint8_t> Le32(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One entry with key "k" of the given type tag and value bytes.
std::vector<uint8_t> Entry(uint8_t tag, std::vector<uint8_t> value) {
    // Entry count 1, key length 1, the key, the tag, then the value; Entry(0, Le32(7)) is 14
    // bytes.
    return Cat({Le32(1), Le32(1), {'k', tag}, value});
}

TEST(SaveCodec, RefusesPayloadsThatDoNotFitTheirLengths) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"huge entry count", Le32(0xffffffff)},
        {"key longer than the data", Cat({Le32(1), Le32(1000), {'k'}})},
        {"unknown type tag", Entry(200, Le32(0))},
        {"int cut short", Entry(0, {1, 2})},
        {"list count beyond the data", Entry(5, Le32(0x40000000))},
        {"text count beyond the data", Entry(6, Le32(3))},
        {"date-time out of range", Entry(3, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 0})},
        {"unknown date-time kind", Entry(3, {0, 0, 0, 0, 0, 0, 0, 0, 9})},
        {"duplicate dictionary key", Entry(9, Cat({Le32(2), Le32(1), Le32(5), Le32(1), Le32(6)}))},
        {"trailing bytes", Cat({Entry(0, Le32(7)), {0}})},
        {"duplicate key", Cat({Le32(2), Le32(1), {'k', 0}, Le32(1), Le32(1), {'k', 0}, Le32(2)})},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveCodec::Decode(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    EXPECT_EQ(SaveCodec::Decode(Entry(0, Le32(7)))->at("k"), SaveValue(7));
}

}  // namespace
