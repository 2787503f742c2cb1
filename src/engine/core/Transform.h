#pragma once
// Position, rotation and scale of a GameObject relative to its parent, with the
// ordered list of children. World values are derived through the parent chain.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    Transform* root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Finds a descendant by path relative to this transform ("A/B").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    // Reparents; keepWorld keeps the world pose, else the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void set_localPosition(Vector3 p) {
        localPosition_ = p;
        ++poseChanges_;
    }
    void set_localRotation(Quaternion q) {
        localRotation_ = q;
        ++poseChanges_;
    }
    void set_localScale(Vector3 s) {
        localScale_ = s;
        ++poseChanges_;
    }
    void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void set_position(Vector3 p);
    void set_rotation(Quaternion q);
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        set_position(p);
        set_rotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(Vector3 delta) { set_position(position() + delta); }
    void Rotate(Vector3 eulerDeg) { set_localRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

    // Counters for caches of derived data (such as the interface layout): the pose
    // counter moves with any change of a local position, rotation or scale; the
    // hierarchy counter with any change of parent, child order, activity or lifetime.
    static uint64_t poseChanges() { return poseChanges_; }
    static uint64_t hierarchyChanges() { return hierarchyChanges_; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    static inline uint64_t poseChanges_ = 0;
    static inline uint64_t hierarchyChanges_ = 0;
};

}  // namespace eng
