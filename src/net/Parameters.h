#pragma once
// The byte-keyed parameters of an operation, a response or a server event, and
// their reads by type: a value of another type than asked for reads as none, so a
// server that sends a number where a text belongs cannot be taken for a text.
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using Bytes = std::vector<uint8_t>;
// Alternatives in the order of their type tags on the wire.
using ParamValue = std::variant<std::monostate, bool, uint8_t, int32_t, int64_t, std::string, Bytes>;
using ParameterTable = std::map<uint8_t, ParamValue>;

namespace Params {
bool Has(const ParameterTable& table, uint8_t key);
std::optional<bool> Bool(const ParameterTable& table, uint8_t key);
std::optional<int32_t> Int(const ParameterTable& table, uint8_t key);
std::optional<std::string> Text(const ParameterTable& table, uint8_t key);
// None when absent or not bytes; the pointer lives as long as the table.
const Bytes* Encoded(const ParameterTable& table, uint8_t key);
// The value as it came, for events that pass it on: empty for none, else the
// C++ value (bool, uint8_t, int32_t, int64_t, std::string or Bytes).
std::any AsAny(const ParameterTable& table, uint8_t key);
}  // namespace Params
