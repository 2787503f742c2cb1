/*
 * Leads the sword trial from the title through the pulls to success or failure. The intro is a
 * chain of tweens, each starting the next step when it completes: title, camera move, pull
 * controls. The first press starts the Pulling routine, which feeds the pressed flag to PullLoop
 * every frame and picks the ending once no more pulls can come. Both endings show the result panel
 * and then the back button; only success grants and saves the sword.
 */
#include "scenes/sword/SwordSceneManager.h"

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/ItemRecord.h"
#include "data/SaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "play/GameSound.h"
#include "ui/UIManager.h"

namespace {
constexpr eng::Vector3 kFlat{1, 0, 1};
}  // namespace

// ---------------------------------------------------------------- set-up

void SwordSceneManager::Awake() {
    SetInstance(this);
    FindObjects();
}

void SwordSceneManager::FindObjects() {
    for (auto* t : {&sceneCamera, &cameraPosition1, &cameraPosition2, &cameraPosition3, &title, &heartRoot, &sword})
        t->FindUnder(gameObject());
    for (auto* o : {&pullTip, &pullSword, &resultUI}) o->FindUnder(gameObject());
    resultText.FindUnder(gameObject());
    backBtn.FindUnder(gameObject());
    for (auto* s : {&swordSound, &bloodSound, &successSound, &failureSound}) s->FindUnder(gameObject());
}

void SwordSceneManager::Start() {
    const CharacterInfo* character = GameData::Get().CurrentCharacter();
    // Without a character the loop has no hearts, so running() is false from the start and the
    // first press leads straight to the failure ending.
    pull = character ? PullLoop(character->Hearts, character->ExtraHearts) : PullLoop();
    // Taken once, before any pull, so the display keeps the full total while hearts are spent: 3
    // hearts and 2 extra stay a maximum of 5.
    maxHearts = pull.hearts + pull.extraHearts;
    StartRoutine(SwordIntro(), "SwordIntro");

    eng::Ref<SwordSceneManager> self = this;
    backBtn.Do([self](eng::Button& b) {
        b.onClick.AddListener([self] {
            if (SwordSceneManager* m = self.get()) m->OnBackClick();
        });
    });
    if (eng::GameObject* button = pullSword.get()) {
        // Both edges are needed because a pull depends on how long the button is held, not on a
        // click.
        UIManager::AddTrigger(button, eng::PointerEventKind::Down, [self](eng::PointerEvent&) {
            if (SwordSceneManager* m = self.get()) m->OnPullDown();
        });
        UIManager::AddTrigger(button, eng::PointerEventKind::Up, [self](eng::PointerEvent&) {
            if (SwordSceneManager* m = self.get()) m->OnPullUp();
        });
    }
    // The camera is placed at its first position here, where it stays through the title until
    // MoveCameraToPull.
    if (eng::Transform* cam = sceneCamera.get())
        if (eng::Transform* at = cameraPosition1.get()) cam->SetPositionAndRotation(at->position(), at->rotation());
}

// Wraps a method for use as a tween or tip callback. These can fire after the scene has gone, and
// the Ref then turns the call into nothing.
std::function<void()> SwordSceneManager::WhileHere(void (SwordSceneManager::*action)()) {
    eng::Ref<SwordSceneManager> self = this;
    return [self, action] {
        if (SwordSceneManager* m = self.get()) (m->*action)();
    };
}

void SwordSceneManager::Play(const UiRef<eng::AudioSource>& sound) {
    if (GameSound* s = GameSound::Instance()) s->PlaySound(sound.get(), true, 1);
}

void SwordSceneManager::ShowHearts() {
    if (UIManager* ui = UIManager::Instance())
        ui->ShowHearts(heartRoot.get(), pull.hearts, pull.extraHearts, maxHearts, true);
}

// ---------------------------------------------------------------- the buttons

void SwordSceneManager::OnPullDown() { StartPull(); }

void SwordSceneManager::StartPull() {
    // Only the first press starts the routine; later presses just set the flag, so two routines
    // never step the same loop.
    if (!pullStarted) {
        pullStarted = true;
        StartRoutine(Pulling(), "PullLoop");
    }
    pressed = true;
}

// Only the flag changes here; the held time goes back to 0 when the routine next steps with it
// cleared.
void SwordSceneManager::OnPullUp() { pressed = false; }

void SwordSceneManager::OnBackClick() {
    if (GameControl* gc = GameControl::Instance()) gc->LeaveToHub();
}

// ---------------------------------------------------------------- the intro

eng::Routine SwordSceneManager::SwordIntro() {
    pullTip.SetActive(false);
    if (eng::Transform* t = title.get()) t->set_localScale(kFlat);
    if (UIManager* ui = UIManager::Instance()) ui->SetLoading(false);
    auto loaded = eng::Wait::Until([] {  // named: see Routine.h
        UIManager* ui = UIManager::Instance();
        return !ui || !ui->IsLoading();
    });
    co_await loaded;
    PopShow(title.get(), WhileHere(&SwordSceneManager::MoveCameraToPull));
}

// Shows the panel for about 3 s in all and leaves it folded. A missing panel calls the follow-up
// directly, so the trial cannot stall on it.
void SwordSceneManager::PopShow(eng::Transform* panel, std::function<void()> then) {
    if (!panel) {
        if (then) then();
        return;
    }
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::Scale(*panel, eng::Vector3::One(), 0.5f))
        .AppendInterval(2)
        .Append(eng::Tweens::Scale(*panel, kFlat, 0.5f))
        .SetTarget(&panel->gameObject())
        .OnComplete([then = std::move(then)] {
            if (then) then();
        });
}

void SwordSceneManager::MoveCameraToPull() {
    title.SetActive(false);
    eng::Transform* cam = sceneCamera.get();
    eng::Transform* to = cameraPosition2.get();
    // Without a camera or a target there is nothing to animate, so the controls come up at once.
    if (!cam || !to) {
        ShowPullControls();
        return;
    }
    eng::Tweens::Move(*cam, to->position(), 1.5f);
    // Both tweens take 1.5 s, but only this one carries the follow-up, so the controls are shown
    // once.
    eng::Tweens::Rotate(*cam, to->rotation(), 1.5f).OnComplete(WhileHere(&SwordSceneManager::ShowPullControls));
}

void SwordSceneManager::ShowPullControls() {
    ShowHearts();
    pullTip.SetActive(true);
    pullSword.SetActive(true);
    // Without a pull button there is no trial, only the way out.
    if (!pullSword) backBtn.SetActive(true);
}

// ---------------------------------------------------------------- the pulls

eng::Routine SwordSceneManager::Pulling() {
    pullSword.SetActive(true);
    while (pull.running()) {
        co_await eng::Wait::NextFrame();
        // A false result means that no pull was made this frame, so the shake, the hearts and the
        // sound are skipped.
        if (!pull.Step(eng::Time::deltaTime(), pressed)) continue;
        // Once per pull, not every frame.
        if (eng::Transform* cam = sceneCamera.get()) ShakeCamera(*cam);
        ShowHearts();
        Play(bloodSound);
    }
    if (eng::GameObject* tip = pullTip.get())
        if (auto* text = tip->GetComponentInChildren<eng::Text>(true)) text->set_text("点击屏幕退出");
    // The new text is set while the tip is being hidden; the tip returns with it in AfterFailure
    // or ShowPullTip.
    pullTip.SetActive(false);

    // Decided by the pull count, not by the hearts left: with exactly 13 hearts, the 13th pull
    // spends the last one and still succeeds.
    if (!pull.succeeded()) {
        co_await eng::Wait::Seconds(1);
        resultUI.SetActive(true);
        resultText.SetText("试炼失败！");
        Play(failureSound);
        if (eng::Transform* panel = resultUI.transform()) panel->set_localScale(kFlat);
        PopShow(resultUI.transform(), WhileHere(&SwordSceneManager::AfterFailure));
        co_return;
    }
    if (eng::Transform* cam = sceneCamera.get()) ShakeCamera(*cam);
    // The shake lasts 0.3 s and puts the camera back when it ends, so the wait keeps that from
    // undoing the move that follows.
    co_await eng::Wait::Seconds(1);
    if (eng::Transform* cam = sceneCamera.get())
        if (eng::Transform* shot = cameraPosition3.get()) eng::Tweens::Move(*cam, shot->position(), 0.5f);
    Play(swordSound);
    if (eng::Transform* blade = sword.get()) {
        // The blade rises by one unit, and the success panel waits for it; without a blade the
        // panel comes at once.
        eng::Tweens::Move(*blade, blade->position() + eng::Vector3::Up(), 0.5f)
            .OnComplete(WhileHere(&SwordSceneManager::ShowSuccess));
    } else {
        ShowSuccess();
    }
}

void SwordSceneManager::ShakeCamera(eng::Transform& t) {
    // The pose is stored before the shake and restored after it, so repeated shakes do not add up
    // to a drift.
    const eng::Vector3 position = t.position();
    const eng::Quaternion rotation = t.rotation();
    eng::Ref<eng::GameObject> shaken = &t.gameObject();
    eng::Tweens::ShakeRotation(t, 0.3f, {0.3f, 0.3f, 0.3f}, 60, 180, true).OnComplete([shaken, position, rotation] {
        if (eng::GameObject* g = shaken.get()) g->transform().SetPositionAndRotation(position, rotation);
    });
}

// ---------------------------------------------------------------- the end

void SwordSceneManager::ShowSuccess() {
    resultUI.SetActive(true);
    resultText.SetText("试炼完成！");
    Play(successSound);
    if (eng::Transform* panel = resultUI.transform()) panel->set_localScale(kFlat);
    // The reward is granted only when the panel has folded away again, about 3 s later.
    PopShow(resultUI.transform(), WhileHere(&SwordSceneManager::GrantSwordReward));
}

void SwordSceneManager::GrantSwordReward() {
    // Created apart from GameControl, because the tip below needs the item's name even if there is
    // no GameControl.
    ItemRecord item = ItemRecord::CreateItem(kSwordId, 1);
    GameControl* gc = GameControl::Instance();
    if (gc) gc->AddToBackpack(item, -1, true);
    // Saved at once: leaving by the back button must not lose the sword.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SavePackageItems();
    pullSword.SetActive(false);
    backBtn.SetActive(true);
    if (UIManager* ui = UIManager::Instance())
        ui->ShowTips("获得 " + item.FullName + " !", -1, WhileHere(&SwordSceneManager::ShowPullTip));
    // Checked last, when the sword is already in the backpack.
    if (gc) gc->CheckTasks(kAchievementId);
}

// Nothing is granted or saved here, and the pull button goes away, so the way out is all that is
// left.
void SwordSceneManager::AfterFailure() {
    pullTip.SetActive(true);
    pullSword.SetActive(false);
    backBtn.SetActive(true);
}

void SwordSceneManager::ShowPullTip() { pullTip.SetActive(true); }
