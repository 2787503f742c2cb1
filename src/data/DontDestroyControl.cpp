/*
 * Keeps a shared map from object name to surviving object, which each component consults when it
 * wakes.
 */
#include "data/DontDestroyControl.h"

std::map<std::string, eng::Ref<eng::GameObject>, std::less<>>& DontDestroyControl::DontDestroyDic() {
    static std::map<std::string, eng::Ref<eng::GameObject>, std::less<>> dic;
    return dic;
}

void DontDestroyControl::Awake() {
    eng::GameObject& self = gameObject();
    auto& dic = DontDestroyDic();
    auto it = dic.find(self.name());
    // An empty reference does not block a newcomer, and an object waking again is not its own
    // duplicate.
    if (it != dic.end() && it->second && it->second.get() != &self) {
        self.SetActive(false);
        eng::GameObject::Destroy(&self);
        return;
    }
    eng::GameObject::DontDestroyOnLoad(&self);
    dic.insert_or_assign(self.name(), eng::Ref<eng::GameObject>(&self));
}
