#pragma once
// The world's sound: the backend that plays voices (the null backend until the
// frontend installs its own) and the clip cache. After LateUpdate it advances
// the backend by the unscaled frame time and delivers due clip loads.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/core/System.h"

namespace eng {

class AudioSystem : public System {
public:
    AudioSystem();
    // The system of the current world; nullptr without one.
    static AudioSystem* Current();

    AudioBackend& backend() { return *backend_; }
    // Install before anything plays: voices of the old backend are forgotten.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioClipCache& clips() { return clips_; }

    void AfterLateUpdate() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    AudioClipCache clips_;
};

}  // namespace eng
