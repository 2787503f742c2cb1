/*
 * Converts between the game's own types and Protocol Buffers bytes. Each Serialize fills a wire
 * message and hands it to Written; each Deserialize gets its message from Parsed and copies the
 * fields out, or passes on none. No state is kept between calls. Dates take an extra step, since
 * they travel as a count and a unit rather than as raw ticks.
 */
#include "net/Operation.h"

#include <limits>

#include "Payloads.pb.h"

namespace {

namespace wire = colakick::wire;

// The buffer gets its exact size before writing. A message with nothing set, such as an empty
// list, gives no bytes at all, and Parsed reads no bytes as none, so an empty list does not come
// back as an empty list.
Bytes Written(const google::protobuf::MessageLite& message) {
    Bytes out(message.ByteSizeLong());
    if (!out.empty()) message.SerializeToArray(out.data(), static_cast<int>(out.size()));
    return out;
}

template <class M>
std::optional<M> Parsed(std::span<const uint8_t> bytes) {
    // ParseFromArray takes an int length, so a larger size has to be turned away before the cast
    // below could change its value.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    M message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
    return message;
}

// Ticks of 100 ns per unit, by unit number.
constexpr int64_t kUnitTicks[] = {864'000'000'000, 36'000'000'000, 600'000'000, 10'000'000, 10'000, 1};
// Lies outside the indexes of kUnitTicks, so it cannot be mistaken for a real unit. It must be
// tested for before a unit is used as an index.
constexpr int kMinMaxUnit = 15;

}  // namespace

Bytes Operation::Serialize(const User& user) {
    wire::User m;
    // Only fields that hold a value are set, so after a round trip an absent name still differs
    // from an empty one.
    if (user.Username) m.set_username(*user.Username);
    if (user.Password) m.set_password(*user.Password);
    if (user.PhoneNum) m.set_phonenum(*user.PhoneNum);
    return Written(m);
}

Bytes Operation::Serialize(const std::string& text) {
    wire::Text m;
    m.set_value(text);
    return Written(m);
}

Bytes Operation::Serialize(const std::vector<int>& values) {
    wire::IntList m;
    for (int v : values) m.add_values(v);
    return Written(m);
}

Bytes Operation::Serialize(const std::vector<std::string>& texts) {
    wire::TextList m;
    for (const std::string& t : texts) m.add_values(t);
    return Written(m);
}

Bytes Operation::Serialize(const std::vector<ServerProperty>& list) {
    wire::ServerPropertyList m;
    // Only the number of elements travels: three properties become three empty entries, and
    // Deserialize builds three default ones from them.
    for (size_t i = 0; i < list.size(); ++i) m.add_values();
    return Written(m);
}

Bytes Operation::Serialize(const eng::DateTime& time) {
    wire::DateTime m;
    // Taking the mutable value marks the nested message as present. The epoch itself sets neither
    // count nor unit below, yet still gives bytes that Parsed accepts.
    wire::TimeCount* count = m.mutable_value();
    // The two extremes leave here as count -1 or 1 with the mark unit, before any tick arithmetic.
    if (time == eng::DateTime::MinValue() || time == eng::DateTime::MaxValue()) {
        count->set_count(time == eng::DateTime::MinValue() ? -1 : 1);
        count->set_unit(kMinMaxUnit);
        return Written(m);
    }
    // Negative for times before 1970; the remainder test below works for those too. Example:
    // 1970-01-02 12:00 is 1,296,000,000,000 ticks, which a day does not divide but an hour does,
    // so unit 1 and count 36 are sent.
    const int64_t ticks = time.Ticks() - eng::DateTime::UnixEpochTicks;
    int unit = 0;
    while (ticks % kUnitTicks[unit] != 0) ++unit;  // unit 5 divides everything
    if (ticks != 0) count->set_count(ticks / kUnitTicks[unit]);
    if (unit != 0) count->set_unit(unit);
    return Written(m);
}

Bytes Operation::Serialize(const CharacterInfo& c) {
    wire::PlayerRecord m;
    m.set_id(c.Id);
    if (!c.Name.empty()) m.set_name(c.Name);
    m.set_coins(c.Coins);
    m.set_hearts(c.Hearts);
    m.set_extra_hearts(c.ExtraHearts);
    m.set_growth(c.Growth);
    m.set_needed_growth(c.NeededGrowth);
    m.set_max_energy(c.MaxEnergy);
    m.set_mood(c.Mood);
    return Written(m);
}

template <>
std::optional<User> Operation::Deserialize<User>(std::span<const uint8_t> bytes) {
    auto m = Parsed<wire::User>(bytes);
    if (!m) return std::nullopt;
    User user;
    // Asks for presence rather than for an empty text, the counterpart of the checks in Serialize.
    if (m->has_username()) user.Username = m->username();
    if (m->has_password()) user.Password = m->password();
    if (m->has_phonenum()) user.PhoneNum = m->phonenum();
    return user;
}

template <>
std::optional<std::string> Operation::Deserialize<std::string>(std::span<const uint8_t> bytes) {
    auto m = Parsed<wire::Text>(bytes);
    if (!m) return std::nullopt;
    return m->value();
}

template <>
std::optional<std::vector<int>> Operation::Deserialize<std::vector<int>>(std::span<const uint8_t> bytes) {
    auto m = Parsed<wire::IntList>(bytes);
    if (!m) return std::nullopt;
    return std::vector<int>(m->values().begin(), m->values().end());
}

template <>
std::optional<std::vector<std::string>> Operation::Deserialize<std::vector<std::string>>(
    std::span<const uint8_t> bytes) {
    auto m = Parsed<wire::TextList>(bytes);
    if (!m) return std::nullopt;
    return std::vector<std::string>(m->values().begin(), m->values().end());
}

template <>
std::optional<std::vector<ServerProperty>> Operation::Deserialize<std::vector<ServerProperty>>(
    std::span<const uint8_t> bytes) {
    auto m = Parsed<wire::ServerPropertyList>(bytes);
    if (!m) return std::nullopt;
    return std::vector<ServerProperty>(static_cast<size_t>(m->values_size()));
}

template <>
std::optional<eng::DateTime> Operation::Deserialize<eng::DateTime>(std::span<const uint8_t> bytes) {
    auto m = Parsed<wire::DateTime>(bytes);
    if (!m) return std::nullopt;
    const int64_t count = m->value().count();
    const int unit = m->value().unit();
    // The mark is handled before the range check, which would refuse it. With this unit any count
    // other than -1 and 1 means nothing and reads as none.
    if (unit == kMinMaxUnit) {
        if (count == -1) return eng::DateTime::MinValue();
        if (count == 1) return eng::DateTime::MaxValue();
        return std::nullopt;
    }
    // Guards the index into kUnitTicks, as the unit comes straight from the received bytes.
    if (unit < 0 || unit > 5) return std::nullopt;
    int64_t ticks = 0;
    // The count is the sender's choice, so both steps may leave the 64-bit range: 20,000,000 days
    // would be about 1.7e19 ticks, while the limit is about 9.2e18. Such a date reads as none.
    if (__builtin_mul_overflow(count, kUnitTicks[unit], &ticks) ||
        __builtin_add_overflow(ticks, eng::DateTime::UnixEpochTicks, &ticks))
        return std::nullopt;
    return eng::DateTime::TryFromTicks(ticks);
}

template <>
std::optional<CharacterInfo> Operation::Deserialize<CharacterInfo>(std::span<const uint8_t> bytes) {
    auto m = Parsed<wire::PlayerRecord>(bytes);
    if (!m) return std::nullopt;
    CharacterInfo c;
    c.Id = m->id();
    c.Name = m->name();
    c.Coins = m->coins();
    c.Hearts = m->hearts();
    c.ExtraHearts = m->extra_hearts();
    c.Growth = m->growth();
    c.NeededGrowth = m->needed_growth();
    c.MaxEnergy = m->max_energy();
    c.Mood = m->mood();
    return c;
}
