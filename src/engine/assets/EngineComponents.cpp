#include "engine/assets/ComponentRegistry.h"

namespace eng {

void RegisterAnimComponents();
void RegisterAudioComponents();
void RegisterPhysicsComponents();
void RegisterRenderComponents();
void RegisterUiComponents();

// Every engine component that scenes and templates may name in their data.
void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
}

}  // namespace eng
