// The support key and the decoding of enciphered support commands. The cipher
// texts were made for their key with OpenSSL outside the game.
#include <gtest/gtest.h>

#include <set>

#include "core/SupportKey.h"
#include "core/TextPieces.h"
#include "engine/platform/Random.h"

namespace {

// Checks the drawing of support keys, the decoding of enciphered commands and the two text
// helpers, ReadInt and Split. The decoding cases are a table of key, cipher text and expected
// result, run one by one through a parameterized test. Failure is told apart from an empty result
// throughout: nullopt means the input was refused, while an empty string or a 0 is a real answer.
TEST(SupportKeyTest, KeysAreFourCharactersOfTheAlphabetAndVary) {
    // A fixed seed makes the draws the same in every run, so the count of distinct keys below
    // cannot fail by chance.
    eng::Random::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string key = SupportKey::DrawKey();
        ASSERT_EQ(key.size(), 4u);
        for (char c : key)
            EXPECT_NE(SupportKey::KeyAlphabet.find(c), std::string_view::npos) << key;
        EXPECT_NE(key, SupportKey::Sentinel);
        seen.insert(key);
    }
    // Four characters out of 30 give 810000 possible keys, so 200 draws should hardly ever repeat;
    // the limit still leaves room for a few repeats.
    EXPECT_GT(seen.size(), 190u);
    EXPECT_EQ(SupportKey::KeyAlphabet.size(), 30u);
    // A set drops repeated characters, so a size of 30 again shows that no character occurs twice
    // in the alphabet.
    EXPECT_EQ(std::set<char>(SupportKey::KeyAlphabet.begin(), SupportKey::KeyAlphabet.end()).size(),
              30u);
}

// A plain value of nullopt expects the command to be refused; an empty string expects a valid
// command without text.
struct Vector {
    const char* key;
    const char* cipher;
    std::optional<std::string> plain;
};

class DecryptCommandTest : public ::testing::TestWithParam<Vector> {};

TEST_P(DecryptCommandTest, GivesThePlainTextOrNothing) {
    const Vector& v = GetParam();
    EXPECT_EQ(SupportKey::DecryptCommand(v.cipher, v.key), v.plain) << v.cipher;
}

// The refused rows each break one condition. Sixteen Base64 characters without padding carry 12
// bytes, which is one and a half blocks of 8. Five text bytes cannot form two-byte UTF-16 units.
// The last key has four characters, but one of them is not ASCII.
INSTANTIATE_TEST_SUITE_P(
    Vectors, DecryptCommandTest,
    ::testing::Values(Vector{"7G4P", "mi2RNW2KAxpQIHGfF4Ah+g==", "2|500"},
                      Vector{"X0R9", "KiekCZq7B5EPhkxKewLPIQ==", "2|500"},
                      Vector{"7G4P", "wOjPBDIkdkIjGe/4EDgI5ZqG5vdB4op8", "1|2000101|3"},
                      Vector{"7G4P", "C+q6hmzK/wCqhRxqntAVvA==", "金币|5"},
                      Vector{"7G4P", "WxaLlbUOrrYlCyTrEs1/lA==", "😀|1"},  // a surrogate pair
                      Vector{"7G4P", "MuVyWw8xEB4=", ""},                 // padding only
                      Vector{"X0R9",
                             "mi2RNW2KAxpQIHGfF4Ah+g==", std::nullopt},  // another key's text
                      Vector{"7G4P", "mi2RNW2KAxo=", std::nullopt},      // the padding is wrong
                      Vector{"7G4P", "x7quV8qfRSM=", std::nullopt},      // five text bytes
                      Vector{"7G4P", "mi2RNW2KAxpQIHGf", std::nullopt},  // not whole blocks
                      Vector{"7G4P", "", std::nullopt},                  // no block
                      Vector{"7G4P", "mi2RNW2KAxpQIHGfF4Ah+g=", std::nullopt},  // not Base64
                      Vector{"7G4", "mi2RNW2KAxpQIHGfF4Ah+g==", std::nullopt},  // a key of three
                      Vector{"7G4PX", "mi2RNW2KAxpQIHGfF4Ah+g==", std::nullopt},
                      Vector{"金G4P", "mi2RNW2KAxpQIHGfF4Ah+g==", std::nullopt}));

TEST(TextPiecesTest, NumbersAreWholeSignedIntsAndNothingElse) {
    // Both ends of the int range are read and one past the upper end is refused, not wrapped or
    // clamped. The lowest value is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"++1", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"１", std::nullopt},
        {" 1", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextPieces::ReadInt(text), expected) << "'" << text << "'";
}

TEST(TextPiecesTest, SplitKeepsOrDropsEmptyPieces) {
    using V = std::vector<std::string>;
    // Five separators make six pieces when empty ones are kept.
    EXPECT_EQ(TextPieces::Split("||2|40||", '|', true), (V{"", "", "2", "40", "", ""}));
    EXPECT_EQ(TextPieces::Split("||2|40||", '|', false), (V{"2", "40"}));
    // Empty text still counts as one empty piece when those are kept, and as no piece at all when
    // they are dropped.
    EXPECT_EQ(TextPieces::Split("", '|', true), (V{""}));
    EXPECT_EQ(TextPieces::Split("", '|', false), V{});
    EXPECT_EQ(TextPieces::Split("/Pass-", '-', true), (V{"/Pass", ""}));
}

}  // namespace
