/*
 * Moves the parts of the shared GameData to and from the save file. Writers flatten a field,
 * mostly through SaveLayout, and return the file's result. Readers mostly rebuild into a local
 * value and assign it once it is complete, so a missing or refused value does not leave a
 * half-filled field. Lists are checked entry by entry: one that is too short is logged and dropped
 * while its neighbours are kept. Levels and the store are rebuilt from defaults first, with the
 * stored values laid over them.
 */
#include "data/SaveKeys.h"

#include <algorithm>

#include "data/AchievementInfo.h"
#include "data/GameData.h"
#include "data/ItemId.h"
#include "data/ItemList.h"
#include "data/SaveLayout.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"

using eng::Log;

namespace {

GameData& Data() { return GameData::Get(); }

eng::IntArrayList ItemArrays(const std::vector<ItemRecord>& items) {
    eng::IntArrayList arrays;
    arrays.reserve(items.size());
    for (const auto& item : items) arrays.push_back(SaveLayout::Item(item));
    return arrays;
}

void SkipShort(const char* what, size_t length) {
    Log::Warning(std::string(what) + "数据长度不足，已跳过（长度 " + std::to_string(length) + "）");
}

// Order and repeated ids are kept as stored; only entries too short to hold an id and a count fall
// out.
std::vector<ItemRecord> ReadItems(const eng::IntArrayList& arrays) {
    std::vector<ItemRecord> items;
    items.reserve(arrays.size());
    for (const auto& a : arrays) {
        if (auto item = SaveLayout::ReadItem(a))
            items.push_back(std::move(*item));
        else
            SkipShort("物品", a.size());
    }
    return items;
}

}  // namespace

// Takes sole ownership. The file must not be null, since every writer and reader uses it without a
// check.
SaveKeys::SaveKeys(std::unique_ptr<eng::SaveFile> file) : file_(std::move(file)) {}

void SaveKeys::Error(const std::string& text) {
    Log::Error(text);
    // ShowError is empty until someone sets it, and calling an empty std::function throws; until
    // then the text only reaches the log.
    if (ShowError) ShowError(text);
}

// --- writers ---

bool SaveKeys::SavePlayerData() {
    const GameData& d = Data();
    // Refused before anything is set, so an empty table cannot replace the characters already in
    // the file, and the index is left alone as well.
    if (d.Characters.empty()) {
        Error("存档错误: PlayerData null");
        return false;
    }
    eng::IntArrayList arrays;
    for (const auto& [id, c] : d.Characters) arrays.push_back(SaveLayout::Character(c));
    // The index and the table it points into belong together, so both go out in one batch. The
    // results of the two Set calls are not used; End() gives the one returned.
    auto batch = file_->BeginBatch();
    file_->Set("CurPlayerIndex", d.CurPlayerIndex);
    file_->Set("PlayerData", std::move(arrays));
    bool ok = batch.End();
    Log::Info("存储玩家信息");
    return ok;
}

bool SaveKeys::SaveLevelData() {
    eng::IntArrayList arrays;
    // Levels locked in both modes are left out. LoadLevelData starts from the default table, so
    // they come back with their default values.
    for (const auto& [id, level] : Data().Levels)
        if (level.Unlocked != 0 || level.SimpleUnlocked != 0)
            arrays.push_back(SaveLayout::Level(level));
    bool ok = file_->Set("LevelData", std::move(arrays));
    Log::Info("存储关卡信息");
    return ok;
}

bool SaveKeys::SavePackageItems() {
    bool ok = file_->Set("PackageItems", ItemArrays(Data().PackageItems));
    Log::Info("存储背包信息");
    return ok;
}

bool SaveKeys::SaveStoreItems() {
    eng::IntArrayList arrays;
    // A count of 0 is still written: on load it replaces the unlimited count of a default item.
    for (const auto& item : Data().StoreItems)
        if (item.Count >= 0) arrays.push_back(SaveLayout::Item(item));
    // Unlimited items come from the default store and are not written. The key is
    // written even when nothing else is left, or a limited item taken out of the
    // store would come back from the file.
    bool ok = file_->Set("StoreItems", std::move(arrays));
    Log::Info("存储商店信息");
    return ok;
}

bool SaveKeys::SaveSelfItems() {
    bool ok = file_->Set("SelfItems", ItemArrays(Data().SelfItems));
    Log::Info("存储随身物品信息");
    return ok;
}

bool SaveKeys::SaveCreatItemParts() {
    bool ok = file_->Set("CreatItemParts", ItemArrays(Data().CreatItemParts));
    Log::Info("存储制造物品信息");
    return ok;
}

bool SaveKeys::SaveRecipes() {
    eng::IntList kinds;
    // The kind is enough, as NewRecipe supplies the name and the picture again on load.
    for (const auto& r : Data().Recipes) kinds.push_back(r.Kind);
    bool ok = file_->Set("Recipes", std::move(kinds));
    Log::Info("存储配方信息");
    return ok;
}

bool SaveKeys::SaveOil() {
    // The arrays also carry the static members of OilMarketInfo, so this one key holds the record
    // and the shared values together.
    bool ok = file_->Set("Oil", SaveLayout::OilArrays(Data().Oil));
    Log::Info("存储石油信息");
    return ok;
}

bool SaveKeys::SaveOilDeal() {
    eng::TextArrayList entries;
    for (const auto& e : Data().OilDeal) entries.emplace_back(e.begin(), e.end());
    bool ok = file_->Set("OilDeal", std::move(entries));
    Log::Info("存储石油交易信息");
    return ok;
}

bool SaveKeys::SavePlayerColor() { return file_->Set("PlayerColor", Data().PlayerColor); }

bool SaveKeys::SaveHatchSteps() { return file_->Set("HatchSteps", Data().HatchSteps); }

bool SaveKeys::SaveNewCompletedTask() {
    bool ok = file_->Set("NewCompletedTask", Data().NewCompletedTask);
    Log::Info("存储新完成任务");
    return ok;
}

bool SaveKeys::SavePets() { return file_->Set("Pets", Data().Pets); }

bool SaveKeys::SaveLastMoodTime() { return file_->Set("LastMoodTime", Data().LastMoodTime); }

bool SaveKeys::SaveWant() { return file_->Set("Want", SaveLayout::Want(Data().Want)); }

bool SaveKeys::SaveChessData() { return file_->Set("ChessData", SaveLayout::Chess(Data().Chess)); }

// --- readers ---

void SaveKeys::LoadPlayerData() {
    GameData& d = Data();
    // Set even when PlayerData is missing, and 0 when the index itself is missing. It may point at
    // no character until CurrentCharacter() runs below.
    d.CurPlayerIndex = file_->Get<int>("CurPlayerIndex").value_or(0);
    auto arrays = file_->Get<eng::IntArrayList>("PlayerData");
    if (!arrays) {
        Log::Info("没有角色信息");
        return;
    }
    std::map<int, CharacterInfo> characters;
    for (const auto& a : *arrays) {
        if (auto c = SaveLayout::ReadCharacter(a))
            characters.emplace(c->Id, std::move(*c));  // the first id wins
        else
            SkipShort("角色", a.size());
    }
    if (characters.empty()) {
        // With no character no level can start, so play goes on with the starter one.
        const CharacterInfo starter = CharacterInfo::Starter();
        characters.emplace(starter.Id, starter);
        Log::Warning("存档中没有可用的角色，已使用默认角色");
    }
    d.Characters = std::move(characters);
    // Called for its side effect alone, so it has to follow the assignment of the new table.
    d.CurrentCharacter();  // moves a dangling index to the first character
    Log::Info("加载角色信息");
}

void SaveKeys::LoadLevelData() {
    GameData& d = Data();
    auto arrays = file_->Get<eng::IntArrayList>("LevelData");
    if (!arrays) {
        // Here a missing key resets the field to the defaults, where most readers leave it as it
        // was.
        d.Levels = LevelInfo::BuildDefaultLevelTable();
        Log::Info("没有关卡信息");
        return;
    }
    auto levels = LevelInfo::BuildDefaultLevelTable();
    for (const auto& a : *arrays) {
        // The length is checked first because the lookup below reads the id from a[0].
        if (a.size() < SaveLayout::kLevelMinSize) {
            SkipShort("关卡", a.size());
            continue;
        }
        auto it = levels.find(a[0]);
        // Ids outside the default table are ignored, so the file cannot add levels. Fields the
        // array lacks keep their defaults: [5, 2, 1] gives level 5 a BestGrade of 2 and an
        // Unlocked of 1, and leaves Passed and the rest alone.
        if (it != levels.end()) SaveLayout::ReadLevel(a, it->second);
    }
    d.Levels = std::move(levels);
    Log::Info("加载关卡信息");
}

void SaveKeys::LoadPackageItems() {
    auto arrays = file_->Get<eng::IntArrayList>("PackageItems");
    if (!arrays) return Log::Info("没有背包信息");
    Data().PackageItems = ReadItems(*arrays);
    Log::Info("加载背包信息");
}

void SaveKeys::LoadStoreItems() {
    GameData& d = Data();
    // BuildDefaultStore merges into what is there, so the old stock has to go first. Both steps
    // come before the key is looked up, so a file without StoreItems still yields the default
    // store.
    d.StoreItems.clear();
    BuildDefaultStore();
    auto arrays = file_->Get<eng::IntArrayList>("StoreItems");
    if (!arrays) return Log::Info("没有商店特殊物品信息");
    for (auto& loaded : ReadItems(*arrays)) {
        // Stored stock wins over the default: [2000401, 0] gives that default item the count 0
        // instead of unlimited, while an id the default store lacks is appended.
        if (ItemRecord* item = ItemList::Find(d.StoreItems, loaded.Id))
            item->Count = loaded.Count;
        else
            d.StoreItems.push_back(std::move(loaded));
    }
    Log::Info("加载商店特殊物品信息");
}

void SaveKeys::LoadSelfItems() {
    auto arrays = file_->Get<eng::IntArrayList>("SelfItems");
    if (!arrays) return Log::Info("没有随身物品信息");
    Data().SelfItems = ReadItems(*arrays);
    Log::Info("加载随身物品信息");
}

void SaveKeys::LoadCreatItemParts() {
    auto arrays = file_->Get<eng::IntArrayList>("CreatItemParts");
    if (!arrays) return Log::Info("没有制造物品信息");
    Data().CreatItemParts = ReadItems(*arrays);
    Log::Info("加载制造物品信息");
}

void SaveKeys::LoadRecipes() {
    auto kinds = file_->Get<eng::IntList>("Recipes");
    if (!kinds) return Log::Info("没有配方信息");
    std::vector<RecipeInfo> recipes;
    // Kinds outside 0 to 2 are dropped without a log entry; repeated kinds are kept.
    for (int kind : *kinds)
        if (auto r = RecipeInfo::NewRecipe(kind)) recipes.push_back(std::move(*r));
    Data().Recipes = std::move(recipes);
    Log::Info("加载配方信息");
}

void SaveKeys::LoadOil() {
    auto arrays = file_->Get<eng::IntArrayList>("Oil");
    if (!arrays) return Log::Info("没有石油信息");
    auto oil = SaveLayout::ReadOil(*arrays);
    // All or nothing: the record and the shared values are replaced together below, or neither is
    // touched, so prices never end up beside the round time of another save.
    if (!oil) return Log::Warning("石油数据不完整，已跳过");
    Data().Oil = std::move(oil->Info);
    OilMarketInfo::RoundTime = oil->RoundTime;
    OilMarketInfo::ReservedOilInt = oil->ReservedOilInt;
    OilMarketInfo::RulesSeen = oil->RulesSeen;
    Log::Info("加载石油信息");
}

void SaveKeys::LoadOilDeal() {
    auto entries = file_->Get<eng::TextArrayList>("OilDeal");
    if (!entries) return Log::Info("没有石油交易信息");
    std::vector<OilDealEntry> deals;
    for (const auto& e : *entries) {
        // The four texts are read by index below. A longer entry is accepted and its surplus
        // ignored.
        if (e.size() < 4) {
            SkipShort("石油交易", e.size());
            continue;
        }
        deals.push_back({e[0], e[1], e[2], e[3]});
    }
    Data().OilDeal = std::move(deals);
    Log::Info("加载石油交易信息");
}

void SaveKeys::LoadPlayerColor() {
    if (auto c = file_->Get<eng::Color>("PlayerColor")) {
        Data().PlayerColor = *c;
        Log::Info("读取颜色成功");
    }
}

void SaveKeys::LoadHatchSteps() {
    auto steps = file_->Get<eng::IntMap>("HatchSteps");
    if (!steps) return Log::Info("没有孵化信息");
    Data().HatchSteps = std::move(*steps);
}

void SaveKeys::LoadNewCompletedTask() {
    auto tasks = file_->Get<eng::IntList>("NewCompletedTask");
    if (!tasks) return Log::Info("没有新完成任务");
    // Each id of the task table at most once: the task list has one row per task.
    const TaskTable table = Achievements::BuildAchievementTable();
    std::vector<int> kept;
    for (int id : *tasks) {
        // With 7 in the table and 999 not, a stored [7, 7, 999] is kept as [7] and logs two
        // warnings.
        const bool known =
            std::any_of(table.begin(), table.end(), [id](const auto& t) { return t.Id == id; });
        if (known && std::find(kept.begin(), kept.end(), id) == kept.end())
            kept.push_back(id);
        else
            Log::Warning("新完成任务 " + std::to_string(id) + " 未知或重复，已跳过");
    }
    Data().NewCompletedTask = std::move(kept);
    Log::Info("加载新完成任务");
}

void SaveKeys::LoadPets() {
    if (auto pets = file_->Get<eng::IntList>("Pets")) Data().Pets = std::move(*pets);
}

void SaveKeys::LoadLastMoodTime() {
    if (auto t = file_->Get<eng::DateTime>("LastMoodTime")) Data().LastMoodTime = *t;
}

void SaveKeys::LoadWant() {
    auto a = file_->Get<eng::IntList>("Want");
    if (!a) return;
    auto want = SaveLayout::ReadWant(*a, eng::WallClock::Now());
    // Only an open wish is checked: it needs kind 0 or 1 and a cola as its item. One with IsDone 1
    // passes whatever its kind, while a kind of -1 that is not done becomes EmptyWant().
    if (want && want->IsDone != 1 &&
        ((want->WantKind != 0 && want->WantKind != 1) || !ItemId::IsCola(want->WantedItemId))) {
        Log::Warning("愿望数据无效（类型 " + std::to_string(want->WantKind) + "，物品 " +
                     std::to_string(want->WantedItemId) + "），改为无愿望");
        // The empty wish still goes through the assignment below and replaces the current one,
        // whereas an array that ReadWant refuses leaves the current wish in place.
        want = WantInfo::EmptyWant();
    }
    if (want)
        Data().Want = std::move(*want);
    else
        Log::Warning("愿望数据不完整，已跳过（长度 " + std::to_string(a->size()) + "）");
}

void SaveKeys::LoadChessData() {
    auto a = file_->Get<eng::IntList>("ChessData");
    if (!a) return;
    if (auto chess = SaveLayout::ReadChess(*a))
        Data().Chess = *chess;
    else
        SkipShort("棋局", a->size());
}

// --- default content ---

void SaveKeys::BuildDefaultStore() {
    // Adds without clearing, so the caller starts from an empty store. The -1 passed for each item
    // marks it as unlimited, and SaveStoreItems relies on that: it skips counts below 0 because
    // this method can make them again.
    auto& store = Data().StoreItems;
    for (int brand = 1; brand <= 2; ++brand)
        for (int iced = 0; iced <= 1; ++iced)
            for (int grade = 0; grade <= 2; ++grade)
                ItemList::AddMerged(store, ItemRecord::CreateCola(brand, iced, 1, 0, grade, 0), -1);
    for (int id : {3000001, 3000003, 3100001, 3100002, 3100003, 3100004, 2000110, 2000401, 2000301,
                   2000302, 2000303, 2000300})
        ItemList::AddMerged(store, ItemRecord::CreateItem(id, 1), -1);
    Log::Info("加载默认商店列表");
}
