/*
 * Directs the change from the first half of the level to the whale half. Start hooks the bubble's
 * OnMove, and that callback starts the timed WhaleIntro routine. With its waits added up, the
 * cut-scene gives way to the whale half 8.2 s after the bubble moves, and the jellyfish model goes
 * at 13.2 s.
 */
#include "scenes/whale/WhaleSceneManager.h"

#include "engine/assets/LoadContext.h"
#include "engine/core/Log.h"
#include "play/Bubble.h"
#include "play/CameraControl.h"
#include "play/GameSound.h"
#include "play/SceneObjectPoolManager.h"

void WhaleSceneManager::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObject(data, "whaleItems", whaleItems);
    ctx.BindObject(data, "timeline1", timeline1);
    ctx.BindComponent(data, "boomSound", boomSound);
    ctx.BindObject(data, "jellyFishModle", jellyFishModle);
    ctx.BindComponent(data, "timelineBubble", timelineBubble);
}

// Has to cover every reference the class holds, including timeline, which Load does not bind
// because Start looks it up. A new reference field belongs here too.
void WhaleSceneManager::RemapRefs(const eng::RefRemap& m) {
    whaleItems.Remap(m);
    timeline1.Remap(m);
    timeline.Remap(m);
    boomSound.Remap(m);
    jellyFishModle.Remap(m);
    timelineBubble.Remap(m);
}

void WhaleSceneManager::Awake() { SetInstance(this); }

void WhaleSceneManager::OnDestroy() {
    if (Instance() == this) SetInstance(nullptr);
}

void WhaleSceneManager::Start() {
    if (eng::Log::Present(!!timeline1, "timeline1")) timeline = timeline1->GetComponent<eng::Timeline>();
    eng::Log::Present(!!whaleItems, "whaleItems");
    eng::Log::Present(!!jellyFishModle, "jellyFishModle");
    eng::Log::Present(!!boomSound, "boomSound");
    if (eng::Log::Present(!!timelineBubble, "timelineBubble")) {
        eng::Ref<WhaleSceneManager> self = this;
        // The callback holds a Ref, so a bubble that moves after the manager is gone does nothing.
        timelineBubble->OnMove = [self] {
            if (WhaleSceneManager* m = self.get()) m->OnBubbleMove();
        };
    }
    // Prepares three copies under the same path that WhaleBomb plays when it bursts.
    if (SceneObjectPoolManager* pools = SceneObjectPoolManager::Instance())
        pools->CreatePool(kBombEffect, kBombEffectCount);
}

void WhaleSceneManager::OnBubbleMove() { StartRoutine(WhaleIntro(), "WhaleIntro"); }

eng::Routine WhaleSceneManager::WhaleIntro() {
    // Shown before the wait, so its parts have started when the timeline's first events come.
    if (timeline1) timeline1->SetActive(true);
    co_await eng::Wait::Seconds(kIntroDelay);
    if (eng::Timeline* t = timeline.get()) t->Play();
    else eng::Log::Error("timeline is null");
    // The fade takes 7 s of the 8 s wait, so the music is silent about a second before the whale
    // half appears.
    if (GameSound* gs = GameSound::Instance()) gs->FadeVolume(gs->curBGM.get(), 0, kMusicFadeTime);
    co_await eng::Wait::Seconds(kCutSceneTime);
    if (timeline1) timeline1->SetActive(false);
    // The camera is switched on before whaleItems because the whale takes it over when it starts.
    if (CameraControl* cam = CameraControl::Instance()) cam->gameObject().SetActive(true);
    if (whaleItems) whaleItems->SetActive(true);
    co_await eng::Wait::Seconds(kJellyFishTime);
    if (jellyFishModle) eng::GameObject::Destroy(jellyFishModle.get());
}
