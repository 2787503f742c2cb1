/*
 * Hands its source to the shared GameSound on enable; Awake has to settle which source that is
 * before Play can use it.
 */
#include "play/SoundPlay.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "play/GameSound.h"

void SoundPlay::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponent(data, "audioSource", audioSource);
    isPlayOnAwake = eng::jsonread::Bool(data, "isPlayOnAwake", isPlayOnAwake);
}

void SoundPlay::Awake() {
    if (!audioSource) audioSource = GetComponent<eng::AudioSource>();
    if (!audioSource) return;
    // The manager plays it, at the channel's volume; the source must not start by itself.
    audioSource->playOnAwake = false;
    // Silences a source that is already sounding, so it isn't heard outside the manager.
    if (audioSource->isPlaying()) audioSource->Stop();
}

void SoundPlay::OnEnable() {
    if (isPlayOnAwake) Play();
}

void SoundPlay::Play() {
    GameSound* sound = GameSound::Instance();
    // Without a manager or a source the request is dropped silently, not kept for later.
    if (!sound || !audioSource) return;
    sound->RememberBaseVolume(audioSource.get());
    sound->PlaySound(audioSource.get(), true, 1);
}
