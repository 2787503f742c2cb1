/*
 * Runs the start sequences as routines on the player, each step awaiting the one before it, with
 * control handed over last. Assets arrive through callbacks that set a shared flag, and the
 * routine waits on that flag before going on. The energy drain is a separate routine that starts
 * early in a normal level but takes nothing until the player has control. Drinking adds the cola's
 * energy and, outside free play, uses up carried items and saves the result.
 */
#include "play/PlayerLevelStart.h"

#include <memory>

#include "core/GameControl.h"
#include "core/NormaLevelManager.h"
#include "economy/Backpack.h"
#include "economy/ItemUse.h"
#include "economy/LevelItemButtons.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/SaveLoadManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "play/CanLook.h"
#include "play/Effects.h"
#include "play/GameSound.h"
#include "play/Player.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kSelfMadeCan = "Texture/SelfMadeCan";

bool NormalMode() { return !GameControl::IsSimpleMode(); }

eng::GameObject* ShadowItems() { return eng::GameObject::Find("ShadowItems"); }
}  // namespace

// The first cola in the list decides and later ones are ignored. Brand digit 0 gives the self-made
// look whatever the grade; for other brands grade 0 is cool, 1 is cooler and any other is coolest.
// Without a cola the key is empty, and LoadCanTexture then loads nothing.
std::string PlayerLevelStart::CanTextureKey(const std::vector<ItemRecord>& carried, bool freePlay) {
    if (freePlay) return kSelfMadeCan;
    for (const ItemRecord& item : carried) {
        if (!ItemId::IsCola(item.Id)) continue;
        if (ItemId::BrandDigit(item.Id) == 0) return kSelfMadeCan;
        switch (ItemId::GradeDigit(item.Id)) {
            case 0: return "Texture/CoolCan";
            case 1: return "Texture/CoolerCan";
            default: return "Texture/CoolestCan";
        }
    }
    return {};
}

void PlayerLevelStart::StartDrink(Player& player) { player.StartRoutine(LevelStartDrink(player), "LevelStartDrink"); }

void PlayerLevelStart::StartNoDrink(Player& player) {
    player.StartRoutine(LevelStartNoDrink(player), "LevelStartNoDrink");
}

void PlayerLevelStart::StartResumeControl(Player& player) {
    player.StartRoutine(WaitResumeControl(player), "WaitResumeControl");
}

void PlayerLevelStart::StartEnergyUse(Player& player) {
    // Stopped first so that only one drain runs; two at once would take two units of energy per
    // second.
    player.StopRoutine("EnergyUse");
    player.StartRoutine(EnergyUse(player), "EnergyUse");
}

eng::Routine PlayerLevelStart::LoadCanTexture(Player& player, std::string key) {
    if (key.empty()) co_return;
    // The flag outlives this routine, which stops if the player goes first.
    auto done = std::make_shared<bool>(false);
    // The callback may come after the player is gone, so it holds a reference it can test. The key
    // is recorded only if data arrived; after a failed load canTexture keeps its old value and the
    // start goes on.
    eng::Ref<Player> self = &player;
    eng::World::Current().assets().LoadDataAsync(key, [self, key, done](eng::JsonPtr data) {
        if (self && data) self->canTexture = key;
        *done = true;
    });
    auto finished = eng::Wait::Until([done] { return *done; });  // named: see Routine.h
    co_await finished;
}

eng::Routine PlayerLevelStart::CloseLoadingScreen() {
    UIManager* ui = UIManager::Instance();
    if (!ui) co_return;
    ui->SetLoading(false);
    // The manager is looked up again on each poll because it may go away during the wait, and a
    // missing one counts as finished, so the start cannot hang on it.
    auto loaded = eng::Wait::Until([] {  // named: see Routine.h
        UIManager* u = UIManager::Instance();
        return !u || !u->IsLoading();
    });
    co_await loaded;
}

eng::Routine PlayerLevelStart::LevelStartDrink(Player& player) {
    std::string key;
    if (!player.isFreePlay) {
        if (const CharacterInfo* c = player.character()) player.ColaEnergy = c->MaxEnergy;
        player.RaiseMaxEnergy(static_cast<float>(player.ColaEnergy));
        player.ShowEnergyBar();
        StartEnergyUse(player);
        // The key is chosen before the drink, because drinking uses up the very cola that decides
        // the look.
        key = CanTextureKey(GameData::Get().SelfItems, false);
    } else {
        // In free play one drink is worth the whole bar, cut to whole units: a maximum of 100.5
        // gives 100.
        player.ColaEnergy = static_cast<int>(player.MaxEnergy);
        player.RaiseMaxEnergy(static_cast<float>(player.ColaEnergy));
        player.ShowEnergyBar();
        key = kSelfMadeCan;
    }
    // Awaited before any can is spawned, since the spawn callbacks read canTexture to dress the
    // can.
    co_await LoadCanTexture(player, key);

    GameControl* gc = GameControl::Instance();
    if (gc && gc->FastStartMood) {
        DrinkCola(player);
        co_await CloseLoadingScreen();
        // Fetched again after a wait, since the controller found earlier may be gone by the time
        // the routine resumes.
        if ((gc = GameControl::Instance())) gc->ShowLevelTitle();
    } else {
        co_await SpawnDrinkCan(player);
        co_await CloseLoadingScreen();
        ShowLevelGuide(player);
        if ((gc = GameControl::Instance())) gc->ShowLevelTitle();
        co_await eng::Wait::Seconds(1.5f);
        if (player.animator) player.animator->Play("Drink");
        if (eng::GameObject* prop = player.drinkCan.get()) {
            if (auto* anim = prop->GetComponentInChildren<eng::Animator>()) anim->Play("Drink");
            // In normal mode the prop's 4 s match the wait below, so it goes at about the time the
            // level's can is requested. In simple mode it stays for 20 s and no level can is
            // spawned here.
            eng::GameObject::Destroy(prop, NormalMode() ? 4.0f : 20.0f);
        }
        co_await eng::Wait::Seconds(4);
    }
    if (NormalMode()) co_await SpawnLevelCan(player);
    // Both paths share this wait. A fast start has only these 1.5 s, while the full intro adds up
    // to 1.5 + 4 + 1.5 = 7 s besides loading.
    co_await eng::Wait::Seconds(1.5f);
    player.HasControl = true;
    player.IsLevelRunning = true;
    player.SetAnimBool("Run", true);
    if ((gc = GameControl::Instance())) gc->levelStartTime = eng::Time::time();
}

eng::Routine PlayerLevelStart::SpawnDrinkCan(Player& player) {
    auto done = std::make_shared<bool>(false);
    eng::Ref<Player> self = &player;
    eng::GameObject* parent = ShadowItems();
    const eng::Transform& t = player.transform();
    eng::World::Current().assets().InstantiateAsync(
        "DrinkCokeCan", t.position(), t.rotation(), parent ? &parent->transform() : nullptr,
        [self, done](eng::GameObject* prop) {
            *done = true;
            if (!prop) return;
            // Without the player nothing would hold the prop or set its removal time, so it is
            // destroyed here.
            if (!self) {
                eng::GameObject::Destroy(prop);
                return;
            }
            self->drinkCan = prop;
            // The player may have moved while the prop was loading, so it is placed again at the
            // present position.
            prop->transform().SetPositionAndRotation(self->transform().position(), self->transform().rotation());
            CanLook::Apply(*prop, self->canTexture);
        });
    auto finished = eng::Wait::Until([done] { return *done; });  // named: see Routine.h
    co_await finished;
}

eng::Routine PlayerLevelStart::SpawnLevelCan(Player& player) {
    eng::GameObject* birth = eng::GameObject::Find("CokeCanBirthPosition");
    // Only this routine ends; the awaiting start sequence goes on and still gives control.
    if (!birth) {
        eng::Log::Error("CokeCanBirthPosition is null: the level has no can");
        co_return;
    }
    const eng::Vector3 at = birth->transform().position();
    const eng::Quaternion rot = birth->transform().rotation();
    Effects::Play("Effect/SmokeExplosion", at, rot, 3);
    auto done = std::make_shared<bool>(false);
    eng::Ref<Player> self = &player;
    eng::GameObject* parent = ShadowItems();
    eng::World::Current().assets().InstantiateAsync(
        "CokeCan_3", at, rot, parent ? &parent->transform() : nullptr, [self, done](eng::GameObject* can) {
            *done = true;
            if (!can) return;
            GameControl::curCanObject = can;
            // The can is kept even if the player has gone; it is then dressed with an empty key.
            CanLook::Apply(*can, self ? self->canTexture : std::string{});
            if (NormaLevelManager::XLocked())
                if (auto* body = can->GetComponent<eng::Rigidbody>())
                    body->set_constraints(body->constraints() | eng::RigidbodyConstraints::FreezePositionX);
        });
    auto finished = eng::Wait::Until([done] { return *done; });  // named: see Routine.h
    co_await finished;
}

void PlayerLevelStart::ShowLevelGuide(Player& player) {
    GameControl* gc = GameControl::Instance();
    UIManager* ui = UIManager::Instance();
    if (!gc || !ui) return;
    const int level = gc->curMapPage;
    const std::string key = "LevelGuide" + std::to_string(level);
    eng::Assets& assets = eng::World::Current().assets();
    if (!assets.Exists("templates", key)) return;  // this level has no guide
    const bool simple = GameControl::IsSimpleMode();
    const std::vector<int>& shown = simple ? GameSettings::Get().SimpleLevelGuide : GameSettings::Get().LevelGuide;
    // Each mode keeps its own list, and a level past its end counts as not yet shown. With 3
    // entries level 5 still gets its guide, and closing it grows the list to 6.
    if (level >= 0 && level < static_cast<int>(shown.size()) && shown[static_cast<size_t>(level)] != 0) return;
    // Paused before the load, so play stands still while the guide comes in. The callback lifts
    // the pause if there is no guide or no player; otherwise WatchLevelGuide does so after the
    // guide has closed.
    gc->SetPaused(true);
    eng::Ref<Player> self = &player;
    assets.InstantiateAsync(key, {}, eng::Quaternion::Identity(), ui->TopTipUIRoot.transform(),
                            [self, level, simple](eng::GameObject* guide) {
                                Player* p = self.get();
                                if (!guide || !p) {
                                    if (GameControl* g = GameControl::Instance()) g->SetPaused(false);
                                    return;
                                }
                                p->StartRoutine(WatchLevelGuide(guide, level, simple), "LevelGuide");
                            });
}

eng::Routine PlayerLevelStart::WatchLevelGuide(eng::Ref<eng::GameObject> guide, int level, bool simple) {
    // The guide closes by destroying itself; then it counts as shown in this mode.
    auto closed = eng::Wait::Until([guide] { return !guide; });  // named: see Routine.h
    co_await closed;
    std::vector<int>& shown = simple ? GameSettings::Get().SimpleLevelGuide : GameSettings::Get().LevelGuide;
    if (level >= 0) {
        if (static_cast<int>(shown.size()) <= level) shown.resize(static_cast<size_t>(level) + 1, 0);
        shown[static_cast<size_t>(level)] = 1;
    }
    GameSettings::SaveLevelGuides();
    if (GameControl* gc = GameControl::Instance()) gc->SetPaused(false);
}

eng::Routine PlayerLevelStart::LevelStartNoDrink(Player& player) {
    // The screen is told to close at once but awaited only after the can is in place, so closing
    // and loading overlap.
    if (UIManager* ui = UIManager::Instance()) ui->SetLoading(false);
    player.ShowEnergyBar();
    co_await LoadCanTexture(player, kSelfMadeCan);
    co_await SpawnLevelCan(player);
    co_await CloseLoadingScreen();
    player.HasControl = true;
    player.IsLevelRunning = false;
}

eng::Routine PlayerLevelStart::WaitResumeControl(Player& player) {
    co_await CloseLoadingScreen();
    player.HasControl = true;
    player.IsLevelRunning = false;
}

void PlayerLevelStart::DrainEnergy(Player& player, float dt) {
    // Crossing zero is noticed one call later: 0.01 left with a dt of 0.02 becomes -0.01, and the
    // next call resets it to 0 and ends control. Without control an empty bar has no consequence,
    // which lets the drain start before the drink.
    if (player.Energy <= 0) {
        player.Energy = 0;
        if (player.HasControl) {
            player.HasControl = false;
            if (GameControl* gc = GameControl::Instance()) gc->OnEnergyExhausted();
        }
    } else if (player.HasControl) {
        player.Energy -= dt;
    }
    player.ShowEnergyBar();
}

eng::Routine PlayerLevelStart::EnergyUse(Player& player) {
    player.isEnergyUseRunning = true;
    if (player.isFreePlay) {
        co_await eng::Wait::NextFrame();
        co_return;
    }
    for (;;) {
        const GameControl* gc = GameControl::Instance();
        // Frames that are paused or outside play are skipped without ending the loop, so the drain
        // picks up again afterwards.
        if (gc && gc->gameStatue == GameState::Playing && !gc->IsPaused) DrainEnergy(player, eng::Time::deltaTime());
        co_await eng::Wait::NextFrame();
    }
}

void PlayerLevelStart::AddEnergyFromCoke(Player& player) {
    DrinkCola(player);
    if (GameSound* s = GameSound::Instance()) s->PlaySound(s->drinkWaterSound.get(), true, 1);
}

void PlayerLevelStart::DrinkCola(Player& player) {
    player.AddEnergy(static_cast<float>(player.ColaEnergy));
    GameControl* gc = GameControl::Instance();
    if (!player.isFreePlay) {
        // The items are used up before the saves so that the saved data holds the new counts, and
        // the buttons are refreshed last for the same reason.
        ConsumeCarriedItems(player);
        if (SaveLoadManager* save = SaveLoadManager::Instance()) {
            save->SavePackageItems();
            save->SaveSelfItems();
            save->SavePlayerData();
        }
    }
    if (gc) gc->itemButtons().RefreshCarriedItemButtons();
}

void PlayerLevelStart::ConsumeCarriedItems(Player& player) {
    GameControl* gc = GameControl::Instance();
    // Items are gathered here and removed in a second loop, so removal does not disturb the walk
    // over the carried list.
    std::vector<ItemRecord> taken;
    // At most one cola and one bonus item count per call: with two 2000110 items the bonus rises
    // by 0.3, not 0.6, and the second item stays.
    bool colaTaken = false, bonusTaken = false;
    for (const ItemRecord& item : std::vector<ItemRecord>(GameData::Get().SelfItems)) {
        if (!colaTaken && ItemId::IsCola(item.Id)) {
            colaTaken = true;
            taken.push_back(item);
        } else if (!bonusTaken && (item.Id == 2000110 || item.Id == 2000111 || item.Id == 2000115)) {
            bonusTaken = true;
            if (item.Id == 2000110) {
                player.CoinBonus += 0.3;
                taken.push_back(item);
            } else if (item.Id == 2000111) {
                player.CoinBonus += 0.6;
                taken.push_back(item);
            } else {
                // Taken only with the level's rewards.
                player.CoinBonus += 0.5;
                // The queued copy has a count of 1, so a carried stack of 3 is listed for removal
                // as a single piece.
                ItemRecord one = item;
                one.Count = 1;
                if (gc) gc->gameCompleteRemoveList.push_back(one);
            }
        }
    }
    if (!gc) return;
    for (const ItemRecord& item : taken) {
        // The drink gives the cola its effect (growth, ring pull, a wish) before its piece goes.
        if (ItemId::IsCola(item.Id)) gc->itemUse().UseItem(item, 1, true);
        gc->backpack().RemoveFromCarried(item, 1, false);
    }
}
