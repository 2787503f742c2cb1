/*
 * Drives the scene as a chain of routines. FloatCityIntro loads the dialog for the current mode,
 * plays two timelines and starts AutoDialog, which shows the pages and applies each entry's
 * action. The choose action opens the board and holds the dialog through choiceOpen until
 * OnOptionChosen has granted, saved and closed everything. When the entries run out,
 * onDialogFinished either leaves for the hub or starts EndingSequence, which starts
 * CheckPlayerPosition to keep the runner on the road.
 */
#include "scenes/floatcity/FloatCitySceneControl.h"

#include <cstdio>
#include <optional>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemRecord.h"
#include "data/SaveLoadManager.h"
#include "economy/Backpack.h"
#include "engine/assets/FieldRead.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/render/CameraBlend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "scenes/floatcity/DialogPages.h"
#include "ui/UIManager.h"

namespace {

void Show(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
bool Shown(const eng::GameObject* g) { return g && g->activeSelf(); }

bool PointerHeld() { return eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0; }

// The first object of that name below root (root itself excluded).
eng::GameObject* FindBelow(eng::GameObject* root, const std::string& name) {
    eng::GameObject* found = nullptr;
    if (!root) return nullptr;
    root->ForEachInHierarchy([&](eng::GameObject& g) {
        // The walk goes on after a match, so the !found test is what keeps the first object when
        // names repeat.
        if (!found && &g != root && g.name() == name) found = &g;
    });
    return found;
}

void SetBodyKinematic(eng::GameObject* g, bool on) {
    if (auto* body = g ? g->GetComponent<eng::Rigidbody>() : nullptr) body->set_isKinematic(on);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void FloatCitySceneControl::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    for (auto [key, ref] : {std::pair{"Step1", &Step1}, {"Step2", &Step2}, {"cankingCamera", &cankingCamera},
                            {"playerCamera", &playerCamera}, {"endCamera", &endCamera},
                            {"canKingDialog_1", &canKingDialog_1}, {"canKingDialog_2", &canKingDialog_2},
                            {"playerDialog", &playerDialog}, {"ChooseRoot", &ChooseRoot}, {"BlackBG", &BlackBG},
                            {"canking", &canking}, {"ground", &ground}, {"endRoad", &endRoad}, {"player", &player},
                            {"can", &can}})
        ctx.BindObject(data, key, *ref);
    ctx.BindComponent(data, "Timeline1", Timeline1);
    ctx.BindComponent(data, "Timeline2", Timeline2);
    ctx.BindComponent(data, "chooseGame", chooseGame);
    eng::FieldRead(data, ctx, "FloatCitySceneControl").Int("maxShowCharCount", maxShowCharCount);
}

void FloatCitySceneControl::Awake() {
    SetInstance(this);
    // Filled only when still empty, so a draw function set before Awake stays in force.
    if (!draw) draw = [](int min, int max) { return eng::Random::Range(min, max); };
}

void FloatCitySceneControl::Start() {
    // Tests all references before any is used, so one start logs every missing object at once; the
    // set-up then goes on with those that exist.
    const std::pair<const char*, bool> required[] = {
        {"Step1", !!Step1}, {"Step2", !!Step2}, {"Timeline1", !!Timeline1}, {"Timeline2", !!Timeline2},
        {"cankingCamera", !!cankingCamera}, {"playerCamera", !!playerCamera}, {"endCamera", !!endCamera},
        {"canKingDialog_1", !!canKingDialog_1}, {"canKingDialog_2", !!canKingDialog_2}, {"playerDialog", !!playerDialog},
        {"ChooseRoot", !!ChooseRoot}, {"BlackBG", !!BlackBG}, {"canking", !!canking}, {"ground", !!ground},
        {"endRoad", !!endRoad}, {"player", !!player}, {"can", !!can}, {"chooseGame", !!chooseGame}};
    for (const auto& [name, present] : required)
        if (!present) eng::Log::Error(std::string(name) + " is null");

    Show(Step1.get(), true);
    Show(Step2.get(), false);
    for (eng::GameObject* bubble : {canKingDialog_1.get(), canKingDialog_2.get(), playerDialog.get()}) {
        SetDialogText(bubble, "");
        Show(bubble, false);
    }
    for (eng::GameObject* g : {cankingCamera.get(), playerCamera.get(), ChooseRoot.get(), BlackBG.get(),
                               endCamera.get(), endRoad.get()})
        Show(g, false);
    Show(ground.get(), true);
    // The ending's runner and can stand still until the ending.
    SetBodyKinematic(player.get(), true);
    SetBodyKinematic(can.get(), true);
    // The runner's Player stays disabled through the whole dialog; EndingSequence enables it
    // again.
    if (auto* p = player ? player->GetComponent<Player>() : nullptr) p->set_enabled(false);
    StartRoutine(FloatCityIntro(), "FloatCityIntro");
    if (ChooseGameControl* chooser = chooseGame.get()) chooser->gameObject().SetActive(false);
}

void FloatCitySceneControl::OnDestroy() { CancelInvoke(); }

// ---------------------------------------------------------------- the story

eng::Routine FloatCitySceneControl::FloatCityIntro() {
    const int mode = GameSettings::Get().LevelDifficulty;
    std::optional<TalkDialog> loaded = TalkDialog::LoadForMode(mode);
    if (!loaded) {
        CannotStart(std::string("对话加载失败: ") + TalkDialog::AssetKey(mode));
        co_return;
    }
    // Kept in the member because AutoDialog reads it long after this routine has ended.
    talkDialog = std::move(*loaded);
    // Must be set before AutoDialog starts, since that routine calls it when the entries run out
    // and silently ends if it is empty.
    onDialogFinished = [this] { OnDialogFinished(); };
    UIManager* ui = UIManager::Instance();
    if (ui) ui->SetLoading(false);
    // Holds the first timeline back until the loading screen is gone, so its opening isn't played
    // unseen. Without a UIManager there is nothing to wait for.
    co_await eng::Wait::Until([] {
        UIManager* u = UIManager::Instance();
        return !u || !u->IsLoading();
    });

    if (GameControl* gc = GameControl::Instance()) gc->ShowLevelTitle();
    Show(Step1.get(), true);
    PlayFromStart(Timeline1.get());
    co_await eng::Wait::Until([this] { return IsTimeline1Done(); });

    Show(Step1.get(), false);
    Show(Step2.get(), true);
    PlayFromStart(Timeline2.get());
    co_await eng::Wait::Until([this] { return IsTimeline2Done(); });

    if (eng::Timeline* t = Timeline2.get()) t->gameObject().SetActive(false);
    Show(cankingCamera.get(), true);
    co_await eng::Wait::Seconds(kPageDelay);
    // With the first bubble already visible, ShowPage puts the king's first line there. If the
    // player speaks first, ShowPage hides it again.
    Show(canKingDialog_1.get(), true);
    Show(playerDialog.get(), true);
    StartRoutine(AutoDialog(), "AutoDialog");
}

// The way out when no dialog could be loaded: it ends the game state, lifts the loading screen
// that would otherwise stay up, and shows a tip. Both of the tip's callbacks are the same
// function, so either one leads to the hub.
void FloatCitySceneControl::CannotStart(const std::string& problem) {
    eng::Log::Error(problem);
    GameControl* gc = GameControl::Instance();
    if (gc) gc->gameStatue = GameState::End;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->SetLoading(false);
    auto back = [] {
        if (GameControl* g = GameControl::Instance()) g->LeaveToHub();
    };
    ui->ShowTips("关卡无法开始，将返回主界面。", -1, back, back);
}

void FloatCitySceneControl::PlayFromStart(eng::Timeline* timeline) {
    if (!timeline) return;
    // Rewinding first makes the time comparison in TimelineDone start from 0 and not from a
    // leftover position.
    timeline->set_time(0);
    timeline->Play();
}

bool FloatCitySceneControl::TimelineDone(eng::Timeline* timeline, float threshold, const char* name) {
    if (!timeline) return true;
    if (timeline->time() >= threshold) return true;
    // Reached only below the threshold, so a stopped timeline here has stopped early. With a
    // threshold of 2.5, one that stops at 1.0 is logged and counts as done, or the intro would
    // wait forever; one that stops at 2.6 has already passed without a log.
    if (timeline->isPlaying()) return false;
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%.1f", threshold);
    eng::Log::Error(std::string(name) + " 在 " + seconds + " 秒前停止");
    return true;
}

// Runs the entries in order. Each page is shown, held for kPageDelay and then left by a tap; the
// entry's action follows its last page. The end of the list is tested inside the loop so that an
// empty list also reaches onDialogFinished.
eng::Routine FloatCitySceneControl::AutoDialog() {
    for (size_t i = 0;; ++i) {
        if (i >= talkDialog.DialogList.size()) {
            if (onDialogFinished) onDialogFinished();
            co_return;
        }
        // A copy, not a reference, so the entry stays valid across the waits below even if
        // talkDialog is changed meanwhile.
        const Dialog entry = talkDialog.DialogList[i];
        // With 10 characters per page, a line of 25 gives 25 / 10 + 1 = 3 pages of 10, 10 and 5. A
        // line of 20 also gives 3, the last one empty, so it takes one more tap.
        for (const std::string& page : CutIntoPages(entry.Text, maxShowCharCount)) {
            ShowPage(entry, page);
            // PointerHeld tests for a held pointer, not a fresh press. Without this delay one
            // touch would run through several pages; with it, a finger kept down turns a page
            // about every 0.25 seconds.
            co_await eng::Wait::Seconds(kPageDelay);
            co_await eng::Wait::Until(PointerHeld);
            UIManager::PlayClick();
        }
        ApplyAction(entry.Action);
        // Passes at once unless the action set choiceOpen; then the next entry waits until
        // OnOptionChosen clears the flag.
        co_await eng::Wait::Until([this] { return IsChoiceClosed(); });
    }
}

// Person 0 is the king and any other value the player. The visible bubble is the only record of
// which of the king's two is in use, so ApplyAction can pick the bubble for his next line just by
// showing it.
void FloatCitySceneControl::ShowPage(const Dialog& entry, const std::string& page) {
    eng::GameObject* king1 = canKingDialog_1.get();
    eng::GameObject* king2 = canKingDialog_2.get();
    if (entry.Person != 0) {
        Show(playerDialog.get(), !page.empty());
        if (!page.empty()) SetDialogText(playerDialog.get(), page);
        Show(king1, false);
        Show(king2, false);
        Show(cankingCamera.get(), false);
        Show(playerCamera.get(), true);
        return;
    }
    // An empty page leaves the cameras alone. As both bubbles are then hidden, the king's next
    // text starts in the first one again, unless an action shows the second in between.
    if (page.empty()) {
        Show(king1, false);
        Show(king2, false);
    } else {
        if (!Shown(king1) && !Shown(king2)) Show(king1, true);
        // The camera follows the bubble: the first with the king's camera, the second with the player's.
        const bool first = Shown(king1);
        Show(first ? king2 : king1, false);
        SetDialogText(first ? king1 : king2, page);
        Show(cankingCamera.get(), first);
        Show(playerCamera.get(), !first);
    }
    Show(playerDialog.get(), false);
}

void FloatCitySceneControl::ApplyAction(DialogAction action) {
    // Closing the bubbles also hands the view to the player's camera, for the plain close action
    // and for the choice alike.
    auto allClose = [this] {
        for (eng::GameObject* bubble : {canKingDialog_1.get(), canKingDialog_2.get(), playerDialog.get()})
            Show(bubble, false);
        Show(playerCamera.get(), true);
        Show(cankingCamera.get(), false);
    };
    switch (action) {
        case DialogAction::None: break;
        case DialogAction::CanKingDialog_1:
        case DialogAction::CanKingDialog_2: {
            // Switches bubble and camera as a pair, matching the pairing in ShowPage, so the
            // king's next page needs no further change of view.
            const bool first = action == DialogAction::CanKingDialog_1;
            Show(canKingDialog_1.get(), first);
            Show(canKingDialog_2.get(), !first);
            Show(playerCamera.get(), !first);
            Show(cankingCamera.get(), first);
            break;
        }
        case DialogAction::AllDialogClose: allClose(); break;
        case DialogAction::Choose: {
            allClose();
            ChooseGameControl* chooser = chooseGame.get();
            // The order matters: the chooser's object is switched on, ShowOptions binds its cards,
            // and only then does StartChooser run, so the cards have their rewards before the game
            // begins.
            if (chooser) chooser->gameObject().SetActive(true);
            const auto& levels = GameData::Get().Levels;
            const auto last = levels.find(LevelInfo::MaxLevelIndex);
            // Looks at ClearCount alone, so clears in simple mode, which are counted in
            // SimpleClearCount, still lead to the first-clear set. A missing level record does
            // too.
            if (last != levels.end() && last->second.ClearCount != 0) ShowRandomOptions();
            else ShowFirstOptions();
            // The chooser lies on the board, so it starts once the board is open (the same frame).
            if (chooser) chooser->StartChooser(kChooserDelay);
            break;
        }
        case DialogAction::Pause: choiceOpen = true; break;
    }
}

void FloatCitySceneControl::SetDialogText(eng::GameObject* bubble, const std::string& text) {
    if (auto* t = bubble ? bubble->GetComponentInChildren<eng::Text>(true) : nullptr) t->set_text(text);
}

// ---------------------------------------------------------------- the options board

void FloatCitySceneControl::ShowFirstOptions() { ShowOptions(FloatCityRewards::kFirstClearSet); }

// ApplyAction has already tested the clear count, so any non-zero value serves here; 1 just steers
// ChooseSet to the draw.
void FloatCitySceneControl::ShowRandomOptions() { ShowOptions(FloatCityRewards::ChooseSet(1, draw)); }

void FloatCitySceneControl::ShowOptions(int set) {
    // Raised here and not by the caller, so any way of opening the board also stops AutoDialog.
    choiceOpen = true;
    shownSet_ = set;
    Show(ChooseRoot.get(), true);
    Show(BlackBG.get(), true);
    const FloatCityRewardSet& rewards = FloatCityRewards::Set(set);
    const char letters[] = {'A', 'B', 'C'};
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Copied into the click handler, which runs long after this loop. The handler also reaches
        // the scene through a Ref and does nothing if that has become null.
        const FloatCityReward reward = rewards[i];
        eng::Ref<FloatCitySceneControl> self = this;
        SetupOption(letters[i], FloatCityRewards::Label(letters[i], reward), [self, reward] {
            if (FloatCitySceneControl* c = self.get()) c->Grant(reward);
        });
    }
}

// Prepares the two objects that share a letter. The one on the board only shows the label and
// loses its click listeners; the card under chooseGame is what grants the reward. If the board's
// object is missing, that is logged and the card is still bound.
void FloatCitySceneControl::SetupOption(char letter, const std::string& label, std::function<void()> reward) {
    const std::string name(1, letter);
    if (eng::GameObject* option = FindBelow(ChooseRoot.get(), name)) {
        if (auto* b = option->GetComponent<eng::Button>()) b->onClick.RemoveAllListeners();
        SetDialogText(option, label);
    } else {
        eng::Log::Error("ChooseRoot/" + name + " is null");
    }
    ChooseGameControl* chooser = chooseGame.get();
    eng::GameObject* card = chooser ? FindBelow(&chooser->gameObject(), name) : nullptr;
    auto* button = card ? card->GetComponent<eng::Button>() : nullptr;
    // A button can only be found through a chooser, so past this test chooser is known to be
    // non-null as well.
    if (!button) {
        eng::Log::Error("chooseGame/" + name + " is null");
        return;
    }
    // Clears the card before binding, so a listener left from an earlier set-up can't grant a
    // second reward on the same click.
    button->onClick.RemoveAllListeners();
    eng::Ref<FloatCitySceneControl> self = this;
    chooser->BindOption(button, [self, reward] {
        if (FloatCitySceneControl* c = self.get()) c->OnOptionChosen(reward);
    });
}

// The kind decides which fields count: coins use only the amount, while colas and items need the
// id too. Without a GameControl nothing is granted, yet OnOptionChosen still closes the board.
void FloatCitySceneControl::Grant(const FloatCityReward& reward) {
    GameControl* gc = GameControl::Instance();
    if (!gc) return;
    switch (reward.kind) {
        case FloatCityReward::Kind::Cola: gc->backpack().AddToBackpackById(reward.id, reward.amount); break;
        case FloatCityReward::Kind::Coins: gc->ChangeCoins(reward.amount); break;
        case FloatCityReward::Kind::Item: {
            ItemRecord item = ItemRecord::CreateItem(reward.id, reward.amount);
            gc->AddToBackpack(item, reward.amount, true);
            break;
        }
    }
}

// Completes the choice in a fixed order: grant the reward, add the level's box, save the backpack,
// count the clear, save the level, close the board. Reopening choiceOpen's gate comes last because
// it lets the dialog continue.
void FloatCitySceneControl::OnOptionChosen(const std::function<void()>& reward) {
    if (reward) reward();
    GameControl* gc = GameControl::Instance();
    // The box's id is the base plus the level index, so index 15 gives 2200015. It comes on top of
    // the chosen reward, whatever that was.
    if (gc) gc->backpack().AddToBackpackById(kLevelBoxBase + LevelInfo::MaxLevelIndex, 1);
    SaveLoadManager* save = SaveLoadManager::Instance();
    // Saved after both additions, so one write covers a reward put in the backpack and the box.
    if (save) save->SavePackageItems();
    auto& levels = GameData::Get().Levels;
    if (auto it = levels.find(LevelInfo::MaxLevelIndex); it != levels.end()) {
        LevelInfo& level = it->second;
        // Each mode has its own counter and passed flag. The count raised in normal mode is the
        // one ApplyAction reads to choose between the first-clear set and a drawn one.
        if (GameControl::IsSimpleMode()) {
            ++level.SimpleClearCount;
            level.SimplePassed = 1;
        } else {
            ++level.ClearCount;
            level.Passed = 1;
        }
        if (save) save->SaveLevelData();
    }
    if (ChooseGameControl* chooser = chooseGame.get()) chooser->gameObject().SetActive(false);
    Show(ChooseRoot.get(), false);
    Show(BlackBG.get(), false);
    choiceOpen = false;
}

// ---------------------------------------------------------------- the ending

void FloatCitySceneControl::OnDialogFinished() {
    if (GameControl::IsSimpleMode()) {
        if (GameControl* gc = GameControl::Instance()) gc->LeaveToHub();
        return;
    }
    StartRoutine(EndingSequence(), "EndingSequence");
}

// Turns the dialog scene into the endless run: it swaps cameras and ground, wakes the physics,
// waits two seconds, then gives the runner control and brings up the end panel and music.
eng::Routine FloatCitySceneControl::EndingSequence() {
    endingStarted_ = true;
    GameControl* gc = GameControl::Instance();
    // The ending is a run that nothing can end: no failure, advert offer or result panel comes over the credits.
    if (gc) gc->gameStatue = GameState::End;
    // Set before the cameras are switched below, so that the blend to endCamera already uses this
    // style.
    if (eng::Transform* cam = Step2 ? Step2->transform().Find("Camera") : nullptr)
        if (auto* blend = cam->gameObject().GetComponent<eng::CameraBlend>()) blend->defaultBlend.style = eng::BlendStyle::EaseIn;
    GameSound* sound = GameSound::Instance();
    if (sound) sound->StopBGM();
    Show(playerCamera.get(), false);
    Show(cankingCamera.get(), false);
    Show(endCamera.get(), true);
    Show(endRoad.get(), true);
    Show(ground.get(), false);
    if (canking) eng::GameObject::Destroy(canking.get());

    // Both bodies leave kinematic mode now, but the runner gets CanMove and HasControl only after
    // the wait, which leaves two seconds for the change of view.
    SetBodyKinematic(player.get(), false);
    Player* runner = player ? player->GetComponent<Player>() : nullptr;
    if (runner) runner->set_enabled(true);
    SetBodyKinematic(can.get(), false);
    if (sound && sound->curBGM) sound->StopSound(sound->curBGM.get());
    co_await eng::Wait::Seconds(2);

    // Looked up again because the player may have been destroyed during the wait, which would
    // leave the earlier pointer dangling.
    if ((runner = player ? player->GetComponent<Player>() : nullptr)) {
        runner->IsLevelRunning = true;
        runner->CanMove = true;
        runner->HasControl = true;
    }
    StartRoutine(CheckPlayerPosition(), "CheckPlayerPosition");
    ShowGameEnd();
    if (auto* music = gameObject().GetComponent<eng::AudioSource>(); music && sound) {
        // Takes the place of the music stopped above, so code that works through curBGM now acts
        // on the ending's track.
        sound->curBGM = music;
        sound->RememberBaseVolume(music);
        sound->PlaySound(music, true, 1);
    }
}

void FloatCitySceneControl::ShowGameEnd() {
    GameControl* gc = GameControl::Instance();
    if (!gc) return;
    gc->ShowGameEndPanel();
    gc->CheckTasks(kEndlessJourneyTask);
}

// Makes a road of finite length endless. Whenever the runner passes kRoadLength, he kicks, and
// half a second later he and the can are moved back by that same length. The loop has no exit of
// its own.
eng::Routine FloatCitySceneControl::CheckPlayerPosition() {
    for (;;) {
        // Waiting at the top means each continue below still gives up a physics step; otherwise
        // the loop would spin without returning.
        co_await eng::Wait::FixedStep();
        auto* body = player ? player->GetComponent<eng::Rigidbody>() : nullptr;
        if (!body || body->position().z <= kRoadLength) continue;
        if (auto* animator = player->GetComponent<eng::Animator>()) animator->SetBool("Kick", true);
        if (Player* runner = player->GetComponent<Player>()) runner->SetKickTrigger(1);
        co_await eng::Wait::Seconds(0.5f);
        // Back along the road, at full speed still.
        for (eng::GameObject* g : {player.get(), can.get()}) {
            // Both move by the same offset, so their distance survives the jump: a runner at 54
            // and a can at 57 land at 4 and 7.
            auto* b = g ? g->GetComponent<eng::Rigidbody>() : nullptr;
            if (!b) continue;
            // Read before the teleport and written back after it, so the run and the can's roll go
            // on unchanged whatever the move does to them.
            const eng::Vector3 velocity = b->velocity(), spin = b->angularVelocity();
            b->Teleport(b->position() - eng::Vector3{0, 0, kRoadLength});
            b->set_velocity(velocity);
            b->set_angularVelocity(spin);
        }
    }
}
