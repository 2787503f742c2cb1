#pragma once
// The panel manager's pools of interface templates, registered by name and made
// once per template path when the template has loaded.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "play/NamedPoolSet.h"

class UiPools {
public:
    // Loads the template at path, then adds a pool of it under name with count
    // objects made in advance under parent. Nothing when a pool of that path
    // has been made already.
    void Register(const std::string& name, const std::string& path, eng::Transform* parent,
                  int count);
    bool HasPath(const std::string& path) const;

    NamedPoolSet& set() { return *set_; }

private:
    // Shared with pending loads, which complete on a later frame; paths_ lists
    // the template paths whose pools have been made.
    std::shared_ptr<NamedPoolSet> set_ = std::make_shared<NamedPoolSet>();
    std::shared_ptr<std::vector<std::string>> paths_ = std::make_shared<std::vector<std::string>>();
};
