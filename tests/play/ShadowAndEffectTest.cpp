/*
 * Checks how shadows and camera effects follow the settings, the level and the character's mood.
 * Shadow and effect controls gather in static lists, and the static functions RefreshAll,
 * ApplyMoodAll and ResetEffectsAll act on those lists. An ill mood inverts the mood cameras and
 * switches shadows off, with isShadow remembering that they have to come back. Changing the mood
 * data does nothing by itself, so a test calls ApplyMoodAll after it.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/NormaLevelManager.h"
#include "data/SettingsApplier.h"
#include "data/TextColors.h"
#include "engine/render/Camera.h"
#include "play/PlayerShadowControl.h"
#include "play/PostEffectControl.h"
#include "play/SceneShadowControl.h"

using eng::PostEffectKind;

class ShadowAndEffectTest : public LevelFixture {
protected:
    // The lists and the flag are static and outlive a test. They are cleared before and after, so
    // controls of one world are not visited in another.
    ShadowAndEffectTest() {
        ShadowControl::shadowControls.clear();
        PostEffectControl::postEffectControls.clear();
        PostEffectControl::isShadow = 0;
    }
    ~ShadowAndEffectTest() override {
        ShadowControl::shadowControls.clear();
        PostEffectControl::postEffectControls.clear();
        PostEffectControl::isShadow = 0;
    }
    eng::GameObject& ShadowObject(const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->AddComponent<PlayerShadowControl>();
        return *go;
    }
    PostEffectControl& MoodCamera(bool mood) {
        eng::GameObject* go = eng::GameObject::Create("Camera");
        // The camera object stays inactive until the camera, its effect and the mood flag are set,
        // so the control finds them complete when it is activated.
        go->SetActive(false);
        eng::Camera* cam = go->AddComponent<eng::Camera>();
        cam->Effect(PostEffectKind::RgbSplit);
        PostEffectControl* c = go->AddComponent<PostEffectControl>();
        c->isMoodChange = mood;
        go->SetActive(true);
        return *c;
    }
    // Writes straight to the current character's record, the same data that the effects read when
    // the mood is applied.
    void SetMood(Mood m) {
        CharacterInfo& c = GameData::Get().Characters[GameData::Get().CurPlayerIndex];
        c.Mood = static_cast<int>(m);
    }
};

TEST_F(ShadowAndEffectTest, ShadowsFollowTheSettingAndTheLevelAndDroppedControlsAreSkipped) {
    GameSettings::Get().Shadow = 1;
    eng::GameObject& a = ShadowObject("A");
    eng::GameObject& b = ShadowObject("B");
    eng::GameObject& c = ShadowObject("C");
    EXPECT_TRUE(a.activeSelf());

    // B is destroyed while the shadow list still matters. The refresh must get past it to C and
    // end with two controls.
    eng::GameObject::DestroyImmediate(&b);
    // The level's flag outranks the player's setting: Shadow is still 1, yet the refresh turns the
    // shadows off.
    eng::GameObject::Create("Level")->AddComponent<NormaLevelManager>()->isShadowOff = true;
    ShadowControl::RefreshAll();
    EXPECT_EQ(ShadowControl::shadowControls.size(), 2u);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(c.activeSelf());
}

TEST_F(ShadowAndEffectTest, SceneShadowFollowsThePlayerOnlyWhilePlaying) {
    MakeController();
    eng::GameObject* p = eng::GameObject::Create("P");
    GameControl::curPlayerObject = p;
    eng::GameObject* s = eng::GameObject::Create("S");
    s->AddComponent<SceneShadowControl>();
    p->transform().set_position({1, 2, 3});
    // The player has already been moved, so a shadow still at the origin shows that the game state
    // holds it back. Two frames of play then bring it to the player's position.
    gc->gameStatue = GameState::End;
    world->RunFrames(2);
    EXPECT_EQ(s->transform().position(), eng::Vector3::Zero());
    gc->gameStatue = GameState::Playing;
    world->RunFrames(2);
    EXPECT_EQ(s->transform().position(), eng::Vector3(1, 2, 3));
}

TEST_F(ShadowAndEffectTest, IllMoodInvertsAndHoldsShadowsOffUntilTheMoodIsNormal) {
    // Connects the settings code to the shadow list. Without this hook a shadow setting changed by
    // the mood would not reach the shadow objects.
    SettingsApplier::Hooks().RefreshShadows = &ShadowControl::RefreshAll;
    GameSettings::Get().Shadow = 1;
    eng::GameObject& shadow = ShadowObject("Shadow");
    PostEffectControl& cam = MoodCamera(true);
    PostEffectControl& plain = MoodCamera(false);
    SetMood(Mood::Ill);
    PostEffectControl::ApplyMoodAll();
    EXPECT_TRUE(cam.IsOn(PostEffectKind::Invert));
    // This camera has isMoodChange off, so the mood passes it by although it is in the same list.
    EXPECT_FALSE(plain.IsOn(PostEffectKind::Invert));
    EXPECT_EQ(PostEffectControl::isShadow, 1);
    EXPECT_FALSE(shadow.activeSelf());

    // Moves from one mood straight to another. The invert effect must go, the split must come on,
    // and the shadows held off by the illness return, with the setting back at 1.
    SetMood(Mood::Schizophrenia);
    PostEffectControl::ApplyMoodAll();
    EXPECT_FALSE(cam.IsOn(PostEffectKind::Invert));
    EXPECT_TRUE(cam.IsOn(PostEffectKind::RgbSplit));
    EXPECT_EQ(PostEffectControl::isShadow, 0);
    EXPECT_TRUE(shadow.activeSelf());
    EXPECT_EQ(GameSettings::Get().Shadow, 1);

    PostEffectControl::ResetEffectsAll();
    EXPECT_FALSE(cam.IsOn(PostEffectKind::RgbSplit));
}

TEST_F(ShadowAndEffectTest, IllMoodWithShadowsOffLeavesThemOff) {
    GameSettings::Get().Shadow = 0;
    MoodCamera(true);
    SetMood(Mood::Ill);
    PostEffectControl::ApplyMoodAll();
    // The flag stays 0 because the mood switched nothing off. Were it set, a later change of mood
    // could turn on shadows that the player had disabled.
    EXPECT_EQ(PostEffectControl::isShadow, 0);
    EXPECT_EQ(GameSettings::Get().Shadow, 0);
}

TEST_F(ShadowAndEffectTest, SplitCurveAndColourTag) {
    // The curve is sampled at its start, middle and end: it runs from -30 through 0 to 30, so the
    // split changes sides halfway.
    EXPECT_FLOAT_EQ(PostEffectControl::RgbSplitCurve(0), -30);
    EXPECT_FLOAT_EQ(PostEffectControl::RgbSplitCurve(0.5f), 0);
    EXPECT_FLOAT_EQ(PostEffectControl::RgbSplitCurve(1), 30);
    // Channels from 0 to 1 become two hex digits each, in the order red, green, blue, alpha, so
    // {1, 0, 0, 1} gives FF0000FF.
    EXPECT_EQ(TextColors::ColorText("abc", {1, 0, 0, 1}), "<color=#FF0000FF>abc</color>");
}
