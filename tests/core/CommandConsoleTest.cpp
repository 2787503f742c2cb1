// The hidden command field: what each text does with and without developer
// mode and under which support key, as one table of (text, developer mode, key)
// -> (message, data change, key change). The enciphered texts were made for
// their key with OpenSSL outside the game (scripts/support-command does the same).
#include <array>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "core/CommandConsole.h"
#include "core/GameControl.h"
#include "core/ScreenTexts.h"
#include "core/SupportKey.h"
#include "data/ItemList.h"
#include "data/ManagerFixture.h"
#include "data/TextColors.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace {

// What the table watches.
struct Snapshot {
    // Taken before and after a command. The row's expected change is applied to the first copy,
    // which must then equal the second.
    int coins = 0, growth = 0;
    std::map<int, int> backpack;               // id -> count
    std::map<int, std::array<int, 4>> levels;  // Unlocked, SimpleUnlocked, Passed, SimplePassed
    eng::DateTime lastPlay;
    int keyInputs = 0;
    int width = 0, height = 0, frameRate = 0, vSync = 0;
    bool gmMode = false;
    std::string clipboard;
    // Compares all fields, so a row also fails when its command changes something it does not
    // list. A field added here needs filling in Take, or it compares equal whatever the command
    // did.
    bool operator==(const Snapshot&) const = default;
};

// The one difference a row may make to the snapshot. Expected carries each kind out and has no
// default case, so a new kind without a case there would be checked as if nothing changed.
enum class Change {
    None,
    Coins,       // a: coins added (clamped)
    Growth,      // a: growth added
    Item,        // a: id, b: count added
    LoginReset,  // the last play time is the minimum
    KeyInputsReset,
    Unlock,  // a: level, both modes
    UnlockAll,
    Pass,        // a: level, normal mode
    PassAll,     // 0 to 14, both modes
    Resolution,  // a x b
    FrameRate,   // a
    VSync,       // a
    GmOn,
    Clipboard,  // the key of the row
};

// One row of the table. The trailing fields have defaults, so a row that changes nothing ends at
// its Change. newKey marks the commands that use up the support key; for all the others the key
// must stay as it was.
struct Case {
    std::string text;
    bool gm;
    std::string key;
    std::string message;  // empty: nothing shown
    Change change;
    int a = 0, b = 0;
    bool newKey = false;
};

// Lets GoogleTest print a failing row by its text, mode and key. The test names carry only an
// index, so this is what identifies the row.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << "'" << c.text << "' gm=" << c.gm << " key=" << c.key;
}

// Builds the colour markup with the game's own helper, so the expected messages follow TextColors
// when the red is changed there.
std::string Red(const std::string& s) { return TextColors::ColorText(s, TextColors::Get().Red); }

constexpr const char* K = "7G4P";  // the key most rows run under
// A second key, for showing that a text enciphered under one key is refused under the other, and
// that "/0" reports whichever key is current.
constexpr const char* K2 = "X0R9";

// Rows are independent, as each one runs on a fresh fixture. Resolution rows count in percent of
// the native 1280 x 720: 50 gives 640 x 360 and 100 gives the full size, while 0 and 101 are
// refused without a message. Refused typed commands stay silent, whereas a support text that fails
// answers with an error, so the message column tells the two paths apart.
std::vector<Case> Cases() {
    const std::string err = "Command Error!";
    return {
        // ---- typed commands for everybody ----
        {"", false, K, "", Change::None},
        {" \t\r\n ", false, K, "", Change::None},
        {"/SetResolution-50", false, K, "", Change::Resolution, 640, 360},
        {" /Set Resolu\ttion-50\n", false, K, "", Change::Resolution, 640, 360},
        {"/SetResolution-100", false, K, "", Change::Resolution, 1280, 720},
        {"/SetResolution-0", false, K, "", Change::None},
        {"/SetResolution-101", false, K, "", Change::None},
        {"/SetResolution-abc", false, K, "", Change::None},
        {"/SetFrameRate-30", false, K, "", Change::FrameRate, 30},
        {"/SetFrameRate-0", false, K, "", Change::None},
        {"/SetVSyncOn", false, K, "", Change::VSync, 1},
        {"/SetVSyncOff", false, K, "", Change::VSync, 0},
        {"/0", false, K, "Key: 7G4P\n已复制到剪切板", Change::Clipboard},
        {"  /0  ", false, K2, "Key: X0R9\n已复制到剪切板", Change::Clipboard},
        {"/RestoreFromBackup", false, K, "是否从备份恢复存档？\n(注意：备份为昨天的存档)",
         Change::None},
        // ---- developer commands, silent until developer mode is on ----
        {"/AddCoin", false, K, "", Change::None},
        {"/UnlockAll", false, K, "", Change::None},
        {std::string(CommandConsole::DeveloperCommand()), false, K, "已开启GM模式", Change::GmOn},
        {"/AddCoin", true, K, "获得 10000 金币", Change::Coins, 10000},
        {"/AddCoin-250", true, K, "获得 250 金币", Change::Coins, 250},
        {"/AddCoin-0", true, K, "", Change::None},
        {"/AddCoin--5", true, K, "", Change::None},
        {"/AddCoin-x", true, K, "", Change::None},
        {"/AddItem-2000101|3", true, K, "背包增加物品 热水|3！", Change::Item, 2000101, 3},
        {"/AddItem-2000101", true, K, "", Change::None},
        {"/AddItem-0|3", true, K, "", Change::None},
        {"/AddItem-2000101|0", true, K, "", Change::None},
        {"/AddItem-2000101|-2", true, K, "", Change::None},
        {"/AddItem-2000101|3|4", true, K, "", Change::None},
        {"/AddItem-999999999|3", true, K, "", Change::None},  // not an item of the game
        {"/Unlock-3", true, K, "关卡3已解锁！", Change::Unlock, 3},
        {"/Unlock-20", true, K, "", Change::None},
        {"/Unlock-0", true, K, "", Change::None},
        {"/Unlock-3-4", true, K, "", Change::None},
        {"/UnlockAll", true, K, "所有关卡已解锁！", Change::UnlockAll},
        {"/Pass-14", true, K, "关卡14已通关！", Change::Pass, 14},
        {"/Pass-15", true, K, "", Change::None},
        {"/Pass-", true, K, "关卡0已通关！", Change::Pass, 0},
        {"/PassAll", true, K, "所有关卡已通关！", Change::PassAll},
        {"/Whatever", true, K, "", Change::None},
        // ---- support commands: enciphered for K unless said ----
        {"mi2RNW2KAxpQIHGfF4Ah+g==", false, K, "金币增加 " + Red("500") + " 。", Change::Coins, 500,
         0, true},
        {" mi2RNW2KAxpQIHGfF4Ah+g==\n", false, K, "金币增加 " + Red("500") + " 。", Change::Coins,
         500, 0, true},
        {"mi2RNW2KAxpQIHGfF4Ah+g==", false, K2, err, Change::None},  // the wrong key
        {"KiekCZq7B5EPhkxKewLPIQ==", false, K2, "金币增加 " + Red("500") + " 。", Change::Coins,
         500, 0, true},
        {"wOjPBDIkdkIjGe/4EDgI5ZqG5vdB4op8", false, K, "仓库增加物品 " + Red("热水") + " 3 个。",
         Change::Item, 2000101, 3, true},  // "1|2000101|3"
        {"lUsz20LC6kNXik2sCYI+eg==", false, K, "成长值增加 " + Red("1200") + " 。", Change::Growth,
         1200, 0, true},                                                             // "3|1200"
        {"yagyc47UHDA=", false, K, "登录时间已重置完成", Change::LoginReset},        // "5|0"
        {"ZBnmE5Vl/gI=", false, K, "兑换码输入次数已重置", Change::KeyInputsReset},  // "6|0"
        {"SYiltmpS/3Y=", false, K, "Unknown", Change::None},                         // "4|1"
        {"RUqlslZbm5I=", false, K, "Unknown", Change::None},                         // "9|1"
        {"JuLLvTEKVIJ+JoWPFER4yw==", false, K, "参数1错误", Change::None},           // "2|0|"
        {"/iZVbqvgB/g=", false, K, "",
         Change::None},  // "2|0", but a leading "/" makes any text a typed command
        {"wOjPBDIkdkIjGe/4EDgI5YauXe0VOKKC", false, K, "参数错误", Change::None},  // "1|2000101"
        {"mJDxETE8F98=", false, K, "参数错误", Change::None},  // "1|0": the count is missing
        {"xEL4zA6PoCBP77v/ROcbrg==", false, K, "参数1错误", Change::None},  // "1|0|5"
        {"vtLkwOE9zcYuJCNcDbvQvQ==", false, K, "参数1错误", Change::None},  // "1|-3|2"
        {"oljCbNLijxoYTGIMuhPeOVlsTTliPJXjrHpCbECdlAI=", false, K, "参数1错误",
         Change::None},  // "1|999999999|3": not an item of the game
        {"wOjPBDIkdkIjGe/4EDgI5Xu587zsKIA5zXNABM52IA4=", false, K, "参数2错误",
         Change::None},  // "1|2000101|-1"
        {"wOjPBDIkdkIjGe/4EDgI5UXVbGfBiGcB", false, K, "参数2错误", Change::None},  // "1|2000101|0"
        {"MnameF7AvlI=", false, K, err, Change::None},                     // "7": a lone number
        {"PfQRwnfsq+s=", false, K, err, Change::None},                     // "x|1"
        {"C+q6hmzK/wCqhRxqntAVvA==", false, K, err, Change::None},         // "金币|5"
        {"WxaLlbUOrrYlCyTrEs1/lA==", false, K, err, Change::None},         // "😀|1"
        {"beJ8i+ph3JN88dmFI8DJ6g==", false, K, "参数错误", Change::None},  // "2|abc"
        {"1DdklWtgeWkdB5508umRfVCMdgYMc3HKqJtILXtkwCY=", false, K, "参数错误",
         Change::None},  // "3|99999999999"
        {"Wmra+ZgRcP2xJw4KmMbYzg==", false, K, "金币增加 " + Red("300") + " 。", Change::Coins, 300,
         0, true},  // "2||300"
        {"w+OYlPCfCAklZ/V/MKVM+0dHBWaHH6wb", false, K, "金币增加 " + Red("40") + " 。",
         Change::Coins, 40, 0, true},  // "||2|40||"
        {"mi2RNW2KAxpBty7s0XjilBB0nrVyjs6x", false, K, "金币增加 " + Red("500") + " 。",
         Change::Coins, 500, 0, true},  // "2|500|extra"
        {"FqPaHzfvcAuVr8RcY1GXPJ6Rghrv/f2ZYrytE4L9JDM=", false, K,
         "金币增加 " + Red("2147483647") + " 。", Change::Coins, INT_MAX, 0,
         true},  // "2|2147483647": the sum stops at the largest int
        // ---- malformed support texts ----
        {"hello", false, K, err, Change::None},             // not Base64
        {"ab cd", false, K, err, Change::None},             // 3 bytes: not whole blocks
        {"mi2RNW2KAxpQIHGf", false, K, err, Change::None},  // 12 bytes: not whole blocks
        {"====", false, K, err, Change::None},              // not Base64
        {"mi2RNW2KAxo=", false, K, err, Change::None},      // a block whose padding is wrong
        {"x7quV8qfRSM=", false, K, err, Change::None},      // an odd number of text bytes
        {"MuVyWw8xEB4=", false, K, err, Change::None},      // padding only: no text at all
    };
}

// A new game with its controller, not started: the console's messages are caught.
class ConsoleFixture : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // Puts in the null platform before the controller is created, so display, clipboard and
        // quit requests go to objects the tests can read back.
        eng::Platform::ResetToNull();
        manager->NewGame();
        gc = eng::GameObject::Create("GameControl")->AddComponent<GameControl>();
        // Must run before the display is changed below. The percentages are then taken from 1280 x
        // 720; from 1000 x 500, "/SetResolution-50" would give 500 x 250 and not the 640 x 360 of
        // the table.
        gc->screen().KeepNativeResolution();  // 1280 x 720
        // The display starts with values that no row expects as a result: 1000 x 500, a vSync
        // count of 2 and 60 frames. A command that did nothing could therefore not pass for one
        // that worked.
        eng::Platform::display().SetResolution(1000, 500, true);
        eng::Platform::display().SetVSyncCount(2);
        eng::Platform::display().SetTargetFrameRate(60);
        // Known starting amounts for the sums: 100 coins and a command for 500 give 600. The input
        // count and the last play time also start away from their reset values, so that both
        // resets show.
        data().CurrentCharacter()->Coins = 100;
        settings().GameKeyInputCount = 5;
        settings().LastPlayDateTime = eng::DateTime(2024, 5, 19, 10, 0, 0);
        // Stands in for the message window. Each text is kept in order, and the confirm action is
        // stored for a test to call as if the player had pressed the button; the cancel action is
        // dropped. A later message replaces the stored action.
        gc->console().ShowMessage = [this](const std::string& text, CommandConsole::Action confirm,
                                           CommandConsole::Action) {
            shown.push_back(text);
            lastConfirm = std::move(confirm);
        };
    }
    void TearDown() override {
        // The controller is destroyed at once and before the base tear-down, while the manager
        // from the base set-up is still there.
        eng::GameObject::DestroyImmediate(&gc->gameObject());
        eng::Platform::ResetToNull();
        // CurrentKey is static and outlives the fixture, so a key set by one test would otherwise
        // still be in force in the next.
        SupportKey::CurrentKey = std::string(SupportKey::Sentinel);
        ManagerFixture::TearDown();
    }

    // Reads the live game data, settings and platform and changes none of them, so it can be
    // called at any point of a test.
    Snapshot Take() const {
        Snapshot s;
        CharacterInfo* c = GameData::Get().CurrentCharacter();
        s.coins = c->Coins;
        s.growth = c->Growth;
        // Keyed by id, so the order of the backpack does not matter to the comparison.
        for (const ItemRecord& item : GameData::Get().PackageItems)
            s.backpack[item.Id] = item.Count;
        // The order of the four flags is relied on by Expected, which sets them by index: 0 and 1
        // for unlocked, 2 and 3 for passed.
        for (const auto& [id, l] : GameData::Get().Levels)
            s.levels[id] = {l.Unlocked, l.SimpleUnlocked, l.Passed, l.SimplePassed};
        s.lastPlay = GameSettings::Get().LastPlayDateTime;
        s.keyInputs = GameSettings::Get().GameKeyInputCount;
        const eng::Display& d = eng::Platform::display();
        s.width = d.width();
        s.height = d.height();
        s.frameRate = d.targetFrameRate();
        s.vSync = d.vSyncCount();
        s.gmMode = gc->console().gmMode;
        s.clipboard = eng::Platform::clipboard().GetText();
        return s;
    }

    // Works on its own copy of the earlier snapshot and returns it with the row's change made,
    // without touching the game.
    static Snapshot Expected(Snapshot s, const Case& c) {
        // Sets both modes' flags, as unlocking a level opens it in normal and simple mode alike.
        auto unlock = [&](int id) { s.levels[id][0] = s.levels[id][1] = 1; };
        switch (c.change) {
            case Change::None:
                break;
            case Change::Coins:
                // The row for the largest int has to be special: 100 + 2147483647 does not fit an
                // int, and adding it here would be undefined behaviour in the test itself.
                s.coins = c.a == INT_MAX ? INT_MAX : s.coins + c.a;
                break;
            case Change::Growth:
                s.growth += c.a;
                break;
            case Change::Item:
                // An id not yet in the backpack starts from 0 in the map, so adding 3 of a new
                // item gives 3 and adding to a held one gives the sum.
                s.backpack[c.a] += c.b;
                break;
            case Change::LoginReset:
                s.lastPlay = eng::DateTime::MinValue();
                break;
            case Change::KeyInputsReset:
                s.keyInputs = 0;
                break;
            case Change::Unlock:
                unlock(c.a);
                break;
            case Change::UnlockAll:
                // Only ids already in the map are visited, so the lookup inside unlock inserts
                // nothing while the loop runs.
                for (auto& [id, l] : s.levels) unlock(id);
                break;
            case Change::Pass:
                // Normal mode only, unlike PassAll, which sets the flags of both modes.
                s.levels[c.a][2] = 1;
                break;
            case Change::PassAll:
                // Levels from MaxLevelIndex upwards keep their flags, so the row also fails if the
                // command passes one of those.
                for (auto& [id, l] : s.levels)
                    if (id < LevelInfo::MaxLevelIndex) l[2] = l[3] = 1;
                break;
            case Change::Resolution:
                s.width = c.a;
                s.height = c.b;
                break;
            case Change::FrameRate:
                s.frameRate = c.a;
                break;
            case Change::VSync:
                s.vSync = c.a;
                break;
            case Change::GmOn:
                s.gmMode = true;
                break;
            case Change::Clipboard:
                // The clipboard gets the bare key, while the message wraps it in text: for K it
                // holds "7G4P" and nothing else.
                s.clipboard = c.key;
                break;
        }
        return s;
    }

    GameControl* gc = nullptr;
    std::vector<std::string> shown;
    // Confirm action of the latest message; empty when that message came without one.
    CommandConsole::Action lastConfirm;
};

class CommandConsoleTable : public ConsoleFixture, public ::testing::WithParamInterface<Case> {};

// Runs one row through the same entry point as the command field and checks message, state and
// key.
TEST_P(CommandConsoleTable, AnswersAndChangesAsListed) {
    const Case& c = GetParam();
    gc->console().gmMode = c.gm;
    SupportKey::CurrentKey = c.key;
    // Taken after the mode is set, so gmMode is already part of the starting state and only "GmOn"
    // rows expect it to differ.
    const Snapshot before = Take();

    gc->HandleCommandInput(c.text);

    // An empty message means that no window may open at all. Otherwise the whole list is compared,
    // so a second message fails the row too.
    if (c.message.empty())
        EXPECT_TRUE(shown.empty()) << "shown: " << (shown.empty() ? "" : shown.front());
    else
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
    EXPECT_EQ(Take(), Expected(before, c));
    // A command that was used up must leave a different key of four characters. The other branch
    // matters as much: a mistyped or refused text must not cost the player the current key.
    if (c.newKey) {
        EXPECT_NE(SupportKey::CurrentKey, c.key);
        EXPECT_EQ(SupportKey::CurrentKey.size(), 4u);
    } else {
        EXPECT_EQ(SupportKey::CurrentKey, c.key);
    }
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique. The
// command texts break that rule, so the row's index is used.
std::string RowName(const ::testing::TestParamInfo<Case>& info) {
    return "row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandConsoleTable, ::testing::ValuesIn(Cases()), RowName);

// ---- what one row cannot show ----

using CommandConsoleTest = ConsoleFixture;

// Reloads from disk after three commands. The level and the coins were saved, 100 + 500 = 600, but
// the item was not, even though a saving command came after it.
TEST_F(CommandConsoleTest, SavedChangesReachTheFileAndTheDeveloperItemDoesNot) {
    gc->console().gmMode = true;
    SupportKey::CurrentKey = K;
    gc->HandleCommandInput("/Unlock-3");
    gc->HandleCommandInput("/AddItem-2000101|3");
    gc->HandleCommandInput("mi2RNW2KAxpQIHGfF4Ah+g==");
    // Without the restart and the load, the checks below would read the values still in memory and
    // prove nothing about the file.
    Restart();
    manager->LoadAll();
    EXPECT_EQ(data().Levels.at(3).Unlocked, 1);
    EXPECT_EQ(data().CurrentCharacter()->Coins, 600);
    EXPECT_EQ(ItemList::Find(data().PackageItems, 2000101), nullptr)
        << "the developer item waits for the next save of the backpack";
}

// The first use draws a new key, so the same text no longer deciphers and the coins stop at 600
// instead of reaching 1100.
TEST_F(CommandConsoleTest, ASupportCommandWorksOnceButResetsWorkAgain) {
    SupportKey::CurrentKey = K;
    gc->HandleCommandInput("mi2RNW2KAxpQIHGfF4Ah+g==");
    gc->HandleCommandInput("mi2RNW2KAxpQIHGfF4Ah+g==");
    EXPECT_EQ(shown.back(), "Command Error!");
    EXPECT_EQ(data().CurrentCharacter()->Coins, 600);

    // The first half left a drawn key behind, and the reset text was made for K. Resets keep the
    // key, which is why the second one is accepted as well.
    SupportKey::CurrentKey = K;
    gc->HandleCommandInput("yagyc47UHDA=");
    gc->HandleCommandInput("yagyc47UHDA=");
    EXPECT_EQ(shown.back(), "登录时间已重置完成");
    EXPECT_EQ(SupportKey::CurrentKey, K);
}

// Joins two effects a row does not show: growth also raises Hearts, which Snapshot does not hold,
// and repeated "/0" commands agree on one key.
TEST_F(CommandConsoleTest, GrowthBuysHeartsAndTheKeyIsShownUntilAnotherIsDrawn) {
    SupportKey::CurrentKey = K;
    gc->HandleCommandInput("lUsz20LC6kNXik2sCYI+eg==");  // 1200 growth
    EXPECT_EQ(data().CurrentCharacter()->Hearts, 2);

    // With the sentinel in place no key has been drawn yet, so the first "/0" has to draw one and
    // the second must show that same key.
    SupportKey::CurrentKey = std::string(SupportKey::Sentinel);
    shown.clear();
    gc->HandleCommandInput("/0");
    gc->HandleCommandInput("/0");
    const std::string key = SupportKey::CurrentKey;
    // Stops here if no key was drawn, as the comparison below would otherwise accept the sentinel
    // shown twice.
    ASSERT_NE(key, SupportKey::Sentinel);
    EXPECT_EQ(shown, (std::vector<std::string>(2, "Key: " + key + "\n已复制到剪切板")));
    EXPECT_EQ(eng::Platform::clipboard().GetText(), key);
}

TEST_F(CommandConsoleTest, RestoringTheBackupQuitsBehindTheBlockerAndAMissingBackupSaysSo) {
    // Removes any backup so that the first confirmation takes the path without one; asking alone
    // does not reveal that it is missing.
    std::filesystem::remove(manager->File().BackupPath());
    gc->HandleCommandInput("/RestoreFromBackup");
    ASSERT_TRUE(lastConfirm);
    // Plays the player's confirmation. Until then the command has only asked its question.
    lastConfirm();
    EXPECT_EQ(shown.back(), "没有可用的备份，存档未改动。");

    ASSERT_TRUE(manager->CreateBackup());
    gc->HandleCommandInput("/RestoreFromBackup");
    // This confirmation restores the save and shows a second message, whose own confirm action
    // then replaces the stored one.
    lastConfirm();
    EXPECT_EQ(shown.back(), "从备份恢复存档完毕，请重新进入游戏吧！");
    ASSERT_TRUE(lastConfirm);
    // Confirms the message about the finished restore, and this is the step that asks the game to
    // quit.
    lastConfirm();
    // The null platform from SetUp records a quit request instead of ending the test process, and
    // the cast gives access to that record.
    auto* life = dynamic_cast<eng::NullAppLifetime*>(&eng::Platform::appLifetime());
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(life->QuitRequested());
    EXPECT_TRUE(eng::Log::Contains("退出游戏"));
}

}  // namespace
