#pragma once
// The whale half of a level: when the bubble `timelineBubble` starts to carry
// the player, the cut-scene plays (its timeline's events start the tweens of
// the bubble and of the jellyfish model), the music fades out, and after 8 s
// the cut-scene goes, the level camera comes back and the hidden whale half
// `whaleItems` is shown, which brings the whale (PlayerWhale). The cut-scene's
// jellyfish model is removed 5 s later.
//
// Authored fields name objects of the manager's tree: "whaleItems",
// "timeline1" (hidden until the cut-scene, then shown; carries the Timeline), "boomSound" (an AudioSource),
// "jellyFishModle" and "timelineBubble" (a Bubble). A missing one logs
// "<name> is null" and its steps are skipped; the others still run.
// The intro is this component's routine, so it dies with the scene.
#include <string>

#include "engine/anim/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

class Bubble;

class WhaleSceneManager : public eng::Component, public eng::SceneSingleton<WhaleSceneManager> {
public:
    using eng::SceneSingleton<WhaleSceneManager>::Instance;

    static constexpr const char* kBombEffect = "Effect/WhaleBombEffect";
    static constexpr int kBombEffectCount = 3;
    static constexpr float kIntroDelay = 0.2f;
    static constexpr float kMusicFadeTime = 7;
    static constexpr float kCutSceneTime = 8;
    static constexpr float kJellyFishTime = 5;

    eng::Ref<eng::GameObject> whaleItems;
    eng::Ref<eng::GameObject> timeline1;
    eng::Ref<eng::Timeline> timeline;  // taken from timeline1 at start
    eng::Ref<eng::AudioSource> boomSound;
    eng::Ref<eng::GameObject> jellyFishModle;
    eng::Ref<Bubble> timelineBubble;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    void OnBubbleMove();

private:
    eng::Routine WhaleIntro();
};
