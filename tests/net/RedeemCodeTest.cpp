// Redeem codes typed into the hub's panel and verified by the loopback test server.
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/RedeemCodes.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/UiDriver.h"
#include "net/AppConfig.h"
#include "net/EventDispatcher.h"
#include "net/ServerConnection.h"
#include "net/ServiceRequests.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace {

using testing_support::TestServer;

// The first four characters select the reward, here 30000 coins; ABCD1234 is the remainder of the
// code.
constexpr const char* kCoins = "0001ABCD1234";
constexpr const char* kRejected = "兑换码错误或者已被使用";

// Fixture that drives the hub's redeem panel as a player would. Type enters a code, Redeem adds
// the wait for its outcome, and StartServer supplies the codes the server accepts. Tests without
// StartServer have no server at all.
struct RedeemCodeTest : GameFixture {
    testing_support::TempFolder dir;
    std::unique_ptr<TestServer> server;

    void TearDown() override {
        ServerConnection::ResetForTests();  // the link closes before the server goes
        server.reset();
        // Requests, dispatcher and settings are shared by the whole process, so anything left in
        // them would reach the next test.
        DropAllRequests();
        EventDispatcher::Instance().Reset();
        AppConfig::Reset();
        GameFixture::TearDown();
    }
    void StartServer(const nlohmann::json& script) {
        const auto file = dir.path() / "script.json";
        std::ofstream(file) << script.dump();
        server = std::make_unique<TestServer>(std::vector<std::string>{"--script", file.string()});
        ASSERT_GT(server->port(), 0);
        AppConfig::Get().ServerAddress = "127.0.0.1";
        AppConfig::Get().ServerPort = ":" + std::to_string(server->port());
    }
    // Frames with a little real time each, so the server's answers arrive.
    bool Until(const std::function<bool()>& done, int frames = 900) {
        return testing_support::RunUntilAnswered(*world, done, frames);
    }
    void Type(const std::string& code) {
        // Closes up to three message boxes left by an earlier code, since Type is called several
        // times in one test. The input panel is likewise opened only if it is not showing already.
        for (int i = 0; i < 3 && Active("ConfirmBtn"); ++i) ASSERT_TRUE(Click("ConfirmBtn"));
        if (!Active("GameKeyInput")) { ASSERT_TRUE(Click("GameKeyBtn")); }
        ASSERT_TRUE(RunUntil([] { return !UIManager::IsTouchBlocked(); }));
        ASSERT_TRUE(eng::UiDriver::EndEdit("GameKeyInput", code));
        ASSERT_TRUE(eng::UiDriver::Click("GameKeyCompleteBtn"));
    }
    // Looks for a part of the tips, so a test can name just the piece that matters, such as \" 1
    // 个\".
    static bool Shows(const std::string& text) { return TipsText().find(text) != std::string::npos; }
    int Coins() { return character().Coins; }
    // Typed and answered: the message shown and the check over.
    void Redeem(const std::string& code, const std::string& message) {
        Type(code);
        // Waits for the message and for the end of the check together. With the message alone, the
        // next code could be typed while the old check is still pending.
        EXPECT_TRUE(Until([&] { return Shows(message) && !gc().redeem().checkPending(); })) << TipsText();
        EXPECT_FALSE(Active("VerifyingKeyPanel"));
    }
};

TEST_F(RedeemCodeTest, AnAcceptedCodePaysOnceAndIsRefusedOnTheDeviceNextTime) {
    // The server holds the code twice, so it has no reason to refuse a second try. The refusal
    // must come from the device, which the single recorded request confirms.
    StartServer({{"codes", {kCoins, kCoins}}});
    Boot();
    const int coins = Coins();
    // Spaces, tabs and line breaks are stripped before the code is used: this one becomes
    // 0001ABCD1234, the form stored as used below.
    Redeem(" 0001\tABCD\n1234 ", "金币 +30000。");
    EXPECT_EQ(Coins(), coins + 30000);
    EXPECT_EQ(GameSettings::Get().UsedGameKey, std::vector<std::string>{kCoins});
    Redeem(kCoins, "你已经用过这个兑换码了，不能再次使用。");
    const auto lines = server->Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("request 14"); }), 1);
}

TEST_F(RedeemCodeTest, ARejectedOrMismatchedAnswerAppliesNothing) {
    // The server answers a different code than the one sent.
    StartServer({{"codes", {"0002ABCD1234"}}, {"faults", {{"14", {{"verified", kCoins}}}}}});
    Boot();
    const int coins = Coins();
    Redeem("0002ABCD1234", kRejected);
    Redeem("0005ABCD1234", kRejected);  // not among the server's codes
    EXPECT_EQ(Coins(), coins);
    // The code sent would have given 66 skips and the code answered 30000 coins. Neither may be
    // paid when the two differ.
    EXPECT_EQ(GameSettings::Get().SkipAdCount, 0);
    EXPECT_TRUE(GameSettings::Get().UsedGameKey.empty());
    EXPECT_TRUE(Shows("官方玩家群: " + AppConfig::Get().PlayerGroupNumber));
}

TEST_F(RedeemCodeTest, NoServerOrNoNetworkOrNoAttemptsLeftGiveTheirMessages) {
    Boot();
    AppConfig::Get().ServerAddress = "127.0.0.1";
    AppConfig::Get().ServerPort = ":9";  // nothing answers there
    Redeem(kCoins, "连接超时");
    static_cast<eng::NullReachability&>(eng::Platform::reachability())
        .Set(eng::Reachability::Status::NotReachable);
    Redeem(kCoins, "验证兑换码需连接网络，请保证网络连接正常！");
    static_cast<eng::NullReachability&>(eng::Platform::reachability())
        .Set(eng::Reachability::Status::ViaLocalArea);
    // The day starts with 20 attempts. The timeout took one and this short code another, giving
    // 18; the try without a network cost nothing. The overlong code below then leaves 17.
    Redeem("short", "今日剩余填写次数: 18 次");  // the timed-out attempt counted too
    Redeem(std::string(70, 'A'), "今日剩余填写次数: 17 次");
    while (GameSettings::RemainingGameKeyInputs() > 0) GameSettings::CountGameKeyInput();
    Redeem(kCoins, "今日剩余填写兑换码次数已用完，请明天再尝试！");
    // The next calendar day the attempts are back.
    SetLocalNow(eng::WallClock::Now().AddDays(1));
    Redeem("short", "今日剩余填写次数: 19 次");
}

TEST_F(RedeemCodeTest, AfterALevelAndTheWayBackACodePaysOnce) {
    StartServer({{"codes", {kCoins, kCoins}}});
    Boot();
    CarryCola();
    EnterLevelFromMap(1);
    ASSERT_TRUE(WaitForControl());
    gc().LeaveToHub();
    ASSERT_TRUE(WaitForScene("MainScene"));
    ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading(); }));
    const int coins = Coins();
    Redeem(kCoins, "金币 +30000。");
    // Checks that the trip through a level and back leaves a single handler for the answer: a
    // second one would pay 60000 and log the success twice.
    EXPECT_EQ(Coins(), coins + 30000);
    EXPECT_EQ(eng::Log::Count("兑换码验证成功"), 1u);
}

TEST_F(RedeemCodeTest, EachSelectorGrantsItsRewardAndOnlyKnownOnesAreRecorded) {
    Boot();
    struct Case {
        const char* selector;
        int coins;
        int adSkips;
        bool recorded;
        const char* message;  // empty: none
    };
    // Calls the reward step directly, without panel, server or the check for used codes. Selectors
    // 01NN unlock level NN and 02NN pass it. A level out of range, as in 0100, 0116 and 0215,
    // still counts as a known selector and is recorded, but changes nothing and shows no message.
    const Case cases[] = {
        {"0001", 30000, 0, true, "金币 +30000。"},
        {"0005", 10000, 0, true, "金币 +10000。"},
        {"0002", 0, 66, true, "可用广告跳过次数增加 66。"},
        {"0003", 0, 100, true, "可用广告跳过次数增加 100。"},
        {"0010", 0, 0, true, " 1 个"},
        {"1004", 0, 0, true, " 100 个"},
        {"0105", 0, 0, true, "关卡5已解锁！"},
        {"0100", 0, 0, true, ""},  // level 0 is no unlock
        {"0116", 0, 0, true, ""},
        {"0215", 0, 0, true, ""},  // the last level cannot be passed by a code
        {"0214", 0, 0, true, "关卡14已通关！"},
        {"0007", 0, 0, false, ""},
        {"ABCD", 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        const int coins = Coins();
        const int skips = GameSettings::Get().SkipAdCount;
        const size_t used = GameSettings::Get().UsedGameKey.size();
        EXPECT_EQ(gc().redeem().ApplyRedeemCode(c.selector, "ABCD1234"), c.recorded);
        Run(0.3f);
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(GameSettings::Get().SkipAdCount - skips, c.adSkips);
        EXPECT_EQ(GameSettings::Get().UsedGameKey.size() - used, c.recorded ? 1u : 0u);
        if (*c.message) { EXPECT_TRUE(Shows(c.message)) << TipsText(); }
    }
    EXPECT_EQ(GameData::Get().Levels[5].Unlocked, 1);
    EXPECT_EQ(GameData::Get().Levels[14].Passed, 1);
    // The code 0215 was recorded as used, yet level 15 stays unpassed.
    EXPECT_EQ(GameData::Get().Levels[15].Passed, 0);
    // The two rows after 0214 are unknown selectors and leave no entry, so 0214 is still the last.
    // The entry is selector and remainder joined.
    EXPECT_EQ(GameSettings::Get().UsedGameKey.back(), "0214ABCD1234");
}

}  // namespace
