#pragma once
// The one sound manager. Every sound of the game is played, paused, stopped and
// faded through it. It applies two volume settings, one for the music and one
// for every effect, on top of the volume each clip's source had when it was
// first played (its base volume), so the settings scale the authored volume
// instead of replacing it.
#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

class GameSound : public eng::Component, public eng::SceneSingleton<GameSound> {
public:
    using Source = eng::Ref<eng::AudioSource>;

    Source curBGM;  // the current music source
    Source addScoreSound;
    Source cokeCanHitSound;
    Source fallInWaterSound;
    Source failureSound;
    Source warningSound;
    Source winSound;
    Source drinkWaterSound;
    Source pillSound;
    Source kickSound;
    Source firstVisit;
    Source storeClose;
    Source btnClickSound;
    Source explodeSound;
    Source bombSound;
    Source trapSound;
    Source rainbowSound;
    Source bubbleSound;
    Source purchaseSound;
    float BGMVolume = 1;
    float EffectVolume = 1;
    // Base volume per clip name; an entry, once made, never changes.
    std::map<std::string, float> audioVolumeDic;

    // Also installs the panel manager's button click sound.
    void Awake() override;
    // Authored: each source field names an object (path in the tree) carrying an AudioSource.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    void PlaySound(eng::AudioSource* source, bool restart, float factor);
    // After delay seconds of game time: stop it if it plays, then play it from the start.
    void PlaySoundDelayed(eng::AudioSource* source, float delay);
    void PauseSound(eng::AudioSource* source);
    void StopSound(eng::AudioSource* source);
    void StopSoundDelayed(eng::AudioSource* source, float delay);
    // Every effect source but the button click; the music plays on.
    void StopAllEffects();
    void StopBGM();
    // Every effect and the music stop, and the music is forgotten: what played
    // before a scene change stays silent until the new scene names its own.
    void StopAllAndDropMusic();
    void SetVolume(eng::AudioSource* source, float factor);
    void RememberBaseVolume(eng::AudioSource* source);
    // Tweens the volume factor to target over duration seconds of game time,
    // then runs onComplete and settles the source (a fade to 0 stops it).
    void FadeVolume(eng::AudioSource* source, float target, float duration, std::function<void()> onComplete = {});
    void RefreshBGMVolume();

    float BaseVolume(const eng::AudioSource& source) const;
    // The factor the source plays at now, on top of its channel and base volume.
    float VolumeFactor(const eng::AudioSource& source) const;

private:
    static std::string ClipName(const eng::AudioSource& source);
    eng::Routine PlayDelayed(Source source, float delay);
    eng::Routine StopDelayed(Source source, float delay);
};
