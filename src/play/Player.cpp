#include "play/Player.h"

#include <algorithm>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/LevelInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/UIManager.h"

void Player::Awake() {
    // The tutorial level and the last level are free play: full energy, no drain.
    GameControl* gc = GameControl::Instance();
    const int level = gc ? gc->curMapPage : 0;
    if (level <= 0 || level == LevelInfo::MaxLevelIndex) {
        isFreePlay = true;
        Energy = 100;
        MaxEnergy = 100;
    }
}

void Player::Start() {
    CanMove = true;
    RefreshHearts();
}

void Player::StartLevelStart() { StartRoutine(LevelStartDrink(), "LevelStartDrink"); }

eng::Routine Player::LevelStartDrink() {
    if (isFreePlay) {
        ColaEnergy = static_cast<int>(MaxEnergy);
    } else if (const CharacterInfo* c = GameData::Get().CurrentCharacter()) {
        ColaEnergy = c->MaxEnergy;
    }
    RaiseMaxEnergy(static_cast<float>(ColaEnergy));
    ShowEnergy();
    if (auto* ui = UIManager::Instance()) {
        ui->SetLoading(false);
        auto loaded = eng::Wait::Until([] {
            auto* u = UIManager::Instance();
            return !u || !u->IsLoading();
        });
        co_await loaded;  // named: see the README on awaiters under GCC 12
    }
    if (GameControl* gc = GameControl::Instance()) gc->ShowLevelTitle();
    AddEnergy(static_cast<float>(ColaEnergy));
    ShowEnergy();
    HasControl = true;
    IsLevelRunning = true;
    if (GameControl* gc = GameControl::Instance()) gc->levelStartTime = eng::Time::time();
}

void Player::AddEnergy(float n) { Energy = std::min(Energy + n, MaxEnergy); }

void Player::RaiseMaxEnergy(float n) {
    if (MaxEnergy < n) MaxEnergy = n;
}

void Player::ShowEnergy() const {
    if (auto* ui = UIManager::Instance()) ui->SetEnergy(Energy, MaxEnergy);
}

void Player::RefreshHearts() {
    if (const CharacterInfo* c = GameData::Get().CurrentCharacter()) {
        Hearts = c->Hearts;
        ExtraHearts = c->ExtraHearts;
    }
    MaxHearts = Hearts + ExtraHearts;
    if (auto* ui = UIManager::Instance()) ui->ShowHearts(ui->HeartRoot.transform(), Hearts, ExtraHearts, MaxHearts, true);
}

void Player::PressJump() { jumpRequested = HasControl; }
void Player::ReleaseJump() { jumpRequested = false; }

void Player::StartKick() {
    kickHeld = true;
    eng::Log::Info("StartKick");
}

void Player::StopKick() { kickHeld = false; }
