/*
 * Runs the shop panel: a clicked cell becomes an entry id, the detail is redrawn from that id, and
 * a purchase takes the coins first, then fills the backpack, redraws and saves. Page, selection
 * and quantity are small pieces of state that RefreshStorePage and ShowStoreItemDetail write to
 * the widgets, the latter also pulling buyCount back into range. The fish speaks beside this, with
 * one line index shared by its line sets and two named delayed calls that are cancelled before
 * they are set again. Prices, quantities and line sets are decided by static functions that touch
 * no widget.
 */
#include "economy/Store.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/GameControl.h"
#include "core/HubModels.h"
#include "core/PanelBindings.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/ItemList.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/BackpackPanel.h"
#include "economy/ItemPanels.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "machine/MachineMaterials.h"
#include "play/GameSound.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

using eng::Log;

namespace {

std::vector<ItemRecord>& List() { return GameData::Get().StoreItems; }
UIManager* Ui() { return UIManager::Instance(); }
// Without a current character the balance reads 0, so the fish treats anything with a positive
// price as too dear.
int CoinsNow() {
    const CharacterInfo* c = GameData::Get().CurrentCharacter();
    return c ? c->Coins : 0;
}
std::string Red(std::string_view text) { return TextColors::ColorText(text, TextColors::Get().Red); }

constexpr const char* kGreeting[] = {"欢迎！", "你好！", "这里是咸鱼商店。", "Welcome！", "想来玩一局棋吗？"};
constexpr const char* kPraise[] = {"你值得拥有！", "看看吧，绝对适合你。", "比你见过的更好。", "买一个吧。"};
constexpr const char* kPoor[] = {"兄弟你钱够吗？", "钱不够可以先打工。", "我们这儿招广告托。"};
constexpr const char* kBrowse[] = {"你可以看看别的东西。", "我这里好东西多着呢。", "明天还有新货上架。"};
constexpr const char* kThanks[] = {"明智的选择！", "欢迎下次再来！", "不要停！"};
constexpr const char* kNoMoney[] = {"钱不够，这生意没法做。", "你可以先当广告托挣钱。"};
constexpr const char* kNoPeek[] = {"不买不准看！"};
constexpr const char* kMore[] = {"越多也好！", "多多益善！", "再多买几个吧。"};
constexpr const char* kClosed[] = {"本店已打烊。", "请明天再来。", "我要下班了。", "明天8点上班。", "再见。"};
constexpr const char* kSleep[] = {"我已经睡着了。", "Z Z Z ..."};
constexpr const char* kDefaultLine = "。。。";

using SoundField = GameSound::Source GameSound::*;
// Taking a pointer to member lets callers name a sound without first checking that a GameSound
// exists; without one nothing happens.
void Play(SoundField field) {
    if (GameSound* s = GameSound::Instance()) s->PlaySound((s->*field).get(), true, 1);
}
void Stop(SoundField field) {
    if (GameSound* s = GameSound::Instance()) s->StopSound((s->*field).get());
}

}  // namespace

// ---------------------------------------------------------------- rules

Store::Lines Store::LinesAt(Lines wanted, int hour) {
    // The hour overrides the wanted set: at 21 Thanks stays Thanks, at 22 it becomes Closed, and
    // from 0 to 7 it becomes Sleep, even right after a purchase.
    if (hour >= 22) return Lines::Closed;
    if (hour < 8) return Lines::Sleep;
    return wanted;
}

std::span<const char* const> Store::LinesOf(Lines set) {
    switch (set) {
        case Lines::Greeting: return kGreeting;
        case Lines::Praise: return kPraise;
        case Lines::Poor: return kPoor;
        case Lines::Browse: return kBrowse;
        case Lines::Thanks: return kThanks;
        case Lines::NoMoney: return kNoMoney;
        case Lines::NoPeek: return kNoPeek;
        case Lines::More: return kMore;
        case Lines::Closed: return kClosed;
        case Lines::Sleep: return kSleep;
    }
    // Reached only by a value outside the enum; a non-empty set keeps the index drawn in
    // FishSpeakRandom valid.
    return kNoPeek;
}

// A negative stock means unlimited. With a stock of 5, "12" gives 5 and "0" gives 1, while "-3"
// gives none because the minus sign is no digit; with unlimited stock "1200" gives 999.
std::optional<int> Store::TypedQuantity(std::string_view text, int stock) {
    if (text.empty()) return 1;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // On overflow from_chars leaves n untouched at 0, so without this line a huge number would end
    // up as 1 instead of the largest quantity allowed.
    if (ec == std::errc::result_out_of_range) n = std::numeric_limits<int>::max();
    int quantity = n < 2 ? 1 : n;
    // A sold-out entry still shows 1: buying it is refused, not made a purchase of nothing.
    if (stock >= 0 && stock < quantity) quantity = std::max(1, stock);
    return std::min(quantity, kMaxQuantity);
}

int Store::ClampQuantity(int count, int stock) {
    // Handled first because limiting to a stock of 0 would give 0, and buyCount is to stay at
    // least 1.
    if (stock == 0) return 1;
    count = std::max(1, count);
    // A negative stock skips this limit: 50 wanted from a stock of 20 gives 20, 5000 from an
    // unlimited one gives 999.
    if (stock > 0) count = std::min(count, stock);
    return std::min(count, kMaxQuantity);
}

std::optional<int> Store::TotalPrice(int price, int count) {
    // Widened before multiplying: 3,000,000 x 999 is 2,997,000,000, past the int limit of
    // 2,147,483,647, so the answer is none. A negative total is refused too, as paying it would
    // add coins.
    const long long total = static_cast<long long>(price) * count;
    if (total < 0 || total > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(total);
}

// Rounds up, with at least one page: 0 and 9 entries give 1, 10 entries give 2.
int Store::PageCount(int entries) { return std::max(1, (entries + kPageSize - 1) / kPageSize); }

// ---------------------------------------------------------------- selection

ItemRecord* Store::selectedStoreItem() const { return selectedId_ ? ItemList::Find(List(), selectedId_) : nullptr; }

void Store::SelectSlot(int slot) {
    storeSelection = {storePage, slot};
    buyCount = 1;
    // Pages count from 1 and cells from 0, so cell 2 on page 3 is entry 2 + 9 x 2 = 20.
    const long long index = slot + static_cast<long long>(kPageSize) * (storePage - 1);
    UIManager* ui = Ui();
    if (index >= 0 && index < static_cast<long long>(List().size())) {
        selectedId_ = List()[static_cast<size_t>(index)].Id;
        // The opening tweens run only when the detail is hidden; choosing another entry while it
        // is open just swaps the contents.
        if (ui && !ui->StoreItemDetail.activeSelf()) {
            if (eng::Transform* picture = ui->StoreImage.get()) ui->AddTween(eng::Tweens::Scale(*picture, 0.8f, 0.3f));
            ui->ShowPanel(ui->StoreItemDetail, true, {}, eng::kDefaultEase, 0.3f);
        }
    } else {
        // An empty cell clears the choice, which makes ShowStoreItemDetail below close a detail
        // that is still open.
        selectedId_ = 0;
    }
    ShowStoreItemDetail();
    if (const ItemRecord* item = selectedStoreItem()) FishSpeakRandom(CoinsNow() < item->Price ? Lines::Poor : Lines::Praise);
}

void Store::CloseDetail() {
    PanelBindings::CloseDetail(&UIManager::StoreItemDetail, &UIManager::StoreImage);
    FishSpeakRandom(Lines::Browse);
}

// Goes straight to FishSpeak, so the hour does not replace this line and the running line index
// does not move.
void Store::PeekSelectedImage() { FishSpeak(kNoPeek[0]); }

// ---------------------------------------------------------------- open and close

void Store::Open() {
    UIManager* ui = Ui();
    if (ui) {
        ui->OilPanel.SetActive(false);
        ui->OilBtn.SetActive(false);
        ui->CoinAdsTips.SetActive(GameSettings::Get().FirstGuide.CoinAdsTipsShown == 0);
    }
    selectedId_ = 0;
    // Old tweens are killed before ShowPanel starts the opening one, which would otherwise be
    // killed with them.
    if (ui) ui->KillAllTweens();
    gc_.ShowModelGroup(ModelGroup::Store);
    buyCount = 1;
    storePage = 1;
    storeSelection = {1, 0};
    if (ui) {
        if (eng::Transform* picture = ui->StoreImage.get()) picture->set_localScale({0.9f, 0.9f, 0.9f});
        // Hidden before RefreshStorePage: with nothing chosen and the detail still active,
        // ShowStoreItemDetail would run the close button's handler during opening.
        ui->StoreItemDetail.SetActive(false);
    }
    gc_.machine().ReturnMachineMaterials();
    gc_.UpdateHearts();
    RefreshStorePage();
    if (ui) {
        ui->DefaultPanel.SetActive(false);
        ui->ShowPanel(ui->StorePanel, true, {}, eng::Ease::OutBack, 0.4f);
    }
    FishSpeakRandom(Lines::Greeting);
    const int hour = eng::WallClock::Now().Hour();
    // The flag is cleared only when the welcome plays. A first opening at 7:00 plays nothing and
    // leaves it set, so one at 9:00 can still play the welcome; a first opening at 23:00 plays
    // neither sound.
    if (gc_.isFirstLoginToday && hour >= 8 && hour <= 21) {
        Play(&GameSound::firstVisit);
        gc_.isFirstLoginToday = false;
    } else if (!gc_.isFirstLoginToday && hour >= 22) {
        Play(&GameSound::storeClose);
    }
}

void Store::Close() {
    gc_.machine().ReturnMachineMaterials();
    // The delayed fish lines run on the controller, not on the panel, so they have to be cancelled
    // here or the default line would still come after closing.
    FishStopSpeak();
    Stop(&GameSound::firstVisit);
    Stop(&GameSound::storeClose);
    UIManager* ui = Ui();
    itempanels::BackToHub(gc_, ui ? ui->StorePanel.gameObject() : nullptr);
}

// ---------------------------------------------------------------- pages and quantity

void Store::PrevPage() {
    if (storePage < 2) return;
    --storePage;
    RefreshStorePage();
}

void Store::NextPage() {
    // Stops when the pages so far cover the list: with 18 entries page 2 is the last, with 19 page
    // 3 opens.
    if (static_cast<long long>(storePage) * kPageSize >= static_cast<long long>(List().size())) return;
    ++storePage;
    RefreshStorePage();
}

void Store::TypeQuantity(std::string_view text) {
    const ItemRecord* item = selectedStoreItem();
    // With nothing chosen the stock counts as unlimited. Rejected text leaves buyCount alone, and
    // ShowQuantity then writes the old number back over what was typed.
    if (auto quantity = TypedQuantity(text, item ? item->Count : -1)) buyCount = *quantity;
    if (UIManager* ui = Ui()) ShowQuantity(*ui);
    FishSpeakRandom(Lines::More);
}

// ---------------------------------------------------------------- buying

bool Store::PayForItems(const ItemRecord& item, int count) {
    const std::optional<int> total = TotalPrice(item.Price, count);
    // A total out of range ends the expression before ChangeCoins is called; otherwise its result
    // tells whether the payment went through.
    return total && gc_.ChangeCoins(-*total);
}

void Store::Buy() {
    const ItemRecord* item = selectedStoreItem();
    if (!item) return;
    if (buyCount < 2) {
        BuyStoreItem(buyCount);
        return;
    }
    UIManager* ui = Ui();
    if (!ui) return;
    // The callback captures nothing: on confirmation it finds the store again and uses the
    // quantity and chosen entry of that moment, not those of the question.
    ui->ShowTips("确定购买 " + Red(item->FullName) + " 共 " + Red(std::to_string(buyCount)) + " 个吗？", -1, [] {
        if (GameControl* gc = GameControl::Instance()) gc->store().BuyStoreItem(gc->store().buyCount);
    });
}

void Store::BuyStoreItem(int count) {
    const ItemRecord* entry = selectedStoreItem();
    UIManager* ui = Ui();
    if (!entry) return;
    // Sold out, or a quantity that is not a piece: nothing is paid.
    if (entry->Count == 0 || count < 1) {
        if (ui) ui->ShowTips("库存不足！");
        return;
    }
    // Limited again here because the stock may have changed since the quantity was set, for
    // instance while the question was open.
    if (entry->Count > 0) count = std::min(count, entry->Count);
    // A copy, so the id stays readable below even if a later call changes the store list and moves
    // its entries.
    const ItemRecord item = *entry;
    // Payment comes before anything is added, so a refusal leaves the backpack as it was.
    if (!PayForItems(item, count)) {
        if (ui) ui->ShowTips("金币不足！");
        FishSpeakRandom(Lines::NoMoney);
        return;
    }
    // Built anew from the id because the store entry's Count is its stock; the number bought is
    // passed separately.
    ItemRecord fresh = ItemRecord::CreateItem(item.Id, 1);
    gc_.AddToBackpack(fresh, count, false);
    RefreshStorePage();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SavePackageItems();
    if (ui) ui->ShowTips("购买成功！");
    FishSpeakRandom(Lines::Thanks);
    if (GameSound* s = GameSound::Instance()) s->PlaySoundDelayed(s->purchaseSound.get(), 0.2f);
    // Uses the limited count: asking for 120 colas with 60 in stock buys 60 and checks nothing.
    if (count >= 100 && ItemId::IsCola(item.Id)) gc_.CheckTasks(3);
}

void Store::AddToStoreStock(const ItemRecord& item, int count) {
    ItemList::AddMerged(List(), item, count);
    Log::Info("商店增加物品：" + item.Name + " | " + std::to_string(count));
}

// ---------------------------------------------------------------- redraws

void Store::RefreshStorePage() {
    UIManager* ui = Ui();
    if (!ui) return;
    const int entries = static_cast<int>(List().size());
    // The chosen id survives page turns, so the highlight shows only on the page where the cell
    // was clicked.
    if (eng::GameObject* highlight = ui->selectedStoreItemBG.get())
        highlight->SetActive(selectedStoreItem() && storeSelection[0] == storePage);
    ui->StoreCurPageIndex.SetText(std::to_string(storePage));
    ui->StoreAllPageCount.SetText(std::to_string(PageCount(entries)));
    if (eng::Transform* list = ui->StoreItemList.get()) {
        for (int slot = 0; slot < kPageSize && slot < static_cast<int>(list->childCount()); ++slot) {
            eng::GameObject* cell = &list->GetChild(slot)->gameObject();
            // The same formula as in SelectSlot; if the two differed, a click would choose another
            // entry than the one drawn.
            const long long index = slot + static_cast<long long>(kPageSize) * (storePage - 1);
            const ItemRecord* item = index < entries ? &List()[static_cast<size_t>(index)] : nullptr;
            if (eng::GameObject* icon = uichild::Find(cell, "ItemImage")) {
                // An empty cell's picture is cleared and hidden, so no blank square shows.
                icon->SetActive(item != nullptr);
                ui->SetItemSprite(icon->GetComponent<eng::Image>(), item ? item->IconId : 0);
            }
            uichild::SetText(cell, "Name", item ? item->Name : "空无一物");
        }
    }
    ShowStoreItemDetail();
    ui->StoreCoinCountValue.SetText(std::to_string(CoinsNow()));
}

void Store::ShowStoreItemDetail() {
    UIManager* ui = Ui();
    if (!ui) return;
    const ItemRecord* item = selectedStoreItem();
    if (item) {
        ui->SetItemSprite(ui->StoreSelectedImage.get(), item->IconId);
        ui->StoreSelectedName.SetText(item->Name);
        ui->PriceText.SetText("x " + std::to_string(item->Price));
        ui->StoreLimitedCount.SetText(item->Count < 0 ? "存货：无限" : "库存：" + std::to_string(item->Count));
        ui->StoreSelectedItemDes.SetText(item->Description);
    } else if (ui->StoreItemDetail.activeSelf()) {
        ui->OnStoreDetailCloseBtnClick();
    }
    // Follows stock changes: a quantity of 30 drops to 12 when the entry now holds 12.
    buyCount = item ? ClampQuantity(buyCount, item->Count) : 1;
    ShowQuantity(*ui);
    ShowDetailTags(*ui, item);
}

void Store::ShowQuantity(UIManager& ui) {
    // Set without notifying, since TypeQuantity itself calls this and a change event could lead
    // back into it.
    ui.StoreSelectedCountInput.Do([this](eng::InputField& input) { input.SetTextWithoutNotify(std::to_string(buyCount)); });
}

void Store::ShowDetailTags(UIManager& ui, const ItemRecord* item) {
    itempanels::ShowColaTags(ui.StoreDetailItemTags.gameObject(), item);
}

// ---------------------------------------------------------------- the fish

void Store::FishSpeakRandom(Lines set) {
    const std::span<const char* const> lines = LinesOf(LinesAt(set, eng::WallClock::Now().Hour()));
    const int count = static_cast<int>(lines.size());
    // The index carries over between sets: 1 says the second line of whichever set comes next,
    // while 4 is outside the three Poor lines and draws a new start. Passing the last line also
    // leads to a new draw.
    if (fishLineIndex < 0 || fishLineIndex >= count) fishLineIndex = eng::Random::Range(0, count);
    const std::string line = lines[static_cast<size_t>(fishLineIndex)];
    FishSpeak(line);
    ++fishLineIndex;
}

void Store::FishSpeak(const std::string& line) {
    UIManager* ui = Ui();
    eng::Text* dialog = ui ? ui->StoreDialog.get() : nullptr;
    if (dialog) {
        if (eng::Transform* bubble = dialog->transform().parent()) bubble->gameObject().SetActive(true);
        dialog->set_text(line);
        // The default line arrives with index -1 and must not restart the timers. A line said at 0
        // s gives way to the default at 6 s, and the call already pending hides the bubble at 10
        // s.
        if (fishLineIndex != -1) {
            gc_.CancelInvoke("FishSpeakDefault");
            gc_.CancelInvoke("FishStopSpeak");
            gc_.Invoke("FishSpeakDefault", 6, [this] { FishSpeakDefault(); });
            gc_.Invoke("FishStopSpeak", 10, [this] { FishStopSpeak(); });
        }
    }
    // Start time 0 restarts the talking animation even when it is already playing, and it runs
    // without a dialog too.
    if (eng::Animator* fish = gc_.hubModels().storeFish.get()) fish->Play("Speak", 0, 0);
}

void Store::FishSpeakDefault() {
    // Set before speaking, because FishSpeak reads it to recognise the default line.
    fishLineIndex = -1;
    FishSpeak(kDefaultLine);
}

void Store::FishStopSpeak() {
    gc_.CancelInvoke("FishSpeakDefault");
    gc_.CancelInvoke("FishStopSpeak");
    UIManager* ui = Ui();
    eng::Text* dialog = ui ? ui->StoreDialog.get() : nullptr;
    if (eng::Transform* bubble = dialog ? dialog->transform().parent() : nullptr) bubble->gameObject().SetActive(false);
}
