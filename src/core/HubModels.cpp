/*
 * Switches the model groups by using the enum's number as an index into a fixed list.
 */
#include "core/HubModels.h"

#include <array>

void HubModels::ShowModelGroup(ModelGroup group) {
    // The order must follow ModelGroup's values: Store is 2 and picks storeModles.
    const std::array<eng::Ref<eng::GameObject>*, 5> groups{&defaultModles, &packageModles,
                                                           &storeModles, &machineModles, &oilModle};
    const int shown = static_cast<int>(group);
    if (shown < 0 || shown >= static_cast<int>(groups.size())) return;
    for (int i = 0; i < static_cast<int>(groups.size()); ++i)
        if (eng::GameObject* go = groups[i]->get()) go->SetActive(i == shown);
}
