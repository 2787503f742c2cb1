/*
 * Keeps pools and their names in two parallel vectors, where one index serves both. Each AddPool
 * overload ends in the first one, which appends to both, and lookups by name turn a match into
 * that index. The set shares ownership, so a pool taken through SharedPool can outlive its entry
 * here.
 */
#include "play/NamedPoolSet.h"

#include <algorithm>
#include <stdexcept>

void NamedPoolSet::AddPool(std::string name, std::shared_ptr<TemplatePool> pool) {
    names_.push_back(std::move(name));
    pools_.push_back(std::move(pool));
}

void NamedPoolSet::AddPool(std::string name, eng::GameObject* templateObject, int count) {
    AddPool(std::move(name), std::make_shared<TemplatePool>(templateObject, count));
}

void NamedPoolSet::AddPool(std::string name, eng::GameObject* templateObject, eng::Transform* parent, int count) {
    AddPool(std::move(name), std::make_shared<TemplatePool>(templateObject, parent, count));
}

std::shared_ptr<TemplatePool> NamedPoolSet::SharedPool(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? nullptr : pools_[static_cast<size_t>(it - names_.begin())];
}

// The temporary shared_ptr ends here, so the raw pointer is good only while the set or another
// owner keeps the pool.
TemplatePool* NamedPoolSet::GetPool(std::string_view name) const { return SharedPool(name).get(); }

TemplatePool* NamedPoolSet::GetPool(size_t index) const {
    if (index >= pools_.size()) throw std::out_of_range("pool index out of range");
    return pools_[index].get();
}

bool NamedPoolSet::RemovePool(size_t index, bool clearFirst) {
    if (index >= names_.size()) return false;
    if (clearFirst) pools_[index]->ClearAndDestroy();
    // Both lists lose the same index to stay in step. Later entries move down by one, so an index
    // stored earlier may now mean another pool.
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(index));
    pools_.erase(pools_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool NamedPoolSet::RemovePool(std::string_view name, bool clearFirst) {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return false;
    return RemovePool(static_cast<size_t>(it - names_.begin()), clearFirst);
}
