/*
 * Runs the course as a loop of attempts: StartStep clears the last character and can, shows one
 * stage and requests a new character, OnPlayerSpawned applies that step's row of rules, and
 * CompleteStep or FailStep ends the attempt and schedules what follows. Much of this passes
 * through named delayed calls, so the order rests on their delays. GameControl's state, character
 * and can are shared with the triggers. stepIndex picks both the stage and the row, so stage order
 * and table order have to agree.
 */
#include "scenes/practice/BabyScene.h"

#include <string>

#include "core/GameControl.h"
#include "data/GameSettings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "play/CameraControl.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "play/ScoreItem.h"
#include "ui/UIManager.h"

namespace {

UIManager* Ui() { return UIManager::Instance(); }

void PlaySound(eng::AudioSource* source) {
    if (GameSound* s = GameSound::Instance()) s->PlaySound(source, true, 1);
}

// The first object of that name that carries an audio source wins; a namesake without one is
// passed over and the search goes on.
eng::Ref<eng::AudioSource> FindSound(eng::GameObject& root, const char* name) {
    eng::AudioSource* source = nullptr;
    root.ForEachInHierarchy([&](eng::GameObject& g) {
        if (!source && g.name() == name) source = g.GetComponent<eng::AudioSource>();
    });
    if (!source) eng::Log::Error(std::string(name) + " is null");
    return source;
}

void SetTitle(const std::string& text) {
    if (UIManager* ui = Ui())
        if (eng::GameObject* title = ui->BabyStepTitle.get())
            if (auto* t = title->GetComponent<eng::Text>()) t->set_text(text);
}

void SetTitleColour(eng::Color colour) {
    if (UIManager* ui = Ui())
        if (eng::GameObject* title = ui->BabyStepTitle.get())
            if (auto* t = title->GetComponent<eng::Text>()) t->set_color(colour);
}

// The course's title, step number, tips and exit instead of the level's pause, speed and settings.
void ShowCourseControls(UIManager& ui, bool course) {
    // The speed control is switched through its parent, so whatever sits beside it there goes with
    // it; without a parent it is left alone.
    eng::Transform* speed = ui.GamingTimeScale.transform();
    for (eng::GameObject* level : {ui.GamingAboutPlayer.gameObject(), ui.GamePauseBtn.gameObject(),
                                   speed && speed->parent() ? &speed->parent()->gameObject() : nullptr,
                                   ui.GamingSettingBtn.gameObject()})
        if (level) level->SetActive(!course);
    for (eng::GameObject* own : {ui.BabyStepTitle.gameObject(), ui.JumpTips.gameObject(), ui.KickTips.gameObject(),
                                 ui.BabyStepIndex.gameObject(), ui.BabySceneExitBtn.gameObject()})
        if (own) own->SetActive(course);
}

void ResetButtonImages(UIManager& ui) {
    for (eng::Image* image : {ui.JumpImage.get(), ui.KickImage.get()})
        if (image) image->transform().set_localScale(eng::Vector3::One());
}

}  // namespace

// ---------------------------------------------------------------- set-up

void BabyScene::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObject(data, "sceneStepRoot", sceneStepRoot);
}

void BabyScene::Awake() {
    SetInstance(this);
    sceneSteps.clear();
    if (eng::GameObject* root = sceneStepRoot.get()) {
        // Child order becomes step order: the third child is sceneSteps[2], played while stepIndex
        // is 2.
        for (eng::Transform* child : root->transform().children()) sceneSteps.emplace_back(&child->gameObject());
    } else {
        eng::Log::Error("sceneStepRoot is null");
    }
    stepCompleteSound = FindSound(gameObject(), "StepCompleteSound");
    stepStartSound = FindSound(gameObject(), "StepStartSound");
}

void BabyScene::OnEnable() {
    if (UIManager* ui = Ui()) ShowCourseControls(*ui, true);
}

void BabyScene::OnDisable() {
    UIManager* ui = Ui();
    if (!ui) return;
    ShowCourseControls(*ui, false);
    // An attempt may have hidden either button, through the step's rules or EndControls, so both
    // are brought back for the levels.
    ui->JumpBtn.SetActive(true);
    ui->KickBtn.SetActive(true);
    ResetButtonImages(*ui);
}

void BabyScene::Start() { StartRoutine(CourseIntro(), "CourseIntro"); }

// Counted from Start: at 0.5 s the first step begins and the level clock is set; at 2 s the game
// UI appears and the start sound plays.
eng::Routine BabyScene::CourseIntro() {
    if (UIManager* ui = Ui()) ui->GamingUI.SetActive(false);
    co_await eng::Wait::Seconds(0.5f);
    StartStep();
    if (GameControl* gc = GameControl::Instance()) gc->levelStartTime = eng::Time::time();
    InvokeStep("ShowUI", 1.5f, &BabyScene::ShowUI);
    co_await eng::Wait::Seconds(1.5f);
    PlaySound(stepStartSound.get());
}

void BabyScene::InvokeStep(const char* name, float delay, void (BabyScene::*step)()) {
    Invoke(name, delay, [this, step] { (this->*step)(); });
}

eng::GameObject* BabyScene::currentStep() const {
    return stepIndex >= 0 && stepIndex < static_cast<int>(sceneSteps.size()) ? sceneSteps[stepIndex].get() : nullptr;
}

// ---------------------------------------------------------------- a step

void BabyScene::StartStep() {
    // Exactly zero stands for no position recorded yet, so the first start leaves the camera where
    // it is.
    if (!(cameraOrigPosition == eng::Vector3::Zero()))
        if (CameraControl* cam = CameraControl::Instance()) cam->transform().set_position(cameraOrigPosition);
    SetTitleColour(eng::Color{1, 1, 1, 1});
    eng::GameObject* step = currentStep();
    if (step)
        if (eng::Transform* points = step->transform().Find("ScoreItem/1"))
            for (eng::Transform* point : points->children())
                if (auto* item = point->gameObject().GetComponent<ScoreItem>()) item->ResetItem();

    if (eng::GameObject* old = GameControl::curPlayerObject.get()) eng::GameObject::Destroy(old);
    // Cleared at once because the new character arrives later: until then the triggers match no
    // object as the character.
    GameControl::curPlayerObject = nullptr;
    GameControl::curPlayer = nullptr;
    if (eng::GameObject* can = GameControl::curCanObject.get()) eng::GameObject::Destroy(can);
    GameControl::curCanObject = nullptr;

    // Activates the current stage and switches the others off; with no current stage they all go
    // off.
    for (const auto& s : sceneSteps)
        if (eng::GameObject* g = s.get()) g->SetActive(g == step);
    UIManager* ui = Ui();
    if (ui) {
        ui->BabyStepIndex.SetText(std::to_string(stepIndex + 1) + "/" + std::to_string(sceneSteps.size()));
        ResetButtonImages(*ui);
    }
    GameControl* gc = GameControl::Instance();
    // Reopens the attempt that EndAttempt closed; otherwise the triggers would stay deaf and
    // neither CompleteStep nor FailStep would get past its check.
    if (gc) gc->gameStatue = GameState::Playing;
    if (!step) {
        eng::Log::Error("step " + std::to_string(stepIndex + 1) + " is null");
        return;
    }
    eng::Transform* birth = step->transform().Find("PlayerBirthPosition");
    if (!birth) eng::Log::Error("PlayerBirthPosition is null");
    // Each request gets its own number. If start 4 is made while the character of start 3 is still
    // loading, that one arrives with serial 3, differs from spawnSerial_ and is destroyed instead
    // of joining the newer one.
    const int serial = ++spawnSerial_;
    // The load can outlast the course, so the callback holds a Ref it can test rather than a bare
    // this.
    eng::Ref<BabyScene> self = this;
    eng::World::Current().assets().InstantiateAsync(
        kPlayerAsset, birth ? birth->position() : eng::Vector3{},
        birth ? birth->rotation() : eng::Quaternion::Identity(), nullptr, [self, serial](eng::GameObject* player) {
            if (!player) return;
            BabyScene* scene = self.get();
            if (!scene || scene->spawnSerial_ != serial) {
                eng::GameObject::Destroy(player);
                return;
            }
            scene->OnPlayerSpawned(*player);
        });
}

void BabyScene::OnPlayerSpawned(eng::GameObject& player) {
    GameControl::curPlayerObject = &player;
    GameControl::curPlayer = player.GetComponent<Player>();
    // The character's own practice camera point, where the camera starts the next steps.
    if (eng::Transform* point = player.transform().Find("BabySceneCameraPosition"))
        cameraOrigPosition = point->position();
    // The first step's start sound belongs to CourseIntro, which times it with the UI.
    if (stepIndex != 0) PlaySound(stepStartSound.get());
    if (stepIndex >= kPracticeStepCount) return;  // a stage beyond the table has no rules
    const PracticeStep& row = PracticeSteps()[static_cast<size_t>(stepIndex)];
    SetTitle(row.title);
    if (row.startMove) InvokeStep("StartMove", 1.5f, &BabyScene::StartMove);
    ShowButtons(row.buttons);
    if (Player* p = GameControl::curPlayer.get()) {
        if (row.start == PracticeStart::WaitResume)
            p->StartResumeControl();
        else
            p->StartLevelNoDrink();
    }
}

void BabyScene::ShowButtons(PracticeButtons buttons) {
    const ShownButtons shown = ButtonsFor(buttons, GameSettings::Get().Inverse != 0);
    if (UIManager* ui = Ui()) {
        ui->JumpBtn.SetActive(shown.jumpBtn);
        ui->KickBtn.SetActive(shown.kickBtn);
    }
}

void BabyScene::ShowKickOnly() { ShowButtons(PracticeButtons::KickOnly); }
void BabyScene::ShowJumpOnly() { ShowButtons(PracticeButtons::JumpOnly); }
void BabyScene::ShowJumpAndKick() { ShowButtons(PracticeButtons::JumpAndKick); }

void BabyScene::ShowUI() {
    if (UIManager* ui = Ui()) ui->GamingUI.SetActive(true);
}

void BabyScene::TagGround(const char* tag) {
    eng::GameObject* step = currentStep();
    eng::Transform* ground = step ? step->transform().Find("Collider") : nullptr;
    if (!ground) return;
    for (eng::Collider* c : ground->gameObject().GetComponentsInChildren<eng::Collider>(true))
        c->gameObject().set_tag(tag);
}

// Running and the ground's tag change together, here and in StopMove; changing just one would
// leave character and ground in different states.
void BabyScene::StartMove() {
    if (Player* p = GameControl::curPlayer.get()) p->CanMove = true;
    TagGround("Untagged");
}

void BabyScene::StopMove() {
    if (Player* p = GameControl::curPlayer.get()) p->CanMove = false;
    TagGround("MoveGround");
}

// ---------------------------------------------------------------- the end of an attempt

void BabyScene::EndControls() {
    // A run that has not begun yet must not begin after the attempt is over.
    CancelInvoke("StartMove");
    if (UIManager* ui = Ui()) {
        ui->JumpBtn.SetActive(false);
        ui->KickBtn.SetActive(false);
    }
    if (Player* p = GameControl::curPlayer.get()) {
        p->ReleaseJump();
        p->StopKick();
    }
}

void BabyScene::CompleteStep() {
    GameControl* gc = GameControl::Instance();
    // Only the first pass or failure gets through, so a second trigger in the same attempt cannot
    // queue another Next and skip a step.
    if (!gc || !EndAttempt(gc->gameStatue)) return;
    EndControls();
    // A pass plays out on a timeline: sound and gold title at 0.5 s, the halt at 0.8 s, the next
    // step at 3 s. StopMove must come before Next, which replaces the character it acts on.
    if (GameSound* s = GameSound::Instance()) s->PlaySoundDelayed(stepCompleteSound.get(), 0.5f);
    InvokeStep("SetCompleteText", 0.5f, &BabyScene::SetCompleteText);
    InvokeStep("StopMove", 0.8f, &BabyScene::StopMove);
    InvokeStep("Next", 3, &BabyScene::Next);
}

void BabyScene::SetCompleteText() {
    SetTitle("完成！");
    SetTitleColour(eng::Color{1, 0.9529412f, 0.19215687f, 1});
}

void BabyScene::FailStep() {
    GameControl* gc = GameControl::Instance();
    if (!gc || !EndAttempt(gc->gameStatue)) return;
    SetTitle("未完成！");
    EndControls();
    // Unlike after a pass, the halt is immediate. EndControls has already cancelled a pending
    // StartMove that would set the character running again.
    StopMove();
    // stepIndex is unchanged, so the same stage starts over; its title returns once the new
    // character has arrived.
    InvokeStep("StartStep", 3, &BabyScene::StartStep);
}

void BabyScene::Next() {
    eng::Log::Info("下一个");
    ++stepIndex;
    UIManager* ui = Ui();
    // With ten stages, the tenth pass raises stepIndex from 9 to 10, which fails this test and
    // ends the course.
    if (stepIndex < static_cast<int>(sceneSteps.size())) {
        if (ui) {
            ui->BabyStepTitle.SetActive(true);
            ui->SetScore(0, 0);
        }
        StartStep();
        return;
    }
    // Set before the controller is told, so the character is already marked as winner when
    // OnPracticeCourseFinished runs.
    if (Player* p = GameControl::curPlayer.get()) p->IsWin = true;
    if (GameControl* gc = GameControl::Instance()) gc->OnPracticeCourseFinished();
    if (ui) {
        ui->BabyStepTitle.SetActive(false);
        ui->JumpBtn.SetActive(false);
        ui->KickBtn.SetActive(false);
        // The reward comes with its own way out: leaving now would skip its message.
        ui->BabySceneExitBtn.SetActive(false);
    }
}
