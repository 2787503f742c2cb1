#pragma once
// Standard Base64 (RFC 4648, with padding) on OpenSSL.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    static std::string Encode(std::string_view bytes);
    // Empty on text that is not valid padded Base64; whitespace is not allowed.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace eng
