/*
 * Starts with a silent backend, so backend() has an object to return from construction on.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem* AudioSystem::Current() {
    return World::HasCurrent() ? World::Current().GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null is ignored, which keeps backend_ non-null for backend() and AfterLateUpdate.
    if (backend) backend_ = std::move(backend);
}

void AudioSystem::AfterLateUpdate() {
    backend_->Update(Time::unscaledDeltaTime());
    clips_.DeliverDue();
}

}  // namespace eng
