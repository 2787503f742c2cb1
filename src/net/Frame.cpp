/*
 * Turns a Frame into packet bytes and back. EncodeFrame appends big-endian fields to a buffer, and
 * DecodeFrame walks the input through a bounds-checked Reader, giving up at the first fault. The
 * two must stay mirror images: field order, widths and type tags are spelled out separately in
 * each.
 */
#include "net/Frame.h"

namespace {

// Writes the low bytes of value, highest first: 0x0102 with 2 bytes gives 01 02. Higher bits are
// dropped without notice.
void PutBig(Bytes& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutLengthAndBytes(Bytes& out, const uint8_t* data, size_t size) {
    PutBig(out, size, 4);
    out.insert(out.end(), data, data + size);
}

// A cursor over borrowed bytes, which must outlive it. pos_ stays within the span, so left()
// cannot wrap below zero, and a failed read leaves the cursor and the output as they were.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    size_t left() const { return bytes_.size() - pos_; }
    bool Big(int bytes, uint64_t& value) {
        if (left() < static_cast<size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) value = (value << 8) | bytes_[pos_++];
        return true;
    }
    bool Take(size_t count, const uint8_t*& data) {
        if (left() < count) return false;
        data = bytes_.data() + pos_;
        pos_ += count;
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

std::optional<Frame> Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return std::nullopt;
}

}  // namespace

// A request with code 5 and key 1 set to true becomes 04 05 00 01 01 01 01: kind, code, count,
// key, tag, value. An empty result cannot be mistaken for a frame, since the shortest one has 4
// bytes.
Bytes EncodeFrame(const Frame& frame) {
    Bytes out;
    out.push_back(static_cast<uint8_t>(frame.kind));
    out.push_back(frame.code);
    if (frame.kind == FrameKind::Response) PutBig(out, static_cast<uint16_t>(frame.returnCode), 2);
    if (frame.parameters.size() > 0xFFFF) return {};
    PutBig(out, frame.parameters.size(), 2);
    for (const auto& [key, value] : frame.parameters) {
        out.push_back(key);
        // The tag is the alternative's position in ParamValue, so reordering that variant changes
        // the format and breaks the cases in DecodeFrame.
        out.push_back(static_cast<uint8_t>(value.index()));
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    out.push_back(v ? 1 : 0);
                else if constexpr (std::is_same_v<T, uint8_t>)
                    out.push_back(v);
                else if constexpr (std::is_same_v<T, int32_t>)
                    PutBig(out, static_cast<uint32_t>(v), 4);
                else if constexpr (std::is_same_v<T, int64_t>)
                    PutBig(out, static_cast<uint64_t>(v), 8);
                else if constexpr (std::is_same_v<T, std::string>)
                    PutLengthAndBytes(out, reinterpret_cast<const uint8_t*>(v.data()), v.size());
                else if constexpr (std::is_same_v<T, Bytes>)
                    PutLengthAndBytes(out, v.data(), v.size());
            },
            value);
        if (out.size() > kMaxFrameBytes) return {};
    }
    return out;
}

std::optional<Frame> DecodeFrame(std::span<const uint8_t> bytes, std::string* why) {
    if (bytes.size() > kMaxFrameBytes) return Fail(why, "longer than 64 KiB");
    Reader in(bytes);
    uint64_t kind = 0, code = 0, value = 0;
    if (!in.Big(1, kind) || !in.Big(1, code)) return Fail(why, "shorter than its header");
    if (kind < 1 || kind > 6) return Fail(why, "unknown kind");
    Frame frame;
    frame.kind = static_cast<FrameKind>(kind);
    frame.code = static_cast<uint8_t>(code);
    if (frame.kind == FrameKind::Response) {
        if (!in.Big(2, value)) return Fail(why, "no return code");
        // FF FF reads as 65535, and the cast through uint16_t to int16_t brings back -1.
        frame.returnCode = static_cast<int16_t>(static_cast<uint16_t>(value));
    }
    uint64_t count = 0;
    if (!in.Big(2, count)) return Fail(why, "no parameter count");
    // The count is not believed up front: each parameter needs at least 2 bytes, so a count of
    // 65535 in a short frame ends in a refusal once the bytes run out.
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t key = 0, tag = 0;
        if (!in.Big(1, key) || !in.Big(1, tag)) return Fail(why, "parameter cut short");
        ParamValue v;
        const uint8_t* data = nullptr;
        switch (tag) {
        // Tag 0 leaves v as constructed, holding the variant's first alternative.
        case 0: break;
        case 1:
            if (!in.Big(1, value) || value > 1) return Fail(why, "bad bool");
            v = value == 1;
            break;
        case 2:
            if (!in.Big(1, value)) return Fail(why, "byte cut short");
            v = static_cast<uint8_t>(value);
            break;
        case 3:
            if (!in.Big(4, value)) return Fail(why, "int32 cut short");
            v = static_cast<int32_t>(static_cast<uint32_t>(value));
            break;
        case 4:
            if (!in.Big(8, value)) return Fail(why, "int64 cut short");
            v = static_cast<int64_t>(value);
            break;
        case 5:
        case 6:
            // Take compares the length with the bytes left before anything is copied, so a claimed
            // length near 4 GiB costs no allocation.
            if (!in.Big(4, value) || !in.Take(value, data)) return Fail(why, "length past the end");
            if (tag == 5)
                v = std::string(reinterpret_cast<const char*>(data), value);
            else
                v = Bytes(data, data + value);
            break;
        default: return Fail(why, "unknown type tag");
        }
        if (!frame.parameters.emplace(static_cast<uint8_t>(key), std::move(v)).second)
            return Fail(why, "a key twice");
    }
    if (in.left() != 0) return Fail(why, "bytes after the last parameter");
    return frame;
}
