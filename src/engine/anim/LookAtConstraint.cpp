/*
 * Reads the weighted sources from JSON and, in LateUpdate, turns the object towards the point that
 * Target computes from them.
 */
#include "engine/anim/LookAtConstraint.h"

#include "engine/assets/FieldRead.h"
#include "engine/math/Quaternion.h"

namespace eng {

void LookAtConstraint::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    FieldRead(data, ctx, "LookAtConstraint").Bool("constraintActive", constraintActive);
    auto it = data.find("sources");
    if (it == data.end()) return;
    if (!it->is_array()) {
        ctx.Error("LookAtConstraint: sources is not a list");
        return;
    }
    // The list gets its full size before the loop, so no element moves while its source is being
    // bound.
    sources.assign(it->size(), {});
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        FieldRead(entry, ctx, "LookAtConstraint.sources").Float("weight", sources[i].weight);
        ctx.BindObject(entry, "source", sources[i].source);
    }
}

// Divides the weighted sum by the total weight: x = 0 with weight 1 and x = 4 with weight 3 give
// 12 / 4 = 3. On false, out is left untouched.
bool LookAtConstraint::Target(Vector3& out) const {
    Vector3 sum;
    float total = 0;
    for (const LookAtSource& s : sources) {
        if (!s.source || s.weight <= 0) continue;
        sum = sum + s.source->transform().position() * s.weight;
        total += s.weight;
    }
    if (total <= 0) return false;
    out = sum * (1 / total);
    return true;
}

void LookAtConstraint::LateUpdate() {
    Vector3 target;
    if (!constraintActive || !Target(target)) return;
    const Vector3 forward = target - transform().position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation stays.
    if (forward.SqrMagnitude() < 1e-10f) return;
    transform().set_rotation(Quaternion::LookRotation(forward));
}

}  // namespace eng
