#pragma once
// A data asset listing named pool entries; InitPool builds them into a NamedPoolSet.
//   {"entries": [{"Name": "Cubes", "SerilizableObject":
//                  {"name": "CubeTarget", "Template": "Props/Cube", "PreallocateAmount": 5}}]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/NamedPoolSet.h"

struct ObjectPoolTarget {
    std::string name;          // the target asset's own name
    std::string Template;      // template asset key
    int PreallocateAmount = 0;
};

struct ObjectPoolLookupName {
    std::string Name;
    ObjectPoolTarget SerilizableObject;
};

class AssetConfiguredPool {
public:
    std::string assetName;
    std::vector<ObjectPoolLookupName> entries;
    std::unique_ptr<NamedPoolSet> ObjectPool;

    static AssetConfiguredPool FromJson(const std::string& assetName, const nlohmann::json& data);

    void InitPool(eng::Transform* parent, bool ownParentPerEntry);
    void InitPool(eng::Transform* parent) { InitPool(parent, true); }
    void InitPool(bool ownParentPerEntry) { InitPool(nullptr, ownParentPerEntry); }

    TemplatePool* operator[](size_t index) const { return ObjectPool ? ObjectPool->GetPool(index) : nullptr; }
    TemplatePool* operator[](std::string_view name) const { return ObjectPool ? ObjectPool->GetPool(name) : nullptr; }
};
