// Our framing: round trips of every value type, typed reads, and refusal of
// every truncation and of malformed frames.
#include <gtest/gtest.h>

#include "net/Frame.h"

namespace {

// One frame with seven value types, picked so that a careless decoder shows up: 200 does not fit a
// signed byte, 1 << 40 does not fit 32 bits, the text holds multi-byte characters and the byte
// block starts with a zero.
Frame Sample() {
    Frame f;
    f.kind = FrameKind::Response;
    f.code = 18;
    f.returnCode = -2;
    f.parameters = {{0, std::monostate{}}, {1, true},           {2, uint8_t{200}},        {3, int32_t{-5}},
                    {4, int64_t{1} << 40}, {8, std::string("版本1.0")}, {9, Bytes{0, 1, 2}}};
    return f;
}

TEST(Frame, RoundTripsEveryKindAndValue) {
    for (FrameKind kind : {FrameKind::Hello, FrameKind::Accepted, FrameKind::Refused, FrameKind::Request,
                           FrameKind::Response, FrameKind::Event}) {
        Frame f = Sample();
        f.kind = kind;
        // A return code travels with a Response alone. The request bytes spelled out in the next
        // test have no place for one, so any other kind could not bring -2 back.
        if (kind != FrameKind::Response) f.returnCode = 0;
        auto back = DecodeFrame(EncodeFrame(f));
        ASSERT_TRUE(back) << static_cast<int>(kind);
        EXPECT_EQ(back->kind, kind);
        EXPECT_EQ(back->code, 18);
        EXPECT_EQ(back->returnCode, f.returnCode);
        EXPECT_EQ(back->parameters, f.parameters);
    }
}

TEST(Frame, ExactBytesOfASmallRequest) {
    Frame f;
    f.kind = FrameKind::Request;
    f.code = 14;
    f.parameters = {{14, true}, {8, std::string("ab")}};
    // Read as kind 4, code 14, a two-byte count of 2, then the entries. Key 8 has tag 5, a
    // four-byte length of 2 with the high byte first, and the text; key 14 has tag 1 and the value
    // 1. Key 8 comes first although 14 was listed first.
    EXPECT_EQ(EncodeFrame(f), (Bytes{4, 14, 0, 2, 8, 5, 0, 0, 0, 2, 'a', 'b', 14, 1, 1}));
}

TEST(Frame, EveryTruncationIsRefused) {
    const Bytes full = EncodeFrame(Sample());
    // Starts at the empty input and stops one byte short of the whole frame, which is the one
    // length that must decode.
    for (size_t n = 0; n < full.size(); ++n) {
        std::string why;
        EXPECT_FALSE(DecodeFrame(std::span(full.data(), n), &why)) << n;
        EXPECT_FALSE(why.empty());
    }
}

TEST(Frame, MalformedFramesAreRefused) {
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"unknown kind", {9, 0, 0, 0}},
        {"unknown type tag", {4, 1, 0, 1, 8, 7}},
        {"bool other than 0 or 1", {4, 1, 0, 1, 8, 1, 2}},
        {"a key twice", {4, 1, 0, 2, 8, 0, 8, 0}},
        {"length beyond the frame", {4, 1, 0, 1, 8, 5, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"trailing byte", {4, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_FALSE(DecodeFrame(c.bytes)) << c.what;
    Bytes huge(kMaxFrameBytes + 1, 0);
    EXPECT_FALSE(DecodeFrame(huge));
    Frame tooBig;
    // The payload alone uses up the limit, so header, key, tag and length push the frame past it.
    // The encoder reports that with empty bytes instead of a cut frame.
    tooBig.parameters[8] = Bytes(kMaxFrameBytes, 0);
    EXPECT_TRUE(EncodeFrame(tooBig).empty());
}

TEST(Frame, ValuesOfAnotherTypeReadAsNone) {
    const ParameterTable t = {{8, int32_t{7}}, {9, std::string("7")}, {13, true}, {0, Bytes{1}}};
    EXPECT_FALSE(Params::Text(t, 8));
    EXPECT_EQ(Params::Int(t, 8), 7);
    EXPECT_FALSE(Params::Int(t, 9));
    EXPECT_EQ(Params::Text(t, 9), "7");
    // A bool is not widened to a number, and a number is not turned into text or back: each typed
    // read wants its own type.
    EXPECT_FALSE(Params::Int(t, 13));
    EXPECT_EQ(Params::Bool(t, 13), true);
    EXPECT_EQ(Params::Encoded(t, 8), nullptr);
    EXPECT_NE(Params::Encoded(t, 0), nullptr);
    EXPECT_FALSE(Params::AsAny(t, 5).has_value());
    EXPECT_EQ(std::any_cast<std::string>(Params::AsAny(t, 9)), "7");
}

}  // namespace
