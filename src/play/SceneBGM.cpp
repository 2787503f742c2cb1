/*
 * Starts the scene's music once loading is over, the start delay has passed and any replacement
 * track is settled. Start keeps the source's own clip and may request a replacement, from a user
 * file or from the asset cache. Both ways end in SetReplacement, which raises the flag that
 * PlayWhenReady waits for. The source is registered as curBGM on GameSound, and playback goes
 * through that.
 */
#include "play/SceneBGM.h"

#include "core/GameControl.h"
#include "data/GameData.h"
#include "engine/assets/JsonRead.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "play/GameSound.h"
#include "play/MusicSelection.h"
#include "play/UserMusic.h"
#include "ui/UIManager.h"

namespace {
eng::AudioClipCache* Clips() {
    if (!eng::World::HasCurrent()) return nullptr;
    eng::AudioSystem* audio = eng::World::Current().GetSystem<eng::AudioSystem>();
    return audio ? &audio->clips() : nullptr;
}

bool LoadingShown() {
    const UIManager* ui = UIManager::Instance();
    return ui && ui->IsLoading();
}
}  // namespace

void SceneBGM::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    delayPlayTime = eng::jsonread::Float(data, "delayPlayTime", delayPlayTime);
}

void SceneBGM::Start() {
    musicSource = GetComponent<eng::AudioSource>();
    if (!musicSource) {
        eng::Log::Error(gameObject().name() + ": musicSource is null");
        return;
    }
    musicSource->set_loop(true);
    // Must be kept before a track is picked, because SetReplacement falls back to it and can be
    // called straight away when there is no clip cache.
    ownClip_ = musicSource->clip();
    PickReplacementTrack();
    GameSound* sound = GameSound::Instance();
    if (sound) {
        sound->curBGM = musicSource;
        sound->RememberBaseVolume(musicSource.get());
    }
    if (delayPlayTime < 0) delayPlayTime = 0;
    // Keeps the source quiet until PlayWhenReady starts it.
    if (sound) sound->StopSound(musicSource.get());
    StartRoutine(PlayWhenReady(), "PlayWhenReady");
}

void SceneBGM::PickReplacementTrack() {
    if (!MusicSelection::TakesReplacement(GameControl::curSceneName)) return;
    if (auto track = MusicSelection::TrackFor(GameData::Get().SelfItems)) LoadReplacementTrack(*track);
}

void SceneBGM::SetReplacement(std::shared_ptr<eng::AudioClip> clip) {
    // A null clip means the load failed. The ready flag is set in that case too, otherwise
    // PlayWhenReady would wait forever.
    replacementClip = clip ? std::move(clip) : ownClip_;
    replacementReady = true;
}

void SceneBGM::LoadReplacementTrack(const std::string& track) {
    replacementRequested = true;
    const std::filesystem::path file = UserMusic::Get().FindTrack(track);
    if (!file.empty()) {
        StartRoutine(LoadUserTrack(file.string()), "LoadUserTrack");
        return;
    }
    eng::AudioClipCache* clips = Clips();
    if (!clips) {
        SetReplacement(nullptr);
        return;
    }
    const std::string key = MusicSelection::AssetKey(track);
    if (!clips->Has(key)) loadedAssetKey_ = key;  // someone else's clip is not ours to release
    // The load may finish after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    eng::Ref<SceneBGM> self(this);
    clips->LoadAsync(key, [self](std::shared_ptr<eng::AudioClip> clip) {
        if (SceneBGM* s = self.get()) s->SetReplacement(std::move(clip));
    });
}

// Takes the path by value so that the coroutine still owns it after the wait.
eng::Routine SceneBGM::LoadUserTrack(std::string file) {
    co_await eng::Wait::NextFrame();  // the file arrives on a later frame, like any load
    SetReplacement(UserMusic::Get().Load(file));
}

eng::Routine SceneBGM::PlayWhenReady() {
    auto loading = eng::Wait::While([] { return LoadingShown(); });  // named: see Routine.h
    co_await loading;
    // The delay counts from the end of loading, not from Start: 5 seconds of loading and a delay
    // of 2 give music after 7 seconds at the earliest.
    co_await eng::Wait::Seconds(delayPlayTime);
    if (replacementRequested) {
        eng::Ref<SceneBGM> self(this);
        auto replaced = eng::Wait::Until([self] { return !self || self->replacementReady; });
        co_await replaced;
        if (!musicSource) co_return;
        // Either the replacement or the scene's own clip, so a failed load needs no separate
        // branch here.
        musicSource->set_clip(replacementClip);
        musicSource->set_volume(1);
        co_await eng::Wait::NextFrame();
    }
    GameSound* sound = GameSound::Instance();
    if (!sound || !musicSource) co_return;
    // Recorded again because a replacement has set the volume to 1 since Start recorded it.
    sound->RememberBaseVolume(musicSource.get());
    sound->PlaySound(sound->curBGM.get(), false, 1);
}

void SceneBGM::OnDestroy() {
    if (loadedAssetKey_.empty()) return;
    if (eng::AudioClipCache* clips = Clips()) clips->Release(loadedAssetKey_);
    // Cleared so that a second call cannot release the same key twice.
    loadedAssetKey_.clear();
}
