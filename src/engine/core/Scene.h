#pragma once
// A loaded scene: a name and its root objects, in order.
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::vector<GameObject*> roots_;
    bool loaded_ = true;
};

}  // namespace eng
