#pragma once
// The plain (unencrypted) byte layout of a set of save values. Little-endian:
// entry count, then per entry the key, a type tag and the value. Decoding checks
// every length against the bytes left, so a damaged payload is refused, never
// read out of range.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/SaveValue.h"

namespace eng {

class SaveCodec {
public:
    static std::vector<uint8_t> Encode(const SaveValues& values);
    // Empty with a reason in error when the bytes are not a valid payload.
    static std::optional<SaveValues> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace eng
