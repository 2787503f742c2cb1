#include "machine/Wishes.h"

#include "core/FirstTimeTips.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/SaveLoadManager.h"
#include "economy/Growth.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "machine/CharacterMood.h"
#include "machine/Tasks.h"
#include "ui/UIManager.h"

namespace {
constexpr int kGrowthPerHeart = 500;
constexpr int kWishTask = 42;

SaveLoadManager* Save() { return SaveLoadManager::Instance(); }
void SaveWant() {
    if (auto* s = Save()) s->SaveWant();
}
int& WantTipsShown() { return GameSettings::Get().FirstGuide.WantTipsShown; }
}  // namespace

bool Wishes::IsWishDue(const WantInfo& want, eng::DateTime now) {
    const eng::TimeSpan span = eng::TimeSpan::FromMinutes(kWishMinutes);
    const eng::DateTime due = want.DeadlineTime;
    if (want.IsDone == 1) return now - due > span || due - span > now;
    return now > due || now < due - span;
}

void Wishes::RefreshWish() {
    GameData& data = GameData::Get();
    const CharacterInfo* c = data.CurrentCharacter();
    if (!c) return;
    const bool calm =
        c->Mood == static_cast<int>(Mood::Normal) || c->Mood == static_cast<int>(Mood::Happy);
    const eng::DateTime now = eng::WallClock::Now();
    if (!calm || !IsWishDue(data.Want, now)) return;
    if (data.Want.IsDone == 1) {
        data.Want = WantInfo::CreateWant(eng::Random::Range(0, 2));
        data.Want.StartTime = now;
        data.Want.DeadlineTime = now.AddMinutes(kWishMinutes);
    } else {
        mood_.SetMood(Mood::Depressive);
        // The mood itself is part of the player data: saved now, it survives quitting.
        if (auto* s = Save()) s->SavePlayerData();
        WantTipsShown() = 0;
        GameSettings::SaveFirstGuide();
        const WantInfo& want = data.Want;
        if (want.WantKind == 0 || want.WantKind == 1)
            if (UIManager* ui = UIManager::Instance())
                ui->ShowTips(want.FailText, -1, FirstTimeTips::ShowFirstDepressiveTips,
                             FirstTimeTips::ShowFirstDepressiveTips);
        data.Want = WantInfo::EmptyWant();
    }
    SaveWant();
}

void Wishes::FulfilWish(int kind) {
    GameData& data = GameData::Get();
    WantInfo& want = data.Want;
    if (kind != want.WantKind || want.IsDone == 1) return;
    want.IsDone = 1;
    want.DeadlineTime = eng::WallClock::Now();
    eng::Log::Info("要求达成");
    mood_.SetMood(Mood::Happy);
    mood_.ShowMood(Mood::Happy);
    UIManager* ui = UIManager::Instance();
    if (ui) {
        ui->WantPanel.SetActive(false);
        ui->SeeWantToDoTips.SetActive(WantTipsShown() == 0);
    }
    SaveWant();
    ++GameSettings::Get().WantCompleteCount;
    GameSettings::SaveWantCompleteCount();
    int added = 0;
    if (CharacterInfo* c = data.CurrentCharacter()) {
        added = kGrowthPerHeart * c->Hearts;
        c->Growth += added;
    }
    growth_.UpdateHearts();
    if (ui) ui->ShowTips("成长值+" + std::to_string(added) + "!");
    tasks_.CheckTasks(kWishTask);
}

void Wishes::ShowWishTips() {
    const WantInfo& want = GameData::Get().Want;
    const int id = want.WantedItemId;
    std::string text = want.WantText;
    UIManager::Action confirm;
    if (ItemId::IsCola(id) && ItemId::BrandDigit(id) != 0) {
        if (ItemId::SugarDigit(id) > 1) text += "\n可以用Cool可乐和糖加工制作而成。";
    } else if (ItemId::IsCola(id)) {
        text += "\n点击确认查看详细配方。";
        confirm = [this, id] {
            if (ShowColaRecipeTips) ShowColaRecipeTips(id);
        };
    }
    UIManager* ui = UIManager::Instance();
    if (ui) ui->ShowTips(text, -1, confirm);
    if (WantTipsShown() == 0) {
        WantTipsShown() = 1;
        GameSettings::SaveFirstGuide();
        if (ui) ui->SeeWantToDoTips.SetActive(false);
    }
}
