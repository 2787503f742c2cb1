/*
 * Adds an item's growth to the current character, then runs the first branch whose test fits the
 * item's id. Drinks, packs and eggs are handed on to the reward, backpack, wish, pet and gift-pack
 * objects reached through GameControl. Recipes, dyes and cures change the shared GameData or the
 * player's colour here and save what they changed. The sound, tip and save singletons are looked
 * up at each use, and when one is absent its step is skipped while the rest of the effect still
 * happens.
 */
#include "economy/ItemUse.h"

#include <algorithm>
#include <limits>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/RecipeInfo.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/Backpack.h"
#include "economy/GiftPacks.h"
#include "economy/RandomRewards.h"
#include "engine/ui/Button.h"
#include "machine/CharacterMood.h"
#include "machine/Pets.h"
#include "machine/Wishes.h"
#include "play/GameSound.h"
#include "play/PlayerColorControl.h"
#include "ui/UIManager.h"

namespace {

// Callers multiply in long long first and narrow here, so a large count stops at the int limit
// instead of overflowing.
int Clamped(long long n) {
    return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Show(const std::string& text) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowTips(text);
}

// Takes a pointer to member, so a caller can name the sound without having a GameSound; the member
// is read only once the instance is known to exist.
void Play(GameSound::Source GameSound::*source) {
    if (GameSound* s = GameSound::Instance()) s->PlaySound((s->*source).get(), true, 1);
}

SaveLoadManager* Save() { return SaveLoadManager::Instance(); }

// The coins of one third, second and first prize ring pull.
int PrizeRingCoins(int id) { return id == 2000004 ? 2000 : id == 2000005 ? 3000 : 5000; }

}  // namespace

std::string ItemUse::RecipeMessage(bool alreadyLearned) {
    return alreadyLearned ? "已经学会这个配方了！" : "添加配方成功！";
}

// The growth step stands outside the chain, so it applies to any item with a growth value,
// whatever its family, and is multiplied by count.
int ItemUse::UseItem(const ItemRecord& item, int count, bool quiet) {
    const int id = item.Id;
    if (item.Growth != 0)
        if (CharacterInfo* c = GameData::Get().CurrentCharacter())
            c->Growth = Clamped(c->Growth + static_cast<long long>(count) * item.Growth);

    if (ItemId::IsCola(id)) {
        Drink(item, count, quiet);
    } else if (ItemId::IsLevelRewardPack(id)) {
        gc_.rewards().OpenRewardBoxes(ItemId::RewardPackLevel(id), count);
    } else if (id == 2000003) {
        gc_.rewards().RedeemWinningRings(count);
    } else if (id >= 2000004 && id <= 2000006) {
        // Three pieces of 2000005 give 3 * 3000 = 9000 coins.
        const int coins = Clamped(static_cast<long long>(count) * PrizeRingCoins(id));
        gc_.ChangeCoins(coins);
        Show("获得 " + TextColors::ColorText(coins, TextColors::Get().Red) + " 金币！");
    } else if (Pets::IsHatchedEgg(id)) {
        gc_.pets().AdoptPet(id);
    } else if (id >= 2001000 && id <= 2001002) {
        // The recipe kind is the offset from 2001000, so item 2001002 teaches kind 2.
        UseRecipe(id - 2001000);
    } else if (id >= 2000300 && id <= 2000303) {
        UseDye(id);
    } else if (id == 2000101 || id == 2000401 || id == 2000402) {
        Cure(id);
    } else if (GiftPacks::IsPack(id)) {
        // One start pack at a time, so no piece goes without its contents.
        gc_.giftPacks().Open(id, id == 4000001 ? 1 : count);
        return 0;
    } else if (id == 4000100) {
        // The fixed level 6 makes each box hold 6 / 5 + 1 = 2 items, by
        // RandomRewards::ItemsPerBox.
        gc_.rewards().OpenRewardBoxes(6, count);
    }
    return count;
}

void ItemUse::Drink(const ItemRecord& item, int count, bool quiet) {
    Play(&GameSound::drinkWaterSound);
    // Brand 2 draws a prize for each cola, with the grade setting the odds; the other brands
    // simply leave count pieces of 2000001.
    if (ItemId::BrandDigit(item.Id) == 2) {
        gc_.rewards().DrawPrizeRings(count, ItemId::GradeDigit(item.Id), quiet);
    } else {
        gc_.backpack().AddToBackpackById(2000001, count);
    }
    // Also when drunk at a level's start.
    const WantInfo& want = GameData::Get().Want;
    // A wish is met only while it is still open, is of kind 0 or 1, and names exactly this item
    // id.
    if (want.IsDone == 0 && (want.WantKind == 0 || want.WantKind == 1) && want.WantedItemId == item.Id)
        gc_.wishes().FulfilWish(want.WantKind);
}

void ItemUse::UseRecipe(int kind) {
    auto& recipes = GameData::Get().Recipes;
    const bool learned =
        std::any_of(recipes.begin(), recipes.end(), [kind](const RecipeInfo& r) { return r.Kind == kind; });
    // The kind is looked up before anything is added, so a recipe kind is listed once however
    // often its item is used.
    if (!learned) {
        if (std::optional<RecipeInfo> recipe = RecipeInfo::NewRecipe(kind)) {
            recipes.push_back(*recipe);
            if (SaveLoadManager* save = Save()) save->SaveRecipes();
        }
    }
    Show(RecipeMessage(learned));
}

// Dye 2000300 lets the player choose by pressing the colour button in code; the other three set a
// fixed colour and save it at once. All four count as a colour change.
void ItemUse::UseDye(int id) {
    if (id == 2000300) {
        if (UIManager* ui = UIManager::Instance()) ui->ColorBtn.Do([](eng::Button& b) { b.onClick.Invoke(); });
    } else {
        eng::Color colour = id == 2000301 ? eng::Color{1.0f, 72.0f / 255, 154.0f / 255, 1}
                                          : PlayerColorControl::defaultColor[id == 2000302 ? 1 : 2];
        PlayerColorControl::SetColor(colour);
        if (SaveLoadManager* save = Save()) save->SavePlayerColor();
    }
    GameSettings& s = GameSettings::Get();
    ++s.ColorChangeCount;
    GameSettings::SaveColorChangeCount();
    // Checked at the third change and again at each later one, since the count is kept and not
    // reset here.
    if (s.ColorChangeCount >= 3) gc_.CheckTasks(45);
}

// Each branch returns early when the mood is not one it cures, so the message at the end appears
// only after a real change. UseItem still returns the full count in that case. Without a character
// the mood reads as Normal, and nothing is cured.
void ItemUse::Cure(int id) {
    CharacterInfo* c = GameData::Get().CurrentCharacter();
    const Mood mood = c ? static_cast<Mood>(c->Mood) : Mood::Normal;
    if (id == 2000101) {
        Play(&GameSound::drinkWaterSound);
        if (mood == Mood::Normal || mood == Mood::Happy) return;
        gc_.SetMood(Mood::Normal);
        GameData::Get().Want = WantInfo::EmptyWant();
        if (SaveLoadManager* save = Save()) save->SaveWant();
    } else if (id == 2000401) {
        if (mood != Mood::Depressive) return;
        Play(&GameSound::pillSound);
        gc_.SetMood(Mood::Normal);
        GameData::Get().Want = WantInfo::EmptyWant();
        if (SaveLoadManager* save = Save()) save->SaveWant();
    } else {
        // Unlike the other two cures, this one leaves the current want in place.
        if (mood != Mood::Schizophrenia) return;
        Play(&GameSound::pillSound);
        gc_.SetMood(Mood::Normal);
    }
    CuredMessage();
}

void ItemUse::CuredMessage() {
    Show("状态好转！");
    gc_.mood().ShowMood(Mood::Normal);
}
