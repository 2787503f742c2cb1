// A start-up that finds a save of another data version asks first and starts
// nothing else: no event is bound until the question is answered.
#include "support/GameFixture.h"

namespace {

class StartupDialogTest : public GameFixture {
protected:
    // A save as another version of the game left it.
    void WriteSaveOfVersion(std::optional<int> version) {
        eng::SaveFile file(SaveConfig::Get().SavePath(), SaveConfig::Get().Options());
        file.Set("CurPlayerIndex", 0);
        if (version) file.Set("DataVersion", *version);
    }
    static int QuitRequests() {
        return static_cast<eng::NullAppLifetime&>(eng::Platform::appLifetime()).quitRequests();
    }
};

TEST_F(StartupDialogTest, ANewerSaveAsksAndBindsNothing) {
    WriteSaveOfVersion(3);
    Boot();
    EXPECT_EQ(TipsText(), "本地存档版本3大于当前游戏所需存档版本0。\n是否清除所有存档？");
    EXPECT_FALSE(gc().startup().completed());
    EXPECT_TRUE(ui().OnStartGameBtnClick.IsDefault());
    EXPECT_TRUE(ui().OnGamePauseBtnClick.IsDefault());
    EXPECT_TRUE(ui().OnResultNextBtnClick.IsDefault());
    EXPECT_TRUE(ui().OnBackBtnClick.IsDefault());
    EXPECT_TRUE(GameData::Get().Characters.empty());  // nothing was loaded

    // Confirming clears the save and ends the game.
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "存档清除完毕，请重新进入游戏吧！");
    EXPECT_EQ(FileOnDisk().Get<int>("DataVersion"), 0);
    EXPECT_EQ(QuitRequests(), 0);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(QuitRequests(), 1);
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    EXPECT_TRUE(eng::Log::Contains("退出游戏"));
}

TEST_F(StartupDialogTest, ASaveWithoutAVersionAsksWithMinusOneAndCloseQuits) {
    WriteSaveOfVersion(std::nullopt);
    Boot();
    EXPECT_EQ(TipsText(), "本地存档版本-1小于当前游戏所需存档版本0。\n是否清除所有存档？");
    ASSERT_TRUE(Click("CloseBtn"));
    EXPECT_EQ(QuitRequests(), 1);
    EXPECT_EQ(FileOnDisk().Get<int>("CurPlayerIndex"), 0);  // the player's save is left alone
    EXPECT_FALSE(FileOnDisk().Has("DataVersion"));
}

TEST_F(StartupDialogTest, AnEventOfTheHubDoesNothingUntilAnswered) {
    WriteSaveOfVersion(2);
    Boot();
    eng::Log::Clear();
    ui().OnStartGameBtnClick();
    EXPECT_TRUE(eng::Log::Contains("NoAction"));
    EXPECT_FALSE(Active("ChooseMapPanel"));
}

}  // namespace
