/*
 * Runs the whale's frame loop: Update hands the held buttons, height and boost clock to
 * whale::Step and copies the answer back, and FixedUpdate moves the rigidbody along the resulting
 * velocity. Speed and direction are thus decided per frame, while the travelling happens in the
 * physics step. Steering waits for controlStarted, which is set when the camera glide ends, or at
 * once if there is no glide. The level's items write boostTime and the two eat lists from outside,
 * and the next Update picks them up.
 */
#include "scenes/whale/PlayerWhale.h"

#include <algorithm>

#include "core/GameControl.h"
#include "core/LevelEnd.h"
#include "core/WinTrigger.h"
#include "data/GameSettings.h"
#include "engine/assets/FieldRead.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "play/Bubble.h"
#include "play/CameraControl.h"
#include "play/Circle.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "scenes/whale/WhaleSceneManager.h"
#include "scenes/whale/WhaleSwim.h"
#include "ui/BackgroundCloudUI.h"
#include "ui/BlockHold.h"
#include "ui/UIManager.h"

std::function<float(float, float)> PlayerWhale::draw;

namespace {
constexpr float kPitchMin = 0.8f, kPitchMax = 1.15f;
constexpr float kVolumeMin = 0.7f, kVolumeMax = 1;

// Lowers the failure's input block when the sequence ends, however it ends.
struct FailBlock {
    std::shared_ptr<BlockHold> hold;
    ~FailBlock() { Release(); }
    // Emptying hold makes a second call do nothing, so the destructor can follow an explicit
    // release.
    void Release() {
        if (hold) hold->Release();
        hold.reset();
    }
};
}  // namespace

void PlayerWhale::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    eng::FieldRead read(data, ctx, "PlayerWhale");
    read.Float("heightStep", heightStep);
    read.Float("origMoveSpeed", origMoveSpeed);
    read.Float("fastMoveSpeed", fastMoveSpeed);
}

void PlayerWhale::Awake() {
    SetInstance(this);
    SetCurrent(this);
    // The speed is looked up through the current instance, not a captured pointer, so once the
    // whale is gone the caller gets no value instead of reading a dead object.
    BackgroundCloudUI::WhaleSpeed() = []() -> std::optional<float> {
        if (PlayerWhale* w = Instance()) return w->moveSpeed;
        return std::nullopt;
    };
    animator = gameObject().GetComponentInChildren<eng::Animator>(true);
    sound = gameObject().GetComponentInChildren<eng::AudioSource>(true);
    rb = gameObject().GetComponentInChildren<eng::Rigidbody>(true);
    gameObject().ForEachInHierarchy([this](eng::GameObject& g) {
        // The first match in the walk is kept; later children of the same name are ignored.
        if (!cameraPosition && g.name() == "CameraPosition") cameraPosition = &g;
    });
    trails.clear();
    for (eng::TrailRenderer* t : gameObject().GetComponentsInChildren<eng::TrailRenderer>(true)) trails.emplace_back(t);
    eng::Log::Present(!!animator, "Animator");
    eng::Log::Present(!!sound, "AudioSource");
    eng::Log::Present(!!rb, "Rigidbody");
    eng::Log::Present(!!cameraPosition, "CameraPosition");
    // The height taken here is the middle of the steering band for the whole run, so the whale
    // must already stand in its place when it wakes.
    startPosition = transform().position();
}

void PlayerWhale::Start() {
    if (GameSound* gs = GameSound::Instance(); gs && sound) gs->RememberBaseVolume(sound.get());
    TakeCamera();
    SkinMoveButtons();
    // StopWhale cancels the song by this name, so the two strings must stay the same.
    InvokeRepeating("RandomPlaySound", kSongInterval, kSongInterval, [this] { RandomPlaySound(); });
}

void PlayerWhale::TakeCamera() {
    CameraControl* cam = CameraControl::Instance();
    if (!cam) eng::Log::Error("CameraControl is null");
    if (!cam || !cameraPosition) {
        StartControl();  // no camera move to wait for
        return;
    }
    cam->isMove = false;
    eng::Transform& t = cam->transform();
    eng::Transform& seat = cameraPosition->transform();
    // It turns to the seat's view at once and glides onto it.
    t.set_rotation(seat.rotation());
    // The camera keeps its place in the world while it changes parent, so its local position
    // becomes the distance still to cover. Gliding that to zero ends on the seat even though the
    // whale swims on meanwhile.
    t.SetParent(&seat, true);
    eng::Ref<PlayerWhale> self = this;
    eng::Tweens::LocalMove(t, eng::Vector3::Zero(), kCameraMoveTime).OnComplete([self] {
        if (PlayerWhale* w = self.get()) w->StartControl();
    });
}

void PlayerWhale::StartControl() { controlStarted = true; }

void PlayerWhale::SkinMoveButtons() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The picture goes with the button's job: with the controls swapped the
    // jump button holds the whale up.
    const bool swapped = GameSettings::Get().Inverse != 0;
    ui->SetSprite("UI", swapped ? ui->JumpImage.get() : ui->KickImage.get(), "MoveUp");
    ui->SetSprite("UI", swapped ? ui->KickImage.get() : ui->JumpImage.get(), "MoveDown");
}

void PlayerWhale::OnDestroy() {
    if (UIManager* ui = UIManager::Instance()) ui->BindJumpKickButtons();
    // Another whale may have registered since; only the registered one clears the slot.
    if (Instance() == this) SetInstance(nullptr);
}

// Compares z alone, and strictly: with the goal at z 500 the whale is past it beyond 700, not at
// 700. Before steering starts the answer is no wherever the whale is.
bool PlayerWhale::PastTheGoal() const {
    const WinTrigger* goal = WinTrigger::Instance();
    if (!goal || !controlStarted) return false;
    return transform().position().z > goal->transform().position().z + kPastGoalLimit;
}

// A null time leaves each trail the duration it had, so after a boost the trails stop emitting but
// keep their last setting.
void PlayerWhale::ApplyTrails(bool emit, const float* time) {
    for (const auto& ref : trails) {
        eng::TrailRenderer* t = ref.get();
        if (!t) continue;
        t->emitting = emit;
        if (time) t->time = *time;
    }
}

void PlayerWhale::Update() {
    // This repeats every frame beyond the goal; WhaleFail ignores the call unless the game is
    // Playing. The early return also freezes speed, blend and mouth.
    if (PastTheGoal()) {
        WhaleFail();
        return;
    }
    const float dt = eng::Time::deltaTime();
    const eng::Vector3 at = transform().position();
    const whale::SwimState state{at.y, moveSpeed, upBlend, boostTime, isBoosting};
    const whale::SwimInput input{isUp, isDown, startPosition.y, heightStep, origMoveSpeed, fastMoveSpeed};
    const whale::SwimFrame frame = whale::Step(state, input, dt);
    moveSpeed = frame.state.moveSpeed;
    boostTime = frame.state.boostTime;
    isBoosting = frame.state.isBoosting;
    upBlend = frame.state.upBlend;
    velocity = frame.velocity;
    ApplyTrails(frame.trailsEmit, frame.trailTime ? &*frame.trailTime : nullptr);
    // Step changes the height only at the edges of the band; elsewhere the transform is left to
    // the rigidbody's movement.
    if (frame.state.y != at.y) transform().set_position({at.x, frame.state.y, at.z});

    // A target can be destroyed without leaving the finder's trigger, and a dead entry would hold
    // the mouth open.
    std::erase_if(eatTargetList, [](const eng::Ref<eng::GameObject>& r) { return !r; });
    if (eng::Animator* a = animator.get()) {
        a->set_speed(whale::AnimatorSpeed(moveSpeed, origMoveSpeed, isSwimming));
        a->SetBool("Eat", !eatTargetList.empty());
        // Eaten objects stay until the "Eat" state on layer 1 is 85 percent through, so they don't
        // vanish the moment the mouth touches them.
        if (!eatList.empty() && a->layerCount() > 1) {
            const eng::AnimatorStateInfo mouth = a->GetCurrentAnimatorStateInfo(1);
            if (mouth.IsName("Eat") && mouth.normalizedTime >= kEatDoneTime) DestroyEaten();
        }
        a->SetFloat("Up", upBlend);
    }
}

void PlayerWhale::FixedUpdate() {
    // Both kinds of heart count together: 0 hearts and 2 extra still swims. With no current player
    // the test is passed over.
    if (const Player* p = GameControl::curPlayer.get(); p && p->Hearts + p->ExtraHearts <= 0) return;
    if (!isSwimming || !rb) return;
    rb->MovePosition(whale::Move(rb->position(), velocity, moveSpeed, controlStarted, eng::Time::fixedDeltaTime()));
}

void PlayerWhale::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Circle") || other.gameObject().name() != "Slow") return;
    if (Circle* ring = other.gameObject().GetComponentInParent<Circle>()) ring->Break();
}

// Clearing isSwimming is what makes the stop last: FixedUpdate no longer moves the body, and
// AnimatorSpeed returns 0 when Update next sets the animator's speed.
void PlayerWhale::StopWhale() {
    isSwimming = false;
    if (eng::Animator* a = animator.get()) a->set_speed(0);
    CancelInvoke("RandomPlaySound");
}

// Needs the state Playing and leaves it at End, so further calls cannot start a second failure
// sequence.
void PlayerWhale::WhaleFail() {
    GameControl* gc = GameControl::Instance();
    if (!gc || gc->gameStatue != GameState::Playing) return;
    StopWhale();
    StartRoutine(WhaleFailSequence(), "WhaleFailSequence");
    gc->levelEndTime = eng::Time::time();
    gc->gameStatue = GameState::End;
}

eng::Routine PlayerWhale::WhaleFailSequence() {
    // Lives in the routine's frame, so if the whale is destroyed during the wait the destructor
    // lowers the block.
    FailBlock block;
    if (UIManager* ui = UIManager::Instance()) block.hold = BlockHold::Raise(*ui);
    co_await eng::Wait::Seconds(kFailBlockTime);
    // Lowered before the result is shown, so the result doesn't open under the input block.
    block.Release();
    if (GameControl* gc = GameControl::Instance()) gc->levelEnd().ShowGameResultFailed();
}

bool PlayerWhale::CanCameAlong() const {
    const WhaleSceneManager* scene = WhaleSceneManager::Instance();
    const Bubble* bubble = scene ? scene->timelineBubble.get() : nullptr;
    return bubble && bubble->hasCan;
}

void PlayerWhale::DestroyEaten() {
    for (const auto& ref : eatList)
        if (eng::GameObject* go = ref.get()) eng::GameObject::Destroy(go);
    eatList.clear();
}

float PlayerWhale::Draw(float min, float max) const { return draw ? draw(min, max) : eng::Random::Range(min, max); }

void PlayerWhale::RandomPlaySound() {
    eng::AudioSource* s = sound.get();
    // Pitch is set on the source itself, while volume goes through GameSound, which was told this
    // source's base volume in Start.
    if (s) s->set_pitch(Draw(kPitchMin, kPitchMax));
    if (GameSound* gs = GameSound::Instance()) gs->PlaySound(s, true, Draw(kVolumeMin, kVolumeMax));
}

// The finder's trigger and the item's own can both report the same object, hence the search before
// adding.
void PlayerWhale::AddOnce(std::vector<eng::Ref<eng::GameObject>>& list, eng::GameObject* go) {
    if (!go) return;
    if (std::find(list.begin(), list.end(), eng::Ref<eng::GameObject>(go)) == list.end()) list.emplace_back(go);
}

void PlayerWhale::Remove(std::vector<eng::Ref<eng::GameObject>>& list, const eng::GameObject* go) {
    std::erase_if(list, [go](const eng::Ref<eng::GameObject>& r) { return r.get() == go; });
}
