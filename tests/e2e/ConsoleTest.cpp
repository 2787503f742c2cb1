// The hidden command field as support uses it: "/0" shows and copies the key,
// the enciphered command pasted in pays once and reaches the save file.
#include "core/CommandConsole.h"
#include "core/SupportKey.h"
#include "engine/platform/Random.h"
#include "support/GameFixture.h"
#include "support/SupportCipher.h"

namespace {

class ConsoleTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        ASSERT_TRUE(Click("GameSettingBtn"));
    }
    void TearDown() override {
        SupportKey::CurrentKey = std::string(SupportKey::Sentinel);
        GameFixture::TearDown();
    }
    std::string Type(const std::string& text) {
        EXPECT_TRUE(eng::UiDriver::EndEdit("CommandInput", text));
        Run(0.6f);
        const std::string shown = TipsText();
        if (!shown.empty()) {
            EXPECT_TRUE(Click("ConfirmBtn"));
        }
        return shown;
    }
};

TEST_F(ConsoleTest, TheShownKeyOpensOneSupportCommand) {
    EXPECT_NE(SupportKey::CurrentKey, SupportKey::Sentinel) << "drawn when the controller woke";
    SupportKey::CurrentKey = "7G4P";  // what support enciphered for
    EXPECT_EQ(Type(" /0 "), "Key: 7G4P\n已复制到剪切板");
    EXPECT_EQ(eng::Platform::clipboard().GetText(), "7G4P");
    const int coins = character().Coins;

    EXPECT_EQ(Type("mi2RNW2KAxpQIHGfF4Ah+g=="), "金币增加 500 。");  // "2|500"
    EXPECT_EQ(character().Coins, coins + 500);
    Restart();
    EXPECT_EQ(character().Coins, coins + 500) << "saved at once";

    ASSERT_TRUE(Click("GameSettingBtn"));
    EXPECT_EQ(Type("mi2RNW2KAxpQIHGfF4Ah+g=="), "Command Error!") << "a new run has a new key";
    EXPECT_EQ(Type("你好"), "Command Error!");
    EXPECT_EQ(Type("/AddCoin"), "") << "developer commands are silent outside developer mode";
    EXPECT_EQ(character().Coins, coins + 500);
}

TEST_F(ConsoleTest, ACommandWhoseCipherWouldStartWithASlashGetsALeadingZero) {
    // For this key "2|500" enciphers to a text beginning with "/", which the field
    // would take for a typed command; "02|500" reads the same and does not.
    SupportKey::CurrentKey = "AABP";
    EXPECT_EQ(Type("DNzBqqVlKC72zXJk5I2EMg=="), "金币增加 500 。");  // scripts/support-command AABP '2|500'
}

TEST_F(ConsoleTest, ASupportCommandDoesNotWorkAgainAfterTheGameStartsAgain) {
    // Each start is a new process, whose random source begins at its fixed seed
    // until the game binary seeds it from the system.
    auto startAsTheGameBinary = [this] {
        eng::Random::Seed(eng::RandomSource::DefaultSeed);
        eng::Random::SeedFromSystem();
        Restart();
        ASSERT_TRUE(Click("GameSettingBtn"));
    };
    startAsTheGameBinary();
    const std::string command = EncipherSupportCommand("2|500", SupportKey::CurrentKey);
    const int coins = character().Coins;
    EXPECT_EQ(Type(command), "金币增加 500 。");
    EXPECT_EQ(Type(command), "Command Error!") << "a new key after the command";
    startAsTheGameBinary();
    // Fails unless the new run drew the same key by chance (1 in 810,000).
    EXPECT_EQ(Type(command), "Command Error!");
    EXPECT_EQ(character().Coins, coins + 500);
}

TEST_F(ConsoleTest, DeveloperModeLastsForTheRun) {
    EXPECT_EQ(Type(std::string(CommandConsole::DeveloperCommand())), "已开启GM模式");
    EXPECT_EQ(Type("/AddCoin-250"), "获得 250 金币");
    EXPECT_EQ(Type("/Unlock-5"), "关卡5已解锁！");
    Restart();
    EXPECT_EQ(GameData::Get().Levels.at(5).Unlocked, 1);
    ASSERT_TRUE(Click("GameSettingBtn"));
    EXPECT_EQ(Type("/AddCoin-250"), "") << "not kept across runs";
}

}  // namespace
