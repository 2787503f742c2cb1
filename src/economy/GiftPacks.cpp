/*
 * Turns gift pack pieces into coins and items. Open loads the pack's data asset with input
 * blocked, and its callback passes the parsed contents to Complete. Complete adds the items,
 * removes the opened pieces, saves both item lists, redraws the backpack panel and lists the gains
 * in one message. The static helpers decide by pack id what is paid and how it scales with the
 * number of packs.
 */
#include "economy/GiftPacks.h"

#include <algorithm>
#include <limits>

#include "core/GameControl.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/Backpack.h"
#include "economy/BackpackPanel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "ui/UIManager.h"

namespace {

// Callers multiply in 64 bits first: 300 x 8,000,000 is 2,400,000,000, which becomes 2,147,483,647
// here; a negative product becomes 0.
int Clamped(long long n) { return static_cast<int>(std::clamp<long long>(n, 0, std::numeric_limits<int>::max())); }

std::string Red(const std::string& text) { return TextColors::ColorText(text, TextColors::Get().Red); }

void Unblock() {
    if (UIManager* ui = UIManager::Instance()) ui->TouchBlock(false);
}

}  // namespace

const char* GiftPacks::AssetOf(int packId) {
    switch (packId) {
        case 4000001: return "StartGift";
        case 4000002: return "ColorGift";
        case 4000003: return "EveryDayGift";
        case 4000004: return "BabyGift";
        default: return "";
    }
}

const char* GiftPacks::ErrorTextOf(int packId) {
    switch (packId) {
        case 4000002: return "变色礼包物品出现错误";
        case 4000003: return "每日礼包物品出现错误";
        default: return "Gift Error!";
    }
}

// Three packs of 4000003 pay 900, while 4000001 pays 400 whatever the number; 4000002 pays
// nothing.
int GiftPacks::CoinsOf(int packId, int packs) {
    switch (packId) {
        case 4000001: return 400;
        case 4000003: return Clamped(300LL * packs);
        case 4000004: return Clamped(100LL * packs);
        default: return 0;
    }
}

int GiftPacks::PiecesOf(int packId, int itemCount, int packs) {
    return packId == 4000001 ? itemCount : Clamped(static_cast<long long>(itemCount) * packs);
}

void GiftPacks::Open(int packId, int packs) {
    UIManager* ui = UIManager::Instance();
    if (ui) ui->TouchBlock(true);
    const std::string key = AssetOf(packId);
    // The callback holds copies and no this pointer; it finds GameControl again on arrival, and
    // does nothing with the pack if that is gone.
    eng::World::Current().assets().LoadDataAsync(key, [packId, packs, key](eng::JsonPtr json) {
        // Input is freed before anything can return, so a failed load does not leave the screen
        // blocked.
        Unblock();
        std::string problem = "missing";
        std::optional<ItemPack> pack = json ? ItemPack::FromJson(*json, &problem) : std::nullopt;
        if (!pack) {
            // The pieces stay in the backpack: nothing of the pack was given.
            eng::Log::Error(key + ": " + problem);
            if (UIManager* u = UIManager::Instance()) u->ShowTips(ErrorTextOf(packId));
            return;
        }
        if (GameControl* gc = GameControl::Instance()) gc->giftPacks().Complete(packId, *pack, packs);
    });
}

void GiftPacks::Complete(int packId, const ItemPack& pack, int packs) {
    Backpack& backpack = gc_.backpack();
    const int coins = CoinsOf(packId, packs);
    const bool startPack = packId == 4000001;
    std::string text;
    if (packId == 4000002) text = "获得：";
    else if (startPack) text = "获得：\n" + Red(std::to_string(coins)) + " 金币、";
    else text = "获得：" + Red(std::to_string(coins)) + " 金币、";
    // The start pack is left out here because its coins are paid further down, after the item
    // lists are saved.
    if (!startPack && coins > 0) gc_.ChangeCoins(coins);

    // Empty entries are dropped first, so the index test below can end the last listed line with a
    // full stop and the others with a comma.
    std::vector<const ItemInfo*> given;
    for (const ItemInfo& info : pack.Infos)
        if (info.ItemCount > 0) given.push_back(&info);
    for (size_t i = 0; i < given.size(); ++i) {
        ItemRecord item = ItemRecord::CreateItem(given[i]->ItemIndex, 1);
        const int pieces = PiecesOf(packId, given[i]->ItemCount, packs);
        backpack.AddToBackpack(item, pieces, false);
        text += "\n" + Red(item.FullName) + " " + Red(std::to_string(pieces)) + (i + 1 < given.size() ? " 个、" : " 个。");
    }
    // The contents are in; now the opened pieces go.
    backpack.RemoveFromBackpack(ItemRecord::CreateItem(packId, packs), packs, false);
    // One save covers both the added contents and the removed pieces.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        save->SavePackageItems();
        save->SaveSelfItems();
    }
    if (startPack) {
        gc_.ChangeCoins(coins);
        gc_.UpdateHearts();
    }
    // The removal may have emptied the page shown, so the page is corrected before it is drawn.
    gc_.backpackPanel().FixPage();
    gc_.backpackPanel().RefreshBackpackPanel();
    if (UIManager* ui = UIManager::Instance()) ui->ShowTips(text);
}
