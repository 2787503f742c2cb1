/*
 * Runs one timed round of collecting coins, from scene load to the way back to the hub. Start
 * launches two routines: one waits for loading to end and the coin pool to exist, then shows the
 * title and opens play; the other lays out coins as soon as the pool exists and refills the field
 * while isGaming holds. The template's load callback sets coinsLoaded_ or coinsFailed_, and both
 * routines wait on these flags. Play starts the countdown, whose end clears isGaming, credits
 * coinCount and finally shows the button.
 */
#include "scenes/precious/PreciousSceneManager.h"

#include "core/GameControl.h"
#include "data/SaveLoadManager.h"
#include "economy/AdRewards.h"
#include "economy/Backpack.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "play/GameSound.h"
#include "play/PoolObjectControl.h"
#include "play/SceneObjectPoolManager.h"
#include "play/SoundPlay.h"
#include "play/TemplatePool.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kCoinPool = "Coin";
constexpr const char* kSoundPool = "CoinSound";
constexpr int kSoundCount = 10;
const eng::Vector3 kFlat{1, 0, 1};

SceneObjectPoolManager* Pools() { return SceneObjectPoolManager::Instance(); }
}  // namespace

void PreciousSceneManager::Awake() {
    SetInstance(this);
    // A draw that was set before waking is kept; the random one is only the default.
    if (!draw) draw = [](int n) { return eng::Random::Range(0, n); };
    FindObjects();
    // The listener holds a Ref instead of this, so a click that arrives after the manager is gone
    // does nothing.
    eng::Ref<PreciousSceneManager> self = this;
    BackBtn.Do([self](eng::Button& b) {
        b.onClick.AddListener([self] {
            if (PreciousSceneManager* m = self.get()) m->OnBackClick();
        });
    });
    // An index into places is the same number the field hands out, so both are built here from one
    // list and must keep the same length and order.
    places.clear();
    if (eng::Transform* root = CoinPositionRoot.transform())
        for (int i = 0; i < root->childCount(); ++i) places.emplace_back(&root->GetChild(i)->gameObject());
    field = CoinField(static_cast<int>(places.size()));
    // Too few places is no error: SpawnCoins stops when no place is free, so 12 places simply mean
    // at most 12 coins.
    if (static_cast<int>(places.size()) < maxCoinCount)
        eng::Log::Warning("CoinPosition has " + std::to_string(places.size()) + " places for " +
                          std::to_string(maxCoinCount) + " coins");
}

void PreciousSceneManager::FindObjects() {
    // The canvas's own objects first (the kept hub canvas has names of its own), then the scene's.
    auto find = [this](auto& ref) {
        eng::GameObject* found = nullptr;
        gameObject().ForEachInHierarchy([&](eng::GameObject& g) {
            if (!found && g.name() == ref.name()) found = &g;
        });
        // The first match under this object wins; the search by name through the scene is only the
        // fallback.
        ref.Set(found ? found : eng::GameObject::Find(ref.name()));
        if (!ref) eng::Log::Error(ref.name() + " is null");
    };
    for (auto* o : {&GameTips, &TimeCountDownUI, &CoinPositionRoot}) find(*o);
    for (auto* t : {&CoinRoot, &Title, &ResultUI}) find(*t);
    for (auto* t : {&CoinCountText, &TimeCountDown, &ResultText}) find(*t);
    find(BackBtn);
}

void PreciousSceneManager::Start() {
    TimeCountDownUI.SetActive(false);
    TimeCountDown.SetText(std::to_string(gameTime));
    GameTips.SetActive(false);
    ResultUI.SetActive(false);
    BackBtn.SetActive(false);
    // With a y scale of 0 the panels start folded, so the later tween to full scale unfolds them
    // upright.
    for (auto* t : {&Title, &ResultUI})
        if (eng::Transform* tr = t->get()) tr->set_localScale(kFlat);
    LoadCoins();
    MakeSoundPool();
    // Both routines poll flags, so it does not matter whether the template finishes loading before
    // or after they start.
    StartRoutine(IntroSequence(), "IntroSequence");
    StartRoutine(SpawnSequence(), "SpawnSequence");
}

void PreciousSceneManager::OnDestroy() {
    if (Instance() == this) SetInstance(nullptr);
}

void PreciousSceneManager::LoadCoins() {
    eng::Ref<PreciousSceneManager> self = this;
    eng::World::Current().assets().LoadTemplateAsync(kCoinTemplate, [self](eng::GameObject* tpl) {
        PreciousSceneManager* m = self.get();
        if (!m) return;
        SceneObjectPoolManager* pools = Pools();
        if (!tpl || !pools) {
            eng::Log::Error(std::string("coin template '") + kCoinTemplate + "' did not load");
            m->CoinsFailed();
            return;
        }
        // The pool is made before the flag is raised, so a waiting routine that sees coinsLoaded_
        // can look the pool up.
        pools->CreatePool(kCoinPool, tpl, m->CoinRoot.get(), m->maxCoinCount);
        m->coinsLoaded_ = true;
    });
}

void PreciousSceneManager::CoinsFailed() {
    // This flag releases both waiting routines, which then return before the title and the refill
    // loop, so no countdown starts and no coins are credited.
    coinsFailed_ = true;
    if (UIManager* ui = UIManager::Instance()) ui->SetLoading(false);
    // Nothing to tap: the lucky coin goes back, and the way out shows now.
    if (GameControl* gc = GameControl::Instance()) {
        gc->backpack().AddToBackpackById(kLuckyCoinId, 1);
        if (auto* save = SaveLoadManager::Instance()) save->SavePackageItems();
    }
    BackBtn.SetActive(true);
}

bool PreciousSceneManager::coinPoolReady() const {
    SceneObjectPoolManager* pools = Pools();
    // All three are tested because the pool manager or its pool may be absent even after the
    // template has loaded.
    return coinsLoaded_ && pools && pools->objectPool.GetPool(kCoinPool);
}

void PreciousSceneManager::MakeSoundPool() {
    SceneObjectPoolManager* pools = Pools();
    if (!pools) {
        eng::Log::Error("SceneObjectPoolManager is null");
        return;
    }
    eng::GameObject* tpl = eng::GameObject::Create("CoinSound", CoinRoot.get());
    auto* source = tpl->AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
    // The clip and volume are copied from the shared score sound before the pool is created from
    // this template. Without that sound the pool is still made, with no clip set.
    if (GameSound* sound = GameSound::Instance())
        if (eng::AudioSource* score = sound->addScoreSound.get()) {
            source->set_clip(score->clip());
            source->set_volume(score->volume());
        }
    tpl->AddComponent<SoundPlay>();
    pools->CreatePool(kSoundPool, tpl, CoinRoot.get(), kSoundCount);
    tpl->SetActive(false);
}

void PreciousSceneManager::AddCoins(int value) {
    coinCount += value;
    CoinCountText.SetText(std::to_string(coinCount));
    // Each sound object is sent back to its pool by its own control, so quick taps can overlap
    // instead of cutting one sound short.
    if (SceneObjectPoolManager* pools = Pools())
        if (eng::GameObject* s = pools->Spawn(kSoundPool, {}))
            if (auto* control = s->GetComponent<PoolObjectControl>()) control->DespawnAfter(1);
}

void PreciousSceneManager::SpawnCoins() {
    SceneObjectPoolManager* pools = Pools();
    if (!pools) return;
    // Each pass reserves a place, spawns a coin there and ties the two together. With 13 coins
    // lying and a maximum of 16, up to three passes run.
    while (field.coinCount() < maxCoinCount) {
        std::optional<int> place = field.TakeFree(draw);
        if (!place) return;  // every place holds a coin
        eng::GameObject* at = places[*place].get();
        eng::GameObject* coin = at ? pools->Spawn(kCoinPool, at->transform().position(), at->transform().rotation()) : nullptr;
        if (!coin) {
            // TakeFree has already reserved the place, so it must be given back or it would stay
            // taken without a coin. Returning leaves the retry to the next call instead of looping
            // on a failing spawn.
            field.Release(*place);
            return;
        }
        field.Assign(coin, *place);
    }
}

void PreciousSceneManager::FreePosition(eng::GameObject* coin) {
    field.Free(coin);
}

// A missing panel runs the follow-up at once, so the flow goes on without the animation.
void PreciousSceneManager::ShowUI(eng::Transform* panel, std::function<void()> then) {
    if (!panel) {
        if (then) then();
        return;
    }
    eng::Tween t = eng::Tweens::Scale(*panel, eng::Vector3::One(), 0.5f);
    if (then) t.OnComplete(std::move(then));
}

void PreciousSceneManager::ShowTitle(eng::Transform* panel, std::function<void()> then) {
    if (!panel) {
        if (then) then();
        return;
    }
    // Unfolds in 0.5 s, stays for 2 s and folds in 0.5 s, so the follow-up comes after about 3 s.
    auto seq = eng::Tweens::NewSequence();
    seq.Append(eng::Tweens::Scale(*panel, eng::Vector3::One(), 0.5f))
        .AppendInterval(2)
        .Append(eng::Tweens::Scale(*panel, kFlat, 0.5f));
    if (then) seq.OnComplete(std::move(then));
}

eng::Routine PreciousSceneManager::IntroSequence() {
    if (UIManager* ui = UIManager::Instance()) ui->SetLoading(false);
    // A missing UIManager counts as loaded; otherwise the intro would wait forever.
    co_await eng::Wait::Until([] {
        UIManager* u = UIManager::Instance();
        return !u || !u->IsLoading();
    });
    co_await eng::Wait::Until([this] { return coinPoolReady() || coinsFailed_; });
    if (coinsFailed_) co_return;
    eng::Ref<PreciousSceneManager> self = this;
    ShowTitle(Title.get(), [self] {
        if (PreciousSceneManager* m = self.get()) m->BeginPlay();
    });
}

// Setting isGaming releases the second wait in SpawnSequence. The countdown starts only here, so
// the title takes no time from the round.
void PreciousSceneManager::BeginPlay() {
    GameTips.SetActive(true);
    Title.SetActive(false);
    TimeCountDownUI.SetActive(true);
    isGaming = true;
    StartRoutine(CountdownSequence(), "CountdownSequence");
}

eng::Routine PreciousSceneManager::SpawnSequence() {
    co_await eng::Wait::Until([this] { return coinPoolReady() || coinsFailed_; });
    if (coinsFailed_) co_return;
    // The first coins are laid out before play opens, so they already lie there when the title
    // ends.
    SpawnCoins();
    co_await eng::Wait::Until([this] { return isGaming; });
    while (isGaming) {
        SpawnCoins();
        co_await eng::Wait::Seconds(0.5f);
    }
}

// Counts down in a local, so gameTime keeps its value. Start has already shown the full time, so
// with 30 the label goes on from 29 to 0.
eng::Routine PreciousSceneManager::CountdownSequence() {
    int t = gameTime;
    while (t > 0) {
        co_await eng::Wait::Seconds(1);
        --t;
        TimeCountDown.SetText(std::to_string(t));
    }
    StartRoutine(EndSequence(), "EndSequence");
}

eng::Routine PreciousSceneManager::EndSequence() {
    // Clearing the flag first lets the refill loop end at its next check. The coins are credited
    // before the first wait, so the credit does not depend on this routine reaching its end.
    isGaming = false;
    ResultUI.SetActive(true);
    GameTips.SetActive(false);
    ResultText.SetText("结束");
    if (GameControl* gc = GameControl::Instance()) gc->ChangeCoins(coinCount);
    ShowUI(ResultUI.get(), {});
    co_await eng::Wait::Seconds(1);
    ResultText.SetText("获得金币：" + std::to_string(coinCount));
    co_await eng::Wait::Seconds(2);
    GameTips.SetActive(true);
    if (eng::Transform* tips = GameTips.transform(); tips && tips->childCount() > 0)
        if (auto* text = tips->GetChild(0)->gameObject().GetComponent<eng::Text>()) text->set_text("点击屏幕退出");
    BackBtn.SetActive(true);
}

void PreciousSceneManager::OnBackClick() {
    if (GameControl* gc = GameControl::Instance()) {
        gc->adRewards().ForceAdCheck();
        gc->LeaveToHub();
    }
}
