/*
 * Walks and edits the tree of transforms and derives world poses from local ones. World values are
 * not stored: each getter recurses through the parents to the root, and each world setter converts
 * back into the parent's space and ends in a local setter, which moves the pose counter.
 * Reparenting goes through the World, because root lists and activity change along with the tree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    // A root is in no child list, so its index is its place among the scene's roots.
    if (!parent_) {
        Scene* s = owner_->scene();
        if (!s) return 0;
        auto it = std::find(s->roots().begin(), s->roots().end(), owner_);
        return static_cast<int>(it - s->roots().begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find(v.begin(), v.end(), this);
    if (it == v.end()) return;  // the parent is being torn down and has let go of its children
    v.erase(it);
    // Clamped after the erase, when the list is one shorter: among 3 children, index 5 becomes 2,
    // which is the end.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    ++hierarchyChanges_;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        // For "A/B" the first pass looks for "A" and leaves "B"; the second finds no slash and
        // takes the rest. An empty path returns this transform.
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (!c->owner_->isDestroying() && c->owner_->name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose is read before the move, since these getters go through parent_.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    World::Current().SetParent(*this, parent);
    if (keepWorld) {
        set_position(p);
        set_rotation(r);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. On an axis where
        // the parent is 0, the world value is kept as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        set_localScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
    }
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& v = parent_->children_;
    // Absent when the parent is being torn down and has let go of its children.
    if (auto it = std::find(v.begin(), v.end(), this); it != v.end()) v.erase(it);
    parent_ = nullptr;
    ++hierarchyChanges_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::set_position(Vector3 p) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::set_rotation(Quaternion q) {
    set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale. An axis with zero
// scale gives 0 rather than infinity.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 d = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (d.SqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(d, up));
}

}  // namespace eng
