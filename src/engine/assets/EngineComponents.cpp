#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"

namespace eng {

void RegisterAnimComponents();
void RegisterAudioComponents();

// Every engine component that scenes and templates may name in their data.
void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
}

}  // namespace eng
