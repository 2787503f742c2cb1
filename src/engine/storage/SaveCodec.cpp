/*
 * Turns a map of saved values into flat bytes and back: an entry count, then for each entry its
 * key, a one-byte type tag and the value. Writer and Reader mirror each other, with numbers lowest
 * byte first and texts and lists led by a 32-bit count. The tag is the value's index in the
 * SaveValue variant, so both Value methods and the table of type names depend on the order of its
 * types. Decode gives back either the whole map or nothing.
 */
#include "engine/storage/SaveCodec.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace eng {

namespace {

class Writer {
public:
    void U8(uint8_t v) { out_.push_back(v); }
    // Shifts fix the byte order whatever the machine: 258 is written as 2, 1, 0, 0.
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int v) { U32(static_cast<uint32_t>(v)); }
    void I64(int64_t v) {
        // Shifted as unsigned, so the bits of a negative number go out as they are.
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    void F32(float v) {
        uint32_t bits;
        // Copies the bits instead of converting the number, so a fraction, an infinity or -0 comes
        // back exactly.
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    void Text(std::string_view s) {
        U32(static_cast<uint32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void Ints(const std::vector<int>& v) {
        U32(static_cast<uint32_t>(v.size()));
        for (int x : v) I32(x);
    }
    void Texts(const std::vector<std::string>& v) {
        U32(static_cast<uint32_t>(v.size()));
        for (const auto& s : v) Text(s);
    }

    void Value(const SaveValue& value) {
        // Moving or inserting a type within the variant would change what the tags in existing
        // data mean. A type added at the end keeps them, and needs a branch here, a case in
        // Reader::Value and a name in SaveValueTypeName.
        U8(static_cast<uint8_t>(value.index()));
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) I32(v);
                else if constexpr (std::is_same_v<T, float>) F32(v);
                else if constexpr (std::is_same_v<T, std::string>) Text(v);
                else if constexpr (std::is_same_v<T, DateTime>) {
                    I64(v.Ticks());
                    U8(static_cast<uint8_t>(v.Kind()));
                }
                else if constexpr (std::is_same_v<T, Color>) {
                    F32(v.r), F32(v.g), F32(v.b), F32(v.a);
                } else if constexpr (std::is_same_v<T, IntList>) Ints(v);
                else if constexpr (std::is_same_v<T, TextList>) Texts(v);
                else if constexpr (std::is_same_v<T, IntArrayList>) {
                    U32(static_cast<uint32_t>(v.size()));
                    for (const auto& a : v) Ints(a);
                } else if constexpr (std::is_same_v<T, TextArrayList>) {
                    U32(static_cast<uint32_t>(v.size()));
                    for (const auto& a : v) Texts(a);
                } else if constexpr (std::is_same_v<T, IntMap>) {
                    U32(static_cast<uint32_t>(v.size()));
                    for (const auto& [k, x] : v) I32(k), I32(x);
                } else static_assert(sizeof(T) == 0, "every value type needs an encoding");
            },
            value);
    }

    // Moves the buffer out, so this is the last call on a Writer.
    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    std::vector<uint8_t> out_;
};

// Reads with an error that sticks: after the first Fail, each read gives zero or empty and stays
// where it is, so a caller can make several reads and check ok() once. It only views the bytes,
// which must outlive it.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }
    void Fail(std::string why) {
        // The first reason is kept, as later ones may only follow from it.
        if (error_.empty()) error_ = std::move(why);
    }

    uint8_t U8() { return Need(1) ? bytes_[pos_++] : 0; }
    uint32_t U32() {
        if (!Need(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }
    int I32() { return static_cast<int>(U32()); }
    int64_t I64() {
        if (!Need(8)) return 0;
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(bytes_[pos_++]) << (8 * i);
        return static_cast<int64_t>(v);
    }
    float F32() {
        uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A count of items that each take at least minSize bytes; refused when the
    // rest of the payload could not hold them, so no huge allocation happens.
    uint32_t Count(size_t minSize) {
        uint32_t n = U32();
        // With 10 bytes left, Count(4) takes 2 items and refuses 3, which need 12. The product is
        // 64-bit, so a huge count cannot wrap round to a small one.
        if (ok() && static_cast<uint64_t>(n) * minSize > bytes_.size() - pos_) {
            Fail("count larger than the data");
            return 0;
        }
        return ok() ? n : 0;
    }
    std::string Text() {
        uint32_t n = Count(1);
        if (!ok()) return {};
        // Count(1) has made sure that n bytes remain, so this stays inside the data.
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    std::vector<int> Ints() {
        std::vector<int> v(Count(4));
        for (int& x : v) x = I32();
        return v;
    }
    std::vector<std::string> Texts() {
        // Even an empty text takes the 4 bytes of its own length.
        std::vector<std::string> v(Count(4));
        for (auto& s : v) s = Text();
        return v;
    }

    SaveValue Value() {
        // The case numbers are variant indexes and have to match what Writer::Value writes.
        uint8_t tag = U8();
        switch (tag) {
            case 0: return I32();
            case 1: return F32();
            case 2: return Text();
            case 3: {
                int64_t ticks = I64();
                uint8_t kind = U8();
                auto time = DateTime::TryFromTicks(ticks, static_cast<DateTimeKind>(kind));
                if (!time || kind > static_cast<uint8_t>(DateTimeKind::Local)) Fail("date-time out of range");
                // The default date only fills the return after a Fail; Decode drops the value.
                return time.value_or(DateTime());
            }
            case 4: {
                Color c;
                c.r = F32(), c.g = F32(), c.b = F32(), c.a = F32();
                return c;
            }
            case 5: return Ints();
            case 6: return Texts();
            case 7: {
                // Each inner list takes at least its own 4-byte count.
                IntArrayList v(Count(4));
                for (auto& a : v) a = Ints();
                return v;
            }
            case 8: {
                TextArrayList v(Count(4));
                for (auto& a : v) a = Texts();
                return v;
            }
            case 9: {
                IntMap m;
                // A pair is two 4-byte ints.
                uint32_t n = Count(8);
                for (uint32_t i = 0; i < n && ok(); ++i) {
                    int k = I32();
                    int x = I32();
                    // Writer takes its pairs from a map, so a repeated key can only come from
                    // damaged or foreign data.
                    if (!m.emplace(k, x).second) Fail("duplicate dictionary key");
                }
                return m;
            }
            default: Fail("unknown value type " + std::to_string(tag)); return 0;
        }
    }

private:
    bool Need(size_t n) {
        if (!ok()) return false;
        // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n might for a
        // large n.
        if (bytes_.size() - pos_ < n) {
            Fail("data ends early");
            return false;
        }
        return true;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

std::string_view SaveValueTypeName(const SaveValue& value) {
    static constexpr std::string_view names[] = {"int",          "float",           "text",
                                                 "date-time",    "colour",          "int list",
                                                 "text list",    "list of int arrays", "list of text arrays",
                                                 "dictionary"};
    // Stops the build when the variant gains a type without a name; it does not notice names in
    // the wrong order.
    static_assert(std::size(names) == std::variant_size_v<SaveValue>);
    return names[value.index()];
}

std::vector<uint8_t> SaveCodec::Encode(const SaveValues& values) {
    Writer w;
    w.U32(static_cast<uint32_t>(values.size()));
    for (const auto& [key, value] : values) {
        w.Text(key);
        w.Value(value);
    }
    return w.Take();
}

std::optional<SaveValues> SaveCodec::Decode(std::span<const uint8_t> bytes, std::string* error) {
    Reader r(bytes);
    SaveValues values;
    // Each entry needs at least a key length, a tag and a 4-byte value.
    uint32_t n = r.Count(9);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        std::string key = r.Text();
        SaveValue value = r.Value();
        // ok() is asked first, so an entry cut off halfway is not stored. A repeated key is an
        // error instead of being silently ignored by emplace.
        if (r.ok() && !values.emplace(std::move(key), std::move(value)).second) r.Fail("duplicate key");
    }
    // Leftover bytes mean that the count and the content disagree, so the data is refused even
    // though each entry was readable.
    if (r.ok() && !r.AtEnd()) r.Fail("bytes after the last entry");
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return values;
}

}  // namespace eng
