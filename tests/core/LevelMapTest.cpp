// The level map: pages, modes, locks, buying an unlock or a pass, and laps.
#include "support/GameFixture.h"

#include "core/LevelMap.h"
#include "ui/ChildParts.h"

namespace {

TEST(LevelMapPagingTest, PagesWrapAndPicturesFollowTheChapters) {
    struct Case {
        int page, right, left, picture;
    };
    // Going right from 15 leads to 1 and skips page 0, while going left from 1 reaches 0 and from
    // 0 wraps to 15. The pictures change at the chapter borders: 0 has picture 1, 5 still has 2, 6
    // and 10 have 3, 11 and 15 have 4.
    const Case cases[] = {{0, 1, 15, 1}, {1, 2, 0, 2}, {5, 6, 4, 2}, {6, 7, 5, 3},
                          {10, 11, 9, 3}, {11, 12, 10, 4}, {15, 1, 14, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelMap::PageAfter(c.page), c.right) << c.page;
        EXPECT_EQ(LevelMap::PageBefore(c.page), c.left) << c.page;
        EXPECT_EQ(LevelMap::MapPictureNumber(c.page), c.picture) << c.page;
    }
}

// Unlike the level flow tests, this fixture carries no cola, and one test relies on that. With
// both tutorials marked as finished, the map does not open on page 0.
class LevelMapTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // The first-time prompt and the practice course are behind us.
        S().FirstGuide.FirstTipsShown = 1;
        S().FirstGuide.BabySceneDone = 1;
        S().TutorialFinish = 1;
        S().SimpleTutorialFinish = 1;
    }
    GameSettings& S() { return GameSettings::Get(); }
    LevelInfo& Level(int id) { return GameData::Get().Levels.at(id); }
    void OpenMapAt(int page) {
        ASSERT_TRUE(Click("StartGameBtn"));
        // Sixteen steps are enough to go round pages 1 to 15 from wherever the map opened. Page 0
        // is not reached this way, because the right button leads from 15 to 1.
        for (int i = 0; i < 16 && gc().curMapPage != page; ++i) ASSERT_TRUE(Click("MapRightBtn", 0.05f));
        ASSERT_EQ(gc().curMapPage, page);
    }
    // Clicks without running any frames, so callers run half a second themselves before they read
    // the next message or press another button.
    static void Confirm() { ASSERT_TRUE(eng::UiDriver::Click("ConfirmBtn")); }
};

TEST_F(LevelMapTest, APageShowsItsLevel) {
    OpenMapAt(1);
    EXPECT_TRUE(Active("ChooseMapPanel"));
    EXPECT_FALSE(Active("DefaultPanel"));
    EXPECT_EQ(TextOf(ui().MapName), Level(1).Name);
    EXPECT_EQ(TextOf(ui().CurMapIndex), "1");
    EXPECT_EQ(TextOf(ui().AllMapIndex), "15");
    EXPECT_EQ(TextOf(ui().MapWeekCount), "1");
    EXPECT_EQ(TextOf(ui().LevelDifficulty), "正常");
    EXPECT_EQ(TextOf(ui().LevelDifficultyDes), "目标：罐子到达终点");
    EXPECT_EQ(TextOf(ui().MapRecommendEnergy), "推荐能量：" + std::to_string(LevelInfo::RecommendedEnergy(1)) + "+");
    EXPECT_EQ(TextOf(ui().TimeScale), "X1");
    EXPECT_FALSE(Active("LockedMapImage"));
    EXPECT_TRUE(Active("PassBtn"));
    EXPECT_FALSE(Active("UnlockBtn"));
    EXPECT_EQ(uichild::Part<eng::Text>(ui().MapImage.gameObject(), "MapTopScore")->plainText(), "最佳成绩：无");
    ASSERT_TRUE(Click("MapPanelCloseBtn"));
    EXPECT_FALSE(Active("ChooseMapPanel"));
    EXPECT_TRUE(Active("DefaultPanel"));
}

TEST_F(LevelMapTest, TheTutorialOpensFirstUntilItIsPaid) {
    S().TutorialFinish = 0;
    ASSERT_TRUE(Click("StartGameBtn"));
    EXPECT_EQ(gc().curMapPage, 0);
}

TEST_F(LevelMapTest, ALockedLevelSaysHowToOpenItAndCanBeBoughtOpen) {
    OpenMapAt(7);
    EXPECT_TRUE(Active("LockedMapImage"));
    EXPECT_TRUE(Active("UnlockBtn"));
    EXPECT_FALSE(Active("PassBtn"));
    EXPECT_EQ(TextOf(ui().MapUnlockDes), "解锁条件：上一关通关且成绩为优秀以上");
    ASSERT_TRUE(Click("MapImage"));
    EXPECT_EQ(TipsText(), "该地图未解锁！\n解锁条件：上一关通关且成绩为优秀以上");
    Confirm();
    Run(0.5f);

    // One coin short of the price. The question is asked all the same; the refusal comes after it
    // is confirmed, and neither the coins nor the lock may change.
    character().Coins = 4999;
    ASSERT_TRUE(Click("UnlockBtn"));
    EXPECT_EQ(TipsText(), "可以花费 5000 金币提前解锁此关卡，是否继续？");
    Confirm();
    Run(0.5f);
    EXPECT_EQ(TipsText(), "金币不足！");
    EXPECT_EQ(Level(7).Unlocked, 0);
    EXPECT_EQ(character().Coins, 4999);
    Confirm();
    Run(0.5f);

    character().Coins = 6000;
    ASSERT_TRUE(Click("UnlockBtn"));
    Confirm();
    Run(0.5f);
    EXPECT_EQ(TipsText(), "当前关卡已解锁！");
    EXPECT_EQ(Level(7).Unlocked, 1);
    // The purchase opens the level in the mode being played and leaves the other mode locked. The
    // price is taken once: 6000 - 5000 = 1000.
    EXPECT_EQ(Level(7).SimpleUnlocked, 0);
    EXPECT_EQ(character().Coins, 1000);
    EXPECT_FALSE(Active("LockedMapImage"));
    EXPECT_TRUE(eng::Log::Contains("统计: Unlock 7"));
    // Looks at the unlock again after a restart, so it must have been saved and not just set in
    // memory.
    Restart();
    EXPECT_EQ(GameData::Get().Levels.at(7).Unlocked, 1);
}

TEST_F(LevelMapTest, APassCanBeBoughtButNeverOnTheLastLevel) {
    character().Coins = 5000;
    OpenMapAt(2);
    ASSERT_TRUE(Click("PassBtn"));
    Confirm();
    Run(0.5f);
    EXPECT_EQ(TipsText(), "当前关卡已通关！");
    EXPECT_EQ(Level(2).Passed, 1);
    // A bought pass gives the mark and nothing more. The best grade stays 0 and level 3 stays
    // locked, so the purchase does not replace a good run.
    EXPECT_EQ(Level(2).BestGrade, 0);
    EXPECT_EQ(Level(3).Unlocked, 0);
    EXPECT_FALSE(Active("PassBtn"));
    EXPECT_TRUE(uichild::Find(ui().MapImage.gameObject(), "MapPass")->activeSelf());

    // Level 15 is opened so that a lock cannot explain the missing pass button. The page is then
    // shown directly, without stepping through the map.
    Level(15).Unlocked = 1;
    gc().levelMap().ShowMapSection(15);
    EXPECT_FALSE(Active("PassBtn"));
    EXPECT_FALSE(Active("UnlockBtn"));
}

TEST_F(LevelMapTest, TheModeButtonSwitchesModeAndSavesIt) {
    OpenMapAt(1);
    ASSERT_TRUE(Click("LevelDifficultyBtn"));
    EXPECT_EQ(S().LevelDifficulty, 0);
    EXPECT_EQ(TextOf(ui().LevelDifficulty), "简单");
    EXPECT_EQ(TextOf(ui().LevelDifficultyDes), "目标：到达终点");
    EXPECT_EQ(S().FirstGuide.MapTipsShown, 1);
    EXPECT_FALSE(Active("LevelDifficultyTips"));
    // The mode must still be the simple one after a restart, so the button has to save it and not
    // just change the text.
    Restart();
    EXPECT_EQ(GameSettings::Get().LevelDifficulty, 0);
}

TEST_F(LevelMapTest, WithoutACarriedColaNoLevelStarts) {
    OpenMapAt(1);
    ASSERT_TRUE(Click("MapImage"));
    EXPECT_EQ(TipsText(), "请先携带可乐再出发！");
    EXPECT_EQ(gc().gameStatue, GameState::End);
}

TEST_F(LevelMapTest, TheLastLevelNeedsEveryLevelBeforeItPassedInTheModePlayed) {
    Level(15).Unlocked = 1;
    for (int id = 0; id < 15; ++id) Level(id).Passed = 1;
    // A single gap is enough to keep the last level closed, even though it is unlocked and the
    // other fourteen are passed.
    Level(9).Passed = 0;
    ASSERT_TRUE(Click("StartGameBtn"));
    gc().levelMap().ShowMapSection(15);
    ASSERT_TRUE(Click("MapImage"));
    EXPECT_EQ(TipsText(), "需先通关前面的所有关卡才能进入！");
    Confirm();
    Run(0.5f);

    Level(9).Passed = 1;
    ASSERT_TRUE(Click("MapImage"));  // no cola needed for the last level
    // The run counts as playing although this level has no player object and no gaming UI, so the
    // state cannot be waited for by looking for a player.
    ASSERT_TRUE(RunUntil([this] { return gc().gameStatue == GameState::Playing; }));
    EXPECT_EQ(GameControl::curSceneName, "Map_15");
    EXPECT_FALSE(Active("GamingUI"));
    EXPECT_EQ(player(), nullptr);
}

TEST_F(LevelMapTest, ANewLapClearsThePassedMarksOfItsModeOnly) {
    for (auto& [id, l] : GameData::Get().Levels) {
        l.Unlocked = l.SimpleUnlocked = 1;
        l.Passed = l.SimplePassed = 1;
    }
    // This leaves the simple lap unfinished, so the normal mode alone is complete and its marks
    // alone may be cleared.
    Level(15).SimplePassed = 0;
    Level(15).ClearCount = 2;
    ASSERT_TRUE(Click("StartGameBtn"));
    EXPECT_EQ(TipsText(), "正常模式通关证明已重置！");
    // The tutorial's mark is kept, as the reset covers levels 1 to 15. Unlocks and the clear count
    // also stay, and the lap shown is that count plus one: 2 + 1 = 3.
    EXPECT_EQ(Level(0).Passed, 1);
    for (int id = 1; id <= 15; ++id) {
        EXPECT_EQ(Level(id).Passed, 0) << id;
        EXPECT_EQ(Level(id).Unlocked, 1) << id;
    }
    EXPECT_EQ(Level(3).SimplePassed, 1);
    EXPECT_EQ(Level(15).ClearCount, 2);
    EXPECT_EQ(TextOf(ui().MapWeekCount), "3");
    EXPECT_TRUE(eng::Log::Contains("统计: Week 3"));
}

}  // namespace
