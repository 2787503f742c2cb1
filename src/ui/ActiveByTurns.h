#pragma once
// Shows one of its objects per enabling, in turn: the first, the second, ...,
// then the first again; the others are hidden. With no objects it does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class ActiveByTurns : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> ActiveObj;

    void Awake() override;
    void OnEnable() override;
    // Field: ActiveObj (list of object paths).
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    size_t next_ = 0;
};
