/*
 * Reads a component's fields from its JSON with strict type checks. Readers look the key up
 * through Find and assign only after the check passes, so a missing or mistyped field leaves the
 * caller's value alone, apart from the clamp in Seconds. Mismatches go through Wrong into the
 * shared LoadContext, so reading can carry on and collect further errors.
 */
#include "engine/assets/FieldRead.h"

#include <algorithm>

namespace eng {

const nlohmann::json* FieldRead::Find(const char* key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

void FieldRead::Wrong(const char* key, const char* what) {
    ctx_.Error(owner_ + ": '" + key + "' must be " + what);
}

void FieldRead::Float(const char* key, float& out) {
    const nlohmann::json* f = Find(key);
    if (!f) return;
    if (!f->is_number()) return Wrong(key, "a number");
    out = f->get<float>();
}

void FieldRead::Seconds(const char* key, float& out) {
    Float(key, out);
    // The clamp also runs when the field is missing or mistyped, so a negative default becomes 0
    // as well.
    out = std::max(out, 0.0f);
}

void FieldRead::Int(const char* key, int& out) {
    const nlohmann::json* f = Find(key);
    if (!f) return;
    // A number written as 1.0 is refused, since it parses as floating point.
    if (!f->is_number_integer()) return Wrong(key, "a whole number");
    out = f->get<int>();
}

void FieldRead::Bool(const char* key, bool& out) {
    const nlohmann::json* f = Find(key);
    if (!f) return;
    if (!f->is_boolean()) return Wrong(key, "true or false");
    out = f->get<bool>();
}

void FieldRead::Text(const char* key, std::string& out) {
    const nlohmann::json* f = Find(key);
    if (!f) return;
    if (!f->is_string()) return Wrong(key, "a text");
    out = f->get<std::string>();
}

void FieldRead::Vec3(const char* key, Vector3& out) {
    const nlohmann::json* f = Find(key);
    if (!f) return;
    bool ok =
        f->is_array() && f->size() == 3 &&
        std::all_of(f->begin(), f->end(), [](const nlohmann::json& e) { return e.is_number(); });
    if (!ok) return Wrong(key, "a list of three numbers");
    out = {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>()};
}

void FieldRead::Floats(const char* key, std::vector<float>& out) {
    const nlohmann::json* f = Find(key);
    if (!f) return;
    bool ok = f->is_array() && std::all_of(f->begin(), f->end(),
                                           [](const nlohmann::json& e) { return e.is_number(); });
    if (!ok) return Wrong(key, "a list of numbers");
    // Reached only once the whole list has passed, so a bad entry cannot leave out half filled.
    out.clear();
    for (const auto& e : *f) out.push_back(e.get<float>());
}

}  // namespace eng
