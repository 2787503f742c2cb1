#pragma once
// Template pools looked up by name. Names are not unique: lookups take the first.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/TemplatePool.h"

class NamedPoolSet {
public:
    void AddPool(std::string name, std::shared_ptr<TemplatePool> pool);
    void AddPool(std::string name, eng::GameObject* templateObject, int count = 0);
    void AddPool(std::string name, eng::GameObject* templateObject, eng::Transform* parent, int count = 0);

    // None when the name is absent.
    TemplatePool* GetPool(std::string_view name) const;
    std::shared_ptr<TemplatePool> SharedPool(std::string_view name) const;
    // An index outside the list is an error (std::out_of_range).
    TemplatePool* GetPool(size_t index) const;

    bool RemovePool(size_t index, bool clearFirst = false);
    bool RemovePool(std::string_view name, bool clearFirst = false);
    size_t Count() const { return names_.size(); }

private:
    std::vector<std::string> names_;
    std::vector<std::shared_ptr<TemplatePool>> pools_;
};
