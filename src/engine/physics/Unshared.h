#pragma once
// Runtime state that a copied component must not share: a copy starts empty.
// Lets physics components keep the default copy constructor for their authored
// fields while their Bullet objects stay with the original.
namespace eng {

template <class T>
class Unshared {
public:
    Unshared() = default;
    Unshared(const Unshared&) {}
    Unshared& operator=(const Unshared&) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace eng
