/*
 * Checks how the sound manager sets volumes, starts, pauses, stops, delays and fades sources, and
 * that its authored template is complete. A source's volume is a base remembered per clip name,
 * times the factor asked for, times a channel volume. The channel is the music one if the source
 * is curBGM and the effect one otherwise. Most tests build a small manager with short made-up
 * clips and step the world by hand, so fades and delays end at known times.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "play/GameSound.h"
#include "play/PlayComponents.h"
#include "play/SoundPlay.h"
#include "ui/UIManager.h"

using eng::AudioSource;
using eng::GameObject;

namespace {
constexpr float kDt = 1.0f / 50;
}

class GameSoundTest : public ::testing::Test {
protected:
    GameSoundTest() {
        sound = GameObject::Create("Sound")->AddComponent<GameSound>();
        music = Source("Music", "bgm", 0.8f, 30);
        // This assignment alone puts the source on the music channel; the other sources below
        // follow EffectVolume.
        sound->curBGM = music;
        sound->failureSound = Source("Failure", "failure", 1, 2);
        sound->btnClickSound = Source("Click", "click", 1, 2);
        sound->kickSound = Source("Kick", "kick", 0.6f, 2);
    }
    AudioSource* Source(const char* name, const char* clip, float volume, float length) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        // Turned off before any frame runs, so a source stays silent until a test plays it.
        s->playOnAwake = false;
        s->set_clip(eng::AudioClip::Create(clip, length));
        s->set_volume(volume);
        return s;
    }
    // As a member, the world is built before the constructor body, which already creates objects
    // in it. The pointers below refer to those objects and hold only while it lives.
    eng::World world;
    GameSound* sound;
    AudioSource* music;
};

TEST_F(GameSoundTest, ChannelScalesTheFirstVolumeSeenForAClip) {
    AudioSource* kick = sound->kickSound.get();
    sound->EffectVolume = 0.5f;
    sound->PlaySound(kick, true, 1);
    EXPECT_FLOAT_EQ(kick->volume(), 0.3f) << "base 0.6 at effect volume 0.5";
    EXPECT_TRUE(eng::Log::Contains("播放: Kick"));
    sound->EffectVolume = 1;
    EXPECT_FLOAT_EQ(kick->volume(), 0.3f) << "a playing effect keeps its volume";
    sound->PlaySound(kick, true, 1);
    EXPECT_FLOAT_EQ(kick->volume(), 0.6f) << "the base stays 0.6 though the raw volume changed";

    // A second source with a clip of the same name shares the base volume.
    AudioSource* other = Source("Kick2", "kick", 0.2f, 2);
    sound->PlaySound(other, true, 1);
    // Its own 0.2 is ignored: the 0.6 first seen for the clip name is used, times a factor and an
    // effect volume of 1.
    EXPECT_FLOAT_EQ(other->volume(), 0.6f);
}

TEST_F(GameSoundTest, MusicVolumeChangesAtOnceAndRestartFalseDoesNotRestart) {
    sound->PlaySound(music, false, 1);
    world.RunFor(1, kDt);
    const float t = music->time();
    EXPECT_GT(t, 0.5f);
    sound->BGMVolume = 0.5f;
    // Unlike a playing effect, playing music takes a new volume without being started again: 0.8 *
    // 0.5 = 0.4.
    sound->RefreshBGMVolume();
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    sound->PlaySound(music, false, 1);
    EXPECT_FLOAT_EQ(music->time(), t) << "already playing: only the volume is applied";

    sound->PauseSound(music);
    EXPECT_FALSE(music->isPlaying());
    sound->PlaySound(music, false, 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), t) << "a paused source continues";
}

TEST_F(GameSoundTest, MissingSourceIsReportedAndStopAllKeepsClickAndMusic) {
    sound->PlaySound(nullptr, true, 1);
    EXPECT_TRUE(eng::Log::Contains("audio 不存在"));
    sound->StopSound(nullptr);

    sound->PlaySound(music, true, 1);
    sound->PlaySound(sound->btnClickSound.get(), true, 1);
    sound->PlaySound(sound->kickSound.get(), true, 1);
    sound->StopAllEffects();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(sound->btnClickSound->isPlaying());
    EXPECT_FALSE(sound->kickSound->isPlaying());
}

TEST_F(GameSoundTest, FailureFadeEndsWithTheMusicStoppedAtItsBase) {
    sound->PlaySound(music, true, 1);
    bool failurePlayedAtEnd = false;
    // The completion starts the failure sound and notes whether the music was still on, which
    // fixes the order of the two at the end of the fade.
    sound->FadeVolume(music, 0, 1, [&] {
        failurePlayedAtEnd = music->isPlaying();
        sound->PlaySound(sound->failureSound.get(), true, 1);
    });
    world.RunFor(kDt, kDt);
    EXPECT_GT(music->volume(), 0.7f) << "the fade starts from the volume it had";
    // Together with the single step above this makes 0.5 s, the middle of the one-second fade. The
    // 0.6 s run further down then passes its end.
    world.RunFor(0.5f - kDt, kDt);
    EXPECT_GT(music->volume(), 0);
    EXPECT_LT(music->volume(), 0.8f);
    EXPECT_FALSE(sound->failureSound->isPlaying());
    world.RunFor(0.6f, kDt);
    EXPECT_TRUE(failurePlayedAtEnd) << "the completion runs before the music is stopped";
    EXPECT_TRUE(sound->failureSound->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    // The faded source must not stay at 0, or its raw volume would be silent for whatever uses it
    // next.
    EXPECT_FLOAT_EQ(music->volume(), 0.8f) << "raw volume back at its base";

    bool ran = false;
    // With no source there is nothing to fade, so the completion runs inside the call, before any
    // frame. Follow-up work placed in it is therefore not lost.
    sound->FadeVolume(nullptr, 0, 1, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(GameSoundTest, FadeStepsUseTheChannelOfTheSourceAtThatStep) {
    sound->BGMVolume = 0.5f;
    sound->PlaySound(music, true, 1);
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    sound->FadeVolume(music, 1, 0.2f);
    world.RunFor(0.3f, kDt);
    EXPECT_FLOAT_EQ(music->volume(), 0.4f) << "factor 1 on the music channel";
    // With curBGM cleared the same source counts as an effect. EffectVolume was not lowered here,
    // so the result is 0.8 and not 0.4.
    sound->curBGM = nullptr;
    sound->FadeVolume(music, 1, 0.2f);
    world.RunFor(0.3f, kDt);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f) << "factor 1 on the effect channel";
}

TEST_F(GameSoundTest, DelayedPlayWaitsOnGameTime) {
    AudioSource* kick = sound->kickSound.get();
    sound->PlaySoundDelayed(kick, 0.1f);
    eng::Time::set_timeScale(0);
    world.RunFor(0.5f, kDt);
    EXPECT_FALSE(kick->isPlaying()) << "a paused game holds the wait";
    eng::Time::set_timeScale(1);
    // Six steps of 0.02 s, one more than the 0.1 s delay needs.
    world.RunFor(0.12f, kDt);
    EXPECT_TRUE(kick->isPlaying());
    sound->StopSoundDelayed(kick, 0.1f);
    world.RunFor(0.12f, kDt);
    EXPECT_FALSE(kick->isPlaying());
}

TEST_F(GameSoundTest, SoundPlayPlaysThroughTheManagerEachTimeItIsEnabled) {
    GameObject* coin = GameObject::Create("CoinSound");
    // Built while inactive, so that enabling it is the first thing SoundPlay reacts to, with the
    // source and its clip already in place.
    coin->SetActive(false);
    auto* src = coin->AddComponent<AudioSource>();
    src->set_clip(eng::AudioClip::Create("coin", 1));
    coin->AddComponent<SoundPlay>();
    coin->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    // The test never clears this flag, so SoundPlay did; the sound starts through the manager and
    // not by itself.
    EXPECT_FALSE(src->playOnAwake);
    // Outlasts the one-second clip, so the second enabling has to start the sound anew.
    world.RunFor(1.2f, kDt);
    EXPECT_FALSE(src->isPlaying());
    coin->SetActive(false);
    coin->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
}

TEST(GameSoundAssetTest, TheAuthoredManagerHasEverySourceWithItsClip) {
    eng::World world;
    // The component types must be registered before the template that uses them is loaded.
    // Clearing the log next limits the error check at the end to lines written from the load
    // onwards.
    RegisterPlayComponents();
    eng::Log::Clear();
    eng::GameObject* tpl = world.assets().LoadTemplate("GameSound");
    ASSERT_NE(tpl, nullptr);
    auto* sound = GameObject::Instantiate(*tpl)->GetComponent<GameSound>();
    ASSERT_EQ(GameSound::Instance(), sound);
    for (const GameSound::Source* s : {&sound->addScoreSound, &sound->cokeCanHitSound, &sound->fallInWaterSound,
                                       &sound->failureSound, &sound->warningSound, &sound->winSound,
                                       &sound->drinkWaterSound, &sound->pillSound, &sound->kickSound,
                                       &sound->firstVisit, &sound->storeClose, &sound->btnClickSound,
                                       &sound->explodeSound, &sound->bombSound, &sound->trapSound,
                                       &sound->rainbowSound, &sound->bubbleSound, &sound->purchaseSound}) {
        ASSERT_TRUE(*s);
        EXPECT_NE((*s)->clip(), nullptr) << (*s)->gameObject().name();
        EXPECT_FALSE((*s)->isPlaying());
    }
    EXPECT_FALSE(sound->curBGM);
    UIManager::PlayClick();
    EXPECT_TRUE(sound->btnClickSound->isPlaying()) << "buttons click through the manager";
    // The click source is held outside this world, so it is reset before the world and its sources
    // go.
    UIManager::ClickSound() = nullptr;
    for (const auto& line : eng::Log::Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}
