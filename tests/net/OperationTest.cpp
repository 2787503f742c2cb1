// Server payloads: the protocol's wire examples byte for byte, date-times in
// every unit, and what empty or broken payloads read as.
#include <gtest/gtest.h>

#include "net/Operation.h"

namespace {

using eng::DateTime;

// One row of the wire table: bytes made by Serialize beside the bytes written out by hand.
struct WireCase {
    const char* what;
    Bytes encoded;
    Bytes expected;
};

TEST(Operation, WireExamples) {
    User nameOnly;
    nameOnly.Username = "ab";
    User loginByPhone;
    loginByPhone.PhoneNum = "1";
    loginByPhone.Password = "p";
    // Date-times are a zigzag number in field 1 and a unit in field 2, wrapped in an outer field
    // 1. 9E B4 02 is 39454, which halves to 19727 days since 1970; the day unit is 0 and left out.
    // 12:30 that day needs minutes, unit 2: 19727 * 1440 + 750 = 28407630. The epoch has both at
    // zero, so only the empty wrapper remains. Minimum and maximum use unit 15 with -1 and 1.
    const WireCase cases[] = {
        {"single text", Operation::Serialize(std::string("abc")), {0x0A, 0x03, 0x61, 0x62, 0x63}},
        {"int list, unpacked", Operation::Serialize(std::vector<int>{2024, 1, 5}),
         {0x08, 0xE8, 0x0F, 0x08, 0x01, 0x08, 0x05}},
        {"text list", Operation::Serialize(std::vector<std::string>{"a", ""}), {0x0A, 0x01, 0x61, 0x0A, 0x00}},
        {"server list", Operation::Serialize(std::vector<ServerProperty>(2)), {0x0A, 0x00, 0x0A, 0x00}},
        {"user with a name", Operation::Serialize(nameOnly), {0x12, 0x02, 0x61, 0x62}},
        {"user by phone: fields 3 and 6 in order", Operation::Serialize(loginByPhone),
         {0x1A, 0x01, 0x70, 0x32, 0x01, 0x31}},
        {"empty user", Operation::Serialize(User{}), {}},
        {"a day", Operation::Serialize(DateTime(2024, 1, 5)), {0x0A, 0x04, 0x08, 0x9E, 0xB4, 0x02}},
        {"minutes", Operation::Serialize(DateTime(2024, 1, 5, 12, 30)),
         {0x0A, 0x07, 0x08, 0x9C, 0xDD, 0x8B, 0x1B, 0x10, 0x02}},
        {"the epoch", Operation::Serialize(DateTime(1970, 1, 1)), {0x0A, 0x00}},
        {"minimum", Operation::Serialize(DateTime::MinValue()), {0x0A, 0x04, 0x08, 0x01, 0x10, 0x0F}},
        {"maximum", Operation::Serialize(DateTime::MaxValue()), {0x0A, 0x04, 0x08, 0x02, 0x10, 0x0F}},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.encoded, c.expected);
    }
}

TEST(Operation, DateTimesRoundTripInEveryUnit) {
    // Each value needs a finer unit than a coarser one could hold exactly, down to single ticks.
    // The neighbours of the minimum and maximum must travel as ordinary numbers and not turn into
    // the two special marks.
    const DateTime cases[] = {
        DateTime(2024, 1, 5),                     // days
        DateTime(2024, 1, 5, 13),                 // hours
        DateTime(2024, 1, 5, 13, 7),              // minutes
        DateTime(1969, 12, 31, 23, 59, 58),       // seconds, before 1970
        DateTime(2024, 1, 5, 13, 7, 9, 250),      // milliseconds
        DateTime(2024, 1, 5).AddTicks(3),         // ticks
        DateTime::MinValue().AddTicks(1),         // the earliest ordinary value
        DateTime::MaxValue().AddTicks(-1),
        DateTime::MinValue(),
        DateTime::MaxValue(),
    };
    for (const DateTime& t : cases) {
        SCOPED_TRACE(t.Ticks());
        auto back = Operation::Deserialize<DateTime>(Operation::Serialize(t));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Ticks(), t.Ticks());
    }
}

TEST(Operation, EmptyOrBrokenPayloadsReadAsNone) {
    const Bytes empty;
    // Announces five bytes of text but brings only one, so both the single text and the list have
    // to refuse it.
    const Bytes cutShort = {0x0A, 0x05, 0x61};
    // A well-formed message with the value 1, refused for its unit 7 alone.
    const Bytes badUnit = {0x0A, 0x04, 0x08, 0x02, 0x10, 0x07};
    const Bytes pastTheEnd = {0x0A, 0x06, 0x08, 0xFE, 0xFF, 0xFF, 0x0F, 0x00};  // far beyond year 9999 in days
    EXPECT_FALSE(Operation::Deserialize<std::string>(empty));
    // A user without any field set also serializes to no bytes, so it reads back as none and not
    // as an empty user.
    EXPECT_FALSE(Operation::Deserialize<User>(empty));
    EXPECT_FALSE(Operation::Deserialize<DateTime>(empty));
    EXPECT_FALSE(Operation::Deserialize<std::string>(cutShort));
    EXPECT_FALSE(Operation::Deserialize<std::vector<std::string>>(cutShort));
    EXPECT_FALSE(Operation::Deserialize<DateTime>(badUnit));
    EXPECT_FALSE(Operation::Deserialize<DateTime>(pastTheEnd));
    // The cast picks the pointer overload, which takes a null pointer as a missing payload.
    EXPECT_FALSE(Operation::Deserialize<CharacterInfo>(static_cast<const Bytes*>(nullptr)));
}

TEST(Operation, UserSkipsUnknownFieldsAndPlayerRecordRoundTrips) {
    const Bytes withExtra = {0x0A, 0x01, 0x78, 0x12, 0x01, 0x61, 0x28, 0x05};  // fields 1 and 5 unknown
    auto user = Operation::Deserialize<User>(withExtra);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Username, "a");
    // A field that was not sent stays unset, which differs from an empty text.
    EXPECT_FALSE(user->Password);

    CharacterInfo c;
    c.Id = 3, c.Name = "可乐", c.Coins = 120, c.Hearts = 2, c.ExtraHearts = 1;
    c.Growth = 40, c.NeededGrowth = 2000, c.MaxEnergy = 9, c.Mood = 2;
    auto back = Operation::Deserialize<CharacterInfo>(Operation::Serialize(c));
    ASSERT_TRUE(back);
    // The ties compare nine fields in one go. A field added to the record is covered only once it
    // stands in both lists, in the same place.
    EXPECT_EQ(std::tie(back->Id, back->Name, back->Coins, back->Hearts, back->ExtraHearts, back->Growth,
                       back->NeededGrowth, back->MaxEnergy, back->Mood),
              std::tie(c.Id, c.Name, c.Coins, c.Hearts, c.ExtraHearts, c.Growth, c.NeededGrowth, c.MaxEnergy,
                       c.Mood));
}

}  // namespace
