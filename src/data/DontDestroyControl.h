#pragma once
// Keeps one object per object name across scene loads: the first one stays, a
// later copy of the same name is deactivated and destroyed when it wakes.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DontDestroyControl : public eng::Component {
public:
    void Awake() override;

    static std::map<std::string, eng::Ref<eng::GameObject>, std::less<>>& DontDestroyDic();
};
