/*
 * Keeps a shared list of controls and refreshes them in bulk, pruning dead references on the way.
 */
#include "play/ShadowControl.h"

#include "core/NormaLevelManager.h"
#include "data/GameSettings.h"

std::vector<eng::Ref<ShadowControl>> ShadowControl::shadowControls;

void ShadowControl::Awake() {
    Refresh();
    shadowControls.push_back(this);
}

void ShadowControl::RefreshAll() {
    for (size_t i = 0; i < shadowControls.size();) {
        if (ShadowControl* c = shadowControls[i].get()) {
            c->Refresh();
            ++i;
        } else {
            // The next entry slides into slot i, so i stays put; advancing here would skip that
            // control.
            shadowControls.erase(shadowControls.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool ShadowControl::ShadowsWanted() {
    const NormaLevelManager* level = NormaLevelManager::Instance();
    return GameSettings::Get().Shadow != 0 && !(level && level->isShadowOff);
}
