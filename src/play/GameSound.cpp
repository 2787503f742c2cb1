/*
 * Plays, pauses, stops and fades the scene's audio sources. A volume is the product of three
 * parts: the channel (BGMVolume for curBGM, EffectVolume for other sources), the base volume
 * remembered by clip name, and the caller's factor. Playing, fading and refreshing all go through
 * SetVolume, which records the base before changing anything. Delayed and faded work holds Refs,
 * since a source may be gone by the time it runs.
 */
#include "play/GameSound.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "ui/UIManager.h"

namespace {
// Every source field with its authored name, in the order the effects are stopped
// (the button click and the music last: they are not effects that get stopped).
using Field = GameSound::Source GameSound::*;
struct NamedField {
    const char* name;
    Field field;
};
// One row serves loading, remapping and, by its position, stopping, so a source field left out
// here is neither bound nor remapped.
constexpr std::array<NamedField, 19> kFields{{
    {"addScoreSound", &GameSound::addScoreSound},
    {"cokeCanHitSound", &GameSound::cokeCanHitSound},
    {"fallInWaterSound", &GameSound::fallInWaterSound},
    {"failureSound", &GameSound::failureSound},
    {"warningSound", &GameSound::warningSound},
    {"winSound", &GameSound::winSound},
    {"drinkWaterSound", &GameSound::drinkWaterSound},
    {"kickSound", &GameSound::kickSound},
    {"firstVisit", &GameSound::firstVisit},
    {"storeClose", &GameSound::storeClose},
    {"explodeSound", &GameSound::explodeSound},
    {"bombSound", &GameSound::bombSound},
    {"trapSound", &GameSound::trapSound},
    {"bubbleSound", &GameSound::bubbleSound},
    {"rainbowSound", &GameSound::rainbowSound},
    {"pillSound", &GameSound::pillSound},
    {"purchaseSound", &GameSound::purchaseSound},
    {"btnClickSound", &GameSound::btnClickSound},
    {"curBGM", &GameSound::curBGM},
}};
// The first 17 of the 19 rows. A new effect goes before btnClickSound and this count grows with
// it, or StopAllEffects stops short.
constexpr size_t kEffectCount = 17;
}  // namespace

void GameSound::Awake() {
    SetInstance(this);
    // The hook captures nothing and asks for the instance at each click, so it is silent when
    // there is no manager.
    UIManager::ClickSound() = [] {
        if (GameSound* s = Instance()) s->PlaySound(s->btnClickSound.get(), true, 1);
    };
}

void GameSound::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    for (const NamedField& f : kFields) ctx.BindComponent(data, f.name, this->*f.field);
}

void GameSound::RemapRefs(const eng::RefRemap& m) {
    for (const NamedField& f : kFields) (this->*f.field).Remap(m);
}

std::string GameSound::ClipName(const eng::AudioSource& source) {
    return source.clip() ? source.clip()->name() : std::string{};
}

// A clip not yet remembered counts with the source's present volume.
float GameSound::BaseVolume(const eng::AudioSource& source) const {
    auto it = audioVolumeDic.find(ClipName(source));
    return it == audioVolumeDic.end() ? source.volume() : it->second;
}

// The first value recorded for a clip name stays, so a volume already scaled is not taken for the
// base later. Sources that share a clip name share the entry.
void GameSound::RememberBaseVolume(eng::AudioSource* source) {
    if (!source) return;
    audioVolumeDic.try_emplace(ClipName(*source), source->volume());
}

// The inverse of SetVolume: with EffectVolume 0.5, a base of 0.8 and a present volume of 0.2, full
// is 0.4 and the factor 0.5. A muted channel gives 0 and avoids dividing by zero.
float GameSound::VolumeFactor(const eng::AudioSource& source) const {
    const float full = (curBGM == &source ? BGMVolume : EffectVolume) * BaseVolume(source);
    return full > 0 ? source.volume() / full : 0.0f;
}

void GameSound::SetVolume(eng::AudioSource* source, float factor) {
    if (!source) return;
    // Must come before set_volume, or the scaled volume would be stored as the base and scaled
    // again on the next call.
    RememberBaseVolume(source);
    const float channel = curBGM == source ? BGMVolume : EffectVolume;
    source->set_volume(channel * BaseVolume(*source) * factor);
}

void GameSound::PlaySound(eng::AudioSource* source, bool restart, float factor) {
    if (!source) {
        eng::Log::Error("audio 不存在");
        return;
    }
    RememberBaseVolume(source);
    // Without restart, a paused source goes on from where it was, and one already playing only has
    // its volume set.
    if (restart) {
        source->Stop();
        source->Play();
    } else if (!source->isPlaying()) {
        if (source->isPaused())
            source->UnPause();
        else
            source->Play();
    }
    SetVolume(source, factor);
    eng::Log::Info("播放: " + source->gameObject().name());
}

eng::Routine GameSound::PlayDelayed(Source source, float delay) {
    co_await eng::Wait::Seconds(delay);
    if (!source) co_return;
    if (source->isPlaying()) source->Stop();
    PlaySound(source.get(), true, 1);
}

eng::Routine GameSound::StopDelayed(Source source, float delay) {
    co_await eng::Wait::Seconds(delay);
    if (source && source->isPlaying()) source->Stop();
}

void GameSound::PlaySoundDelayed(eng::AudioSource* source, float delay) { StartRoutine(PlayDelayed(source, delay)); }

void GameSound::StopSoundDelayed(eng::AudioSource* source, float delay) { StartRoutine(StopDelayed(source, delay)); }

void GameSound::PauseSound(eng::AudioSource* source) {
    if (!source) {
        eng::Log::Error("audio 不存在");
        return;
    }
    if (source->isPlaying()) source->Pause();
}

void GameSound::StopSound(eng::AudioSource* source) {
    if (source && source->isPlaying()) source->Stop();
}

void GameSound::StopAllEffects() {
    for (size_t i = 0; i < kEffectCount; ++i) StopSound((this->*kFields[i].field).get());
}

void GameSound::StopBGM() { StopSound(curBGM.get()); }

void GameSound::StopAllAndDropMusic() {
    StopAllEffects();
    StopBGM();
    // Dropped only after StopBGM, which needs the reference. From here on the former music source
    // would be scaled by EffectVolume.
    curBGM = nullptr;
}

// The target is a factor as in SetVolume, not a raw volume: 0 fades to silence, 1 to the full
// channel level. Each tween step reads through VolumeFactor and writes through SetVolume, so a
// channel volume changed midway takes effect. With no source, onComplete runs at once, so a caller
// waiting on it still goes on.
void GameSound::FadeVolume(eng::AudioSource* source, float target, float duration, std::function<void()> onComplete) {
    if (!source) {
        if (onComplete) onComplete();
        return;
    }
    Source ref = source;
    eng::Ref<GameSound> self = this;
    // The tween lives with the manager; a source destroyed mid-fade is simply skipped.
    eng::Tweens::To(
        this, [self, ref] { return self && ref ? self->VolumeFactor(*ref) : 0.0f; },
        [self, ref](float v) {
            if (self && ref) self->SetVolume(ref.get(), v);
        },
        target, duration)
        .OnComplete([self, ref, done = std::move(onComplete)] {
            // The callback runs first and may destroy the manager or the source, so both Refs are
            // resolved after it.
            if (done) done();
            GameSound* me = self.get();
            eng::AudioSource* s = ref.get();
            if (!me || !s) return;
            const float base = me->BaseVolume(*s);
            // A fade that ended in silence stops the source, then puts the base volume back so it
            // is not left at 0.
            if (s->volume() == 0 && s->isPlaying()) {
                s->Stop();
                s->set_volume(base);
            } else if (s->volume() == base && !s->isPlaying()) {
                s->Play();
            }
        });
}

// Brings a changed BGMVolume to the music at factor 1, replacing whatever level a fade had
// reached.
void GameSound::RefreshBGMVolume() {
    if (!curBGM) return;
    RememberBaseVolume(curBGM.get());
    SetVolume(curBGM.get(), 1);
}
