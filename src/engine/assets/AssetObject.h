#pragma once
// One asset taken out of a bundle: a data asset (any JSON) or a template (a
// dormant object tree in the asset scene, copied with Instantiate). The asset
// service hands these around type-erased; LoadAsset<T> picks the kind by T:
//   LoadAsset<nlohmann::json>(path) -> JsonPtr       (a data asset)
//   LoadAsset<GameObject>(path)     -> GameObject*   (a template)
// and reads as none when the asset found is of the other kind.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

namespace eng {

enum class AssetType { Data, Template };

struct AssetObject {
    JsonPtr data;
    Ref<GameObject> templateRoot;  // reads as none once the template is destroyed
    explicit operator bool() const { return data || templateRoot; }
};

template <class T>
struct AssetTraits;

template <>
struct AssetTraits<nlohmann::json> {
    using Result = JsonPtr;
    static constexpr AssetType kType = AssetType::Data;
    static Result From(const AssetObject& a) { return a.data; }
};

template <>
struct AssetTraits<GameObject> {
    using Result = GameObject*;
    static constexpr AssetType kType = AssetType::Template;
    static Result From(const AssetObject& a) { return a.templateRoot.get(); }
};

}  // namespace eng
