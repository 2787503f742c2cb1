/*
 * Looks up parameters by key and type. Get does the search for the typed readers, and Value turns
 * its pointer into a copy; Encoded hands out the pointer itself.
 */
#include "net/Parameters.h"

namespace {
template <class T>
const T* Get(const ParameterTable& table, uint8_t key) {
    auto it = table.find(key);
    // Null has two causes, a missing key or a value of another type; get_if reports the latter
    // without throwing.
    return it == table.end() ? nullptr : std::get_if<T>(&it->second);
}
template <class T>
std::optional<T> Value(const ParameterTable& table, uint8_t key) {
    const T* v = Get<T>(table, key);
    return v ? std::optional<T>(*v) : std::nullopt;
}
}  // namespace

namespace Params {
bool Has(const ParameterTable& table, uint8_t key) { return table.contains(key); }
std::optional<bool> Bool(const ParameterTable& table, uint8_t key) { return Value<bool>(table, key); }
std::optional<int32_t> Int(const ParameterTable& table, uint8_t key) { return Value<int32_t>(table, key); }
std::optional<std::string> Text(const ParameterTable& table, uint8_t key) { return Value<std::string>(table, key); }
const Bytes* Encoded(const ParameterTable& table, uint8_t key) { return Get<Bytes>(table, key); }

std::any AsAny(const ParameterTable& table, uint8_t key) {
    auto it = table.find(key);
    if (it == table.end()) return {};
    // Unwraps the variant, so the receiver's any_cast names the plain type, such as int32_t. A
    // monostate gives the same empty result as a missing key; only Has tells them apart.
    return std::visit(
        [](const auto& v) -> std::any {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return {};
            else
                return v;
        },
        it->second);
}
}  // namespace Params
