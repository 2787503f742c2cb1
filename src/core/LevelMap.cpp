/*
 * Runs the map panel, from opening and paging to buying marks and entering a level. The shared
 * state is gc_.curMapPage: methods change it, the settings or the level data, then call
 * RefreshMapPage, which fills the panel anew from all three. Each level has separate marks for
 * normal and simple mode, and GameControl::IsSimpleMode picks the set that is read or written. The
 * questions about locks and passed levels need no map object, so LevelEnd and LevelGuides follow
 * the same rules.
 */
#include "core/LevelMap.h"

#include "core/GameControl.h"
#include "ui/ChildParts.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/AnalyticsManager.h"
#include "economy/DailyGift.h"
#include "economy/Growth.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"

namespace {

UIManager* Ui() { return UIManager::Instance(); }
GameSettings& S() { return GameSettings::Get(); }

void Tips(std::string text, UIManager::Action confirm = {}) {
    if (auto* ui = Ui()) ui->ShowTips(std::move(text), -1, std::move(confirm));
}

const LevelInfo* Find(int id) {
    const auto& levels = GameData::Get().Levels;
    auto it = levels.find(id);
    return it == levels.end() ? nullptr : &it->second;
}

void SaveLevels() {
    if (auto* save = SaveLoadManager::Instance()) save->SaveLevelData();
}

// Only words the condition, while the lock itself is read from the level's marks. Page 5 names a
// pass alone, page 6 a pass with a good grade.
const char* UnlockCondition(int page) {
    return page > 5 ? "解锁条件：上一关通关且成绩为优秀以上" : "解锁条件：上一关通关";
}

}  // namespace

// A level missing from the data counts as not locked, so a caller that needs it to exist must
// check that itself, as NextLevel does.
bool LevelMap::IsLevelLocked(int levelId) {
    const LevelInfo* l = Find(levelId);
    return l && l->Unlocked == 0;
}

bool LevelMap::IsSimpleLevelLocked(int levelId) {
    const LevelInfo* l = Find(levelId);
    return l && l->SimpleUnlocked == 0;
}

bool LevelMap::IsLockedInMode(int levelId) {
    return GameControl::IsSimpleMode() ? IsSimpleLevelLocked(levelId) : IsLevelLocked(levelId);
}

// Counts from level 0 and treats a missing level as not passed. For level 3, the levels 0, 1 and 2
// must carry the mark of the current mode.
bool LevelMap::AllPassedBefore(int levelId) {
    const bool simple = GameControl::IsSimpleMode();
    for (int id = 0; id < levelId; ++id) {
        const LevelInfo* l = Find(id);
        if (!l || (simple ? l->SimplePassed : l->Passed) == 0) return false;
    }
    return true;
}

// Forward from the last page leads to 1 and skips 0, while backward from 1 reaches 0 and from
// there the last page.
int LevelMap::PageAfter(int page) { return page >= LevelInfo::MaxLevelIndex ? 1 : page + 1; }
int LevelMap::PageBefore(int page) { return page <= 0 ? LevelInfo::MaxLevelIndex : page - 1; }
// Five pages share a picture: page 0 gives 1, pages 1 to 5 give 2, pages 6 to 10 give 3. A
// multiple of five closes its group, so it adds 1 instead of 2.
int LevelMap::MapPictureNumber(int page) { return page / 5 + (page % 5 == 0 ? 1 : 2); }

LevelInfo* LevelMap::ShownLevel() const {
    auto& levels = GameData::Get().Levels;
    auto it = levels.find(gc_.curMapPage);
    return it == levels.end() ? nullptr : &it->second;
}

void LevelMap::NextTip() {
    // The remainder wraps the index back to 0 after the last tip; the list must hold at least one,
    // or this would divide by zero.
    gc_.tipIndex = (gc_.tipIndex + 1) % static_cast<int>(GameControl::loadingTips.size());
}

void LevelMap::OpenLevelMap() {
    gc_.tipIndex = 0;
    gc_.FastStartMood = S().FastStart == 1;
    const bool simple = GameControl::IsSimpleMode();
    const bool tutorialOpen = simple ? S().SimpleTutorialFinish == 0 : S().TutorialFinish == 0;
    // Each mode has its own tutorial flag: page 0 opens while that flag is still 0, page 1
    // afterwards.
    gc_.curMapPage = tutorialOpen ? 0 : 1;
    // Runs before the refresh, so the page already shows the cleared marks.
    ResetPassedMarksForNewLap();
    RefreshMapPage();
    if (UIManager* ui = Ui()) {
        ui->DefaultPanel.SetActive(false);
        ui->ShowPanel(ui->ChooseMapPanel, true, {}, eng::Ease::OutBack, 0.4f);
    }
    ShowFirstTips();
}

// A lap is over in a mode when its last level is both unlocked and passed. The passed marks from
// level 1 up then return to 0, the last level's included, so the next opening finds nothing to
// reset. Unlock marks and level 0 keep their values.
void LevelMap::ResetPassedMarksForNewLap() {
    auto& levels = GameData::Get().Levels;
    auto lastIt = levels.find(LevelInfo::MaxLevelIndex);
    if (lastIt == levels.end()) return;
    // Both rounds carry the clear count of the last level in normal mode.
    const int round = lastIt->second.ClearCount + 1;
    auto resetMode = [&](int LevelInfo::* unlocked, int LevelInfo::* passed, bool simple, const char* message) {
        const LevelInfo& last = lastIt->second;
        if (last.*unlocked != 1 || last.*passed != 1) return false;
        for (auto& [id, l] : levels)
            if (id >= 1) l.*passed = 0;
        AnalyticsManager::Instance()->SendWeekEvent(round, simple);
        Tips(message);
        return true;
    };
    // Each result is stored before the two are joined; calling both inside one || would skip the
    // normal reset after a simple one.
    const bool simpleReset =
        resetMode(&LevelInfo::SimpleUnlocked, &LevelInfo::SimplePassed, true, "简单模式通关证明已重置！");
    const bool normalReset = resetMode(&LevelInfo::Unlocked, &LevelInfo::Passed, false, "正常模式通关证明已重置！");
    if (simpleReset || normalReset) SaveLevels();
}

void LevelMap::StartPracticeCourse() {
    if (UIManager* ui = Ui()) ui->OnBabySceneBtnClick();
}

void LevelMap::ShowFirstTips() {
    FirstGuide& guide = S().FirstGuide;
    // Once the tips are confirmed, the practice course starts at each opening of the map until it
    // is marked as done.
    if (guide.FirstTipsShown != 0) {
        if (guide.BabySceneDone == 0) StartPracticeCourse();
        return;
    }
    UIManager* ui = Ui();
    eng::Transform* root = ui ? ui->TopTipUIRoot.transform() : nullptr;
    if (!root) return;
    eng::Ref<GameControl> owner = &gc_;
    eng::World::Current().assets().InstantiateAsync(
        "FirstTips", root->position(), root->rotation(), root, [this, owner](eng::GameObject* tips) {
            if (!tips || !owner) return;
            eng::Button* button = tips->GetComponentInChildren<eng::Button>(true);
            if (!button) {
                eng::Log::Error("FirstTips button is null");
                return;
            }
            eng::Ref<eng::GameObject> tipsRef = tips;
            button->onClick.AddListener([this, tipsRef] {
                UIManager::PlayClick();
                if (eng::GameObject* t = tipsRef.get()) eng::GameObject::Destroy(t);
                // Set by the click and not by the placing, so tips that were never confirmed
                // appear again at the next opening.
                S().FirstGuide.FirstTipsShown = 1;
                GameSettings::SaveFirstGuide();
                if (S().FirstGuide.BabySceneDone == 0) StartPracticeCourse();
            });
        });
}

void LevelMap::CloseLevelMap() {
    if (UIManager* ui = Ui()) {
        ui->DefaultPanel.SetActive(true);
        ui->HidePanel(ui->ChooseMapPanel, false);
    }
    gc_.dailyGift().RefreshDailyGiftButton();
}

void LevelMap::ShowMapSection(int page) {
    gc_.curMapPage = page;
    RefreshMapPage();
}

void LevelMap::PrevMapPage() {
    NextTip();
    gc_.curMapPage = PageBefore(gc_.curMapPage);
    RefreshMapPage();
}

void LevelMap::NextMapPage() {
    NextTip();
    gc_.curMapPage = PageAfter(gc_.curMapPage);
    RefreshMapPage();
}

void LevelMap::RefreshMapPage() {
    UIManager* ui = Ui();
    const LevelInfo* level = ShownLevel();
    // A page without level data leaves the panel as it was.
    if (!ui || !level) return;
    const TextColors& colors = TextColors::Get();
    const bool simple = GameControl::IsSimpleMode();
    const int page = gc_.curMapPage;
    const LevelInfo* last = Find(LevelInfo::MaxLevelIndex);

    // Shows the lap being played: no clears of the last level give 1, two clears give 3.
    ui->MapWeekCount.SetText(std::to_string((last ? last->ClearCount : 0) + 1));
    ui->SetSprite("MapImage", ui->MapImage, "Map_" + std::to_string(MapPictureNumber(page)));

    const bool locked = IsLockedInMode(page);
    ui->LockedMapImage.SetActive(locked);
    ui->MapUnlockDes.SetText(locked ? UnlockCondition(page) : "");
    ui->MapName.SetText(level->Name);

    const int recommended = LevelInfo::RecommendedEnergy(page);
    const CharacterInfo* c = GameData::Get().CurrentCharacter();
    // Having no current character counts as too little energy. A maximum equal to the recommended
    // value is enough and shows in cyan.
    const bool short_ = !c || c->MaxEnergy < recommended;
    ui->MapRecommendEnergy.SetText(
        "推荐能量：" + TextColors::ColorText(std::to_string(recommended) + "+", short_ ? colors.Red : colors.Cyan));

    const int grade = simple ? level->SimpleBestGrade : level->BestGrade;
    std::string best;
    // The last level has no grade line, so best stays empty and clears the text of the page
    // before.
    if (page != LevelInfo::MaxLevelIndex) {
        best = grade == 2   ? TextColors::ColorText("最佳成绩：完美", colors.Yellow)
               : grade == 1 ? TextColors::ColorText("最佳成绩：优秀", colors.Green)
                            : TextColors::ColorText("最佳成绩：无", eng::Color{1, 1, 1, 1});
    }
    eng::GameObject* picture = ui->MapImage.gameObject();
    uichild::SetText(picture, "MapTopScore", best);
    const int passed = simple ? level->SimplePassed : level->Passed;
    uichild::SetActive(picture, "MapPass", passed == 1);

    ui->CurMapIndex.SetText(std::to_string(page));
    ui->AllMapIndex.SetText(std::to_string(LevelInfo::MaxLevelIndex));
    ui->MapTipsText.SetText(std::string("Tips：") + GameControl::loadingTips[gc_.tipIndex]);

    // The two offers exclude each other: a locked page offers the unlock, an open one not yet
    // passed offers the pass. The last page has no pass offer.
    ui->UnlockBtn.SetActive(locked);
    ui->PassBtn.SetActive(!locked && passed != 1 && page != LevelInfo::MaxLevelIndex);

    ui->LevelDifficulty.SetText(simple ? "简单" : "正常");
    ui->LevelDifficultyDes.SetText(simple ? "目标：到达终点" : "目标：罐子到达终点");
    ui->LevelDifficultyTips.SetActive(S().FirstGuide.MapTipsShown == 0);

    char speed[16];
    // %g drops needless zeros, so 1.0 shows as X1 and 1.5 as X1.5.
    std::snprintf(speed, sizeof speed, "X%g", gc_.timeScale);
    ui->TimeScale.SetText(speed);
    ui->GamingTimeScale.SetText(speed);
}

void LevelMap::ToggleLevelMode() {
    int& mode = S().LevelDifficulty;
    // Only 0 and 1 are swapped; another stored value stays and is not saved again.
    if (mode == 0 || mode == 1) {
        mode = 1 - mode;
        GameSettings::SaveLevelDifficulty();
    }
    // The first use of the switch ends its hint. The flag must be set before the refresh, which
    // reads it to hide the hint.
    if (S().FirstGuide.MapTipsShown == 0) {
        S().FirstGuide.MapTipsShown = 1;
        GameSettings::SaveFirstGuide();
    }
    RefreshMapPage();
    if (UIManager* ui = Ui()) ui->ShowPanel(ui->ChooseMapPanel, true, {}, eng::Ease::OutBack, 0.4f);
}

void LevelMap::EnterMapLevel() {
    const int page = gc_.curMapPage;
    if (IsLockedInMode(page)) {
        Tips(std::string("该地图未解锁！\n") + UnlockCondition(page));
        return;
    }
    // Ordinary levels need a character with energy, and without one the confirm action opens the
    // backpack. The last level skips the energy check and needs the earlier levels passed instead.
    if (page != LevelInfo::MaxLevelIndex) {
        const CharacterInfo* c = GameData::Get().CurrentCharacter();
        if (!c || c->MaxEnergy <= 0) {
            Tips("请先携带可乐再出发！", [] {
                if (UIManager* ui = Ui()) {
                    ui->ShowMainUI();
                    ui->OnPackageBtnClick();
                }
            });
            return;
        }
    } else if (!AllPassedBefore(page)) {
        Tips("需先通关前面的所有关卡才能进入！");
        return;
    }
    gc_.UpdateHearts();
    gc_.StartCurrentLevel();
}

void LevelMap::OfferUnlockLevel() {
    Tips("可以花费 " + TextColors::ColorText(UnlockPrice, TextColors::Get().Red) + " 金币提前解锁此关卡，是否继续？",
         [this] { UnlockLevelForCoins(); });
}

void LevelMap::OfferPassLevel() {
    Tips("可以花费 " + TextColors::ColorText(PassPrice, TextColors::Get().Red) + " 金币直接通关此关卡，是否继续？",
         [this] { PassLevelForCoins(); });
}

// The shared purchase behind unlocking and passing: the member pointers name the mark to set, the
// event pointer what is reported. Page and mode are read when the player confirms, not when the
// offer appears.
void LevelMap::BuyLevelMark(int price, int LevelInfo::* normalMark, int LevelInfo::* simpleMark, const char* done,
                            void (AnalyticsManager::*event)(int)) {
    LevelInfo* level = ShownLevel();
    if (!level) return;
    // Payment comes first, so a refusal for lack of coins leaves the level untouched and nothing
    // is saved or reported.
    if (!gc_.ChangeCoins(-price)) {
        Tips("金币不足！");
        return;
    }
    level->*(GameControl::IsSimpleMode() ? simpleMark : normalMark) = 1;
    SaveLevels();
    Tips(done);
    RefreshMapPage();
    (AnalyticsManager::Instance()->*event)(gc_.curMapPage);
}

void LevelMap::UnlockLevelForCoins() {
    BuyLevelMark(UnlockPrice, &LevelInfo::Unlocked, &LevelInfo::SimpleUnlocked, "当前关卡已解锁！",
                 &AnalyticsManager::SendUnlockEvent);
}

// A bought pass sets the same mark that AllPassedBefore reads, so it counts towards entering the
// last level. The best grade does not change.
void LevelMap::PassLevelForCoins() {
    BuyLevelMark(PassPrice, &LevelInfo::Passed, &LevelInfo::SimplePassed, "当前关卡已通关！",
                 &AnalyticsManager::SendPassEvent);
}
