/*
 * Runs the texts typed into the command field and answers through ShowMessage. HandleCommandInput
 * cleans the text and sends it to RunCommand when it starts with "/", otherwise to
 * RunSupportCommand. RunCommand passes what it does not know to RunDeveloperCommand, but only once
 * gmMode is set. Support commands are deciphered with SupportKey::CurrentKey, which ShowSupportKey
 * displays and which is drawn anew after a command that added items, coins or growth. Changes go
 * through GameControl or straight into GameData, so several commands ask SaveLoadManager to save
 * afterwards.
 */
#include "core/CommandConsole.h"

#include "core/GameControl.h"
#include "core/GameQuit.h"
#include "core/HubLinks.h"
#include "core/ScreenTexts.h"
#include "core/SupportKey.h"
#include "core/TextPieces.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemRecord.h"
#include "data/LevelInfo.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "engine/math/Saturate.h"
#include "engine/platform/Platform.h"
#include "ui/UIManager.h"

namespace {

// Matches anywhere in the text, not only at its start.
bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// word must not be empty, or the loop would never end. The search goes on from the erased place,
// so a word that forms across the join stays: "aabb" without "ab" gives "ab".
std::string RemoveAll(std::string text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
    return text;
}

// Typed commands read a piece that is not a number as 0.
int NumberOr0(std::string_view text) { return TextPieces::ReadInt(text).value_or(0); }

std::string Red(std::string_view text) {
    return TextColors::ColorText(text, TextColors::Get().Red);
}
std::string Red(int number) { return TextColors::ColorText(number, TextColors::Get().Red); }

// Can be null, so the callers test it before they use it.
SaveLoadManager* Save() { return SaveLoadManager::Instance(); }
void SaveLevels() {
    if (auto* save = Save()) save->SaveLevelData();
}

LevelInfo* Level(int id) {
    auto& levels = GameData::Get().Levels;
    // find instead of [], which would add an empty level for an unknown id.
    auto it = levels.find(id);
    return it == levels.end() ? nullptr : &it->second;
}

// Both modes of a level; a missing level is skipped.
void UnlockBothModes(int id) {
    if (LevelInfo* level = Level(id)) {
        if (level->Unlocked == 0) level->Unlocked = 1;
        if (level->SimpleUnlocked == 0) level->SimpleUnlocked = 1;
    }
}

constexpr const char* kCommandError = "Command Error!";
constexpr const char* kArgumentError = "参数错误";
constexpr const char* kFirstArgumentError = "参数1错误";
constexpr const char* kSecondArgumentError = "参数2错误";

}  // namespace

// The default sink looks the UI manager up at each message, so the console can be built before the
// manager exists; while there is none, the message is dropped.
CommandConsole::CommandConsole(GameControl& gc) : gc_(gc) {
    ShowMessage = [](const std::string& text, Action confirm, Action close) {
        if (UIManager* ui = UIManager::Instance())
            ui->ShowTips(text, -1, std::move(confirm), std::move(close), 0, 0);
    };
}

// Compared with the whole cleaned text, so it has to start with "/" and hold no blanks to be
// reachable from the command field.
std::string_view CommandConsole::DeveloperCommand() { return COLAKICK_GM_COMMAND; }

std::string CommandConsole::Clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Dropping single bytes does not harm Chinese text: in UTF-8 each byte of a multi-byte
    // character is above 127.
    for (char c : text)
        if (c != '\n' && c != ' ' && c != '\t' && c != '\r') out += c;
    return out;
}

void CommandConsole::Say(const std::string& text, Action confirm, Action close) {
    if (ShowMessage) ShowMessage(text, std::move(confirm), std::move(close));
}

void CommandConsole::HandleCommandInput(std::string_view text) {
    const std::string command = Clean(text);
    if (command.empty()) return;
    if (command.front() == '/')
        RunCommand(command);
    else
        RunSupportCommand(command);
}

// ---------------------------------------------------------------- typed commands

void CommandConsole::RunCommand(const std::string& text) {
    eng::Display& display = eng::Platform::display();
    if (text == "/RestoreFromBackup") {
        AskRestoreFromBackup();
    } else if (Contains(text, "/SetResolution-")) {
        const auto pieces = TextPieces::Split(text, '-', true);
        const int percent = NumberOr0(pieces[1]);
        // "/SetResolution-50" splits into "/SetResolution" and "50". A piece that is no number
        // reads as 0 and so falls outside 1 to 100.
        if (percent >= 1 && percent <= 100) gc_.screen().SetResolutionPercent(percent);
    } else if (Contains(text, "/SetFrameRate-")) {
        const int rate = NumberOr0(TextPieces::Split(text, '-', true)[1]);
        if (rate > 0) display.SetTargetFrameRate(rate);
    } else if (text == "/SetVSyncOn") {
        display.SetVSyncCount(1);
    } else if (text == "/SetVSyncOff") {
        display.SetVSyncCount(0);
    } else if (text == "/0") {
        ShowSupportKey();
    } else if (text == DeveloperCommand()) {
        gmMode = true;
        Say("已开启GM模式");
    } else if (gmMode) {
        // Unknown text ends without a message, as do developer commands while gmMode is off.
        RunDeveloperCommand(text);
    }
}

void CommandConsole::AskRestoreFromBackup() {
    // No close action is passed here, so declining changes nothing. The confirm action runs later
    // and uses this, so the console has to outlive the box.
    Say("是否从备份恢复存档？\n(注意：备份为昨天的存档)", [this] {
        SaveLoadManager* save = Save();
        if (!save || !save->RestoreBackup()) {
            // Nothing was replaced; the game goes on with the save it has.
            Say("没有可用的备份，存档未改动。");
            return;
        }
        // Confirm and close get the same action, so either way out of the box leads to the quit.
        Say("从备份恢复存档完毕，请重新进入游戏吧！", GameQuit::QuitBlocked, GameQuit::QuitBlocked);
    });
}

void CommandConsole::ShowSupportKey() {
    // A key is drawn only while none has been set; asking again shows the same key until a support
    // command uses it up.
    if (SupportKey::CurrentKey == SupportKey::Sentinel)
        SupportKey::CurrentKey = SupportKey::DrawKey();
    const std::string key = SupportKey::CurrentKey;
    if (HubLinks::CopyToClipboard(key))
        Say("Key: " + key + "\n已复制到剪切板");
    else
        Say("Key: " + key);
}

void CommandConsole::RunDeveloperCommand(const std::string& text) {
    if (text == "/AddCoin") {
        gc_.ChangeCoins(10000);
        Say("获得 10000 金币");
    } else if (Contains(text, "/AddCoin-")) {
        // Taking the prefix out keeps a minus sign with the number: "/AddCoin--5" gives -5, which
        // the check below refuses.
        const int amount = NumberOr0(RemoveAll(text, "/AddCoin-"));
        if (amount >= 1 && gc_.ChangeCoins(amount)) Say("获得 " + std::to_string(amount) + " 金币");
    } else if (Contains(text, "/AddItem-")) {
        // "/AddItem-12|3" leaves "12" and "3", which means three of item 12.
        const auto pieces = TextPieces::Split(RemoveAll(text, "/AddItem-"), '|', true);
        if (pieces.size() != 2) return;
        const int id = NumberOr0(pieces[0]);
        const int count = NumberOr0(pieces[1]);
        if (id < 1 || count < 1 || !ItemRecord::IsKnownId(id)) return;
        ItemRecord item = ItemRecord::CreateItem(id, 1);
        gc_.AddToBackpack(item, count, false);
        // The backpack reaches the save file with its next save.
        Say("背包增加物品 " + item.FullName + "|" + std::to_string(count) + "！");
    } else if (Contains(text, "/Unlock-")) {
        const auto pieces = TextPieces::Split(text, '-', true);
        if (pieces.size() == 2) UnlockLevel(NumberOr0(pieces[1]));
    } else if (text == "/UnlockAll") {
        // Runs up to and including MaxLevelIndex, while the pass commands stop one short of it.
        for (int id = 0; id <= LevelInfo::MaxLevelIndex; ++id) UnlockBothModes(id);
        Say("所有关卡已解锁！");
        SaveLevels();
    } else if (Contains(text, "/Pass-")) {
        const auto pieces = TextPieces::Split(text, '-', true);
        if (pieces.size() != 2) return;
        const int id = NumberOr0(pieces[1]);
        LevelInfo* level = id >= 0 && id < LevelInfo::MaxLevelIndex ? Level(id) : nullptr;
        if (!level) return;
        level->Passed = 1;
        SaveLevels();
        Say("关卡" + std::to_string(id) + "已通关！");
    } else if (text == "/PassAll") {
        for (int id = 0; id < LevelInfo::MaxLevelIndex; ++id)
            if (LevelInfo* level = Level(id)) level->Passed = level->SimplePassed = 1;
        Say("所有关卡已通关！");
        SaveLevels();
    }
}

void CommandConsole::UnlockLevel(int id) {
    // Only a level that exists is reported as unlocked.
    if (id < 1 || id > LevelInfo::MaxLevelIndex || !Level(id)) return;
    // Each mode is written only if GameControl reports it as locked; the message appears even when
    // both were open already.
    if (gc_.IsLevelLocked(id)) Level(id)->Unlocked = 1;
    if (gc_.IsSimpleLevelLocked(id)) Level(id)->SimpleUnlocked = 1;
    SaveLevels();
    Say("关卡" + std::to_string(id) + "已解锁！");
}

// ---------------------------------------------------------------- support commands

void CommandConsole::RunSupportCommand(const std::string& text) {
    const auto plain = SupportKey::DecryptCommand(text, SupportKey::CurrentKey);
    if (!plain) {
        Say(kCommandError);
        return;
    }
    const auto pieces = TextPieces::Split(*plain, '|', false);
    // The deciphered text is a command number and its arguments, for example "1|12|3" for three of
    // item 12. The handlers read pieces[1] without a test of their own and rely on the size check
    // in the next line. Commands 5 and 6 need a second piece for the same reason, though they
    // ignore it.
    const auto number = pieces.size() >= 2 ? TextPieces::ReadInt(pieces[0]) : std::nullopt;
    if (!number) {
        Say(kCommandError);
        return;
    }
    Outcome outcome;
    switch (*number) {
        case 1:
            outcome = SupportItem(pieces);
            break;
        case 2:
            outcome = SupportCoins(pieces);
            break;
        case 3:
            outcome = SupportGrowth(pieces);
            break;
        case 5:
            // The next start counts as the first of a day.
            GameSettings::SetLastPlayDateTime(eng::DateTime::MinValue());
            outcome.message = "登录时间已重置完成";
            break;
        case 6:
            // Like case 5, this leaves newKey false, so the same key goes on working.
            GameSettings::ResetGameKeyInputs();
            outcome.message = "兑换码输入次数已重置";
            break;
        default:
            outcome.message = "Unknown";
            break;
    }
    Say(outcome.message);
    // A command that changed the game works once: the next one needs the new key.
    if (outcome.newKey) SupportKey::CurrentKey = SupportKey::DrawKey();
}

// Everything is checked before the first change. A return with the message alone leaves newKey
// false, so a mistyped command does not use up the key. Pieces after the third are ignored.
CommandConsole::Outcome CommandConsole::SupportItem(const std::vector<std::string>& pieces) {
    const auto id = TextPieces::ReadInt(pieces[1]);
    const auto count = pieces.size() > 2 ? TextPieces::ReadInt(pieces[2]) : std::nullopt;
    if (!id || !count) return {kArgumentError};
    if (*id < 1 || !ItemRecord::IsKnownId(*id)) return {kFirstArgumentError};
    if (*count < 1) return {kSecondArgumentError};
    ItemRecord item = ItemRecord::CreateItem(*id, *count);
    gc_.AddToBackpack(item, *count, true);
    if (auto* save = Save()) save->SavePackageItems();
    return {"仓库增加物品 " + Red(item.FullName) + " " + std::to_string(*count) + " 个。", true};
}

CommandConsole::Outcome CommandConsole::SupportCoins(const std::vector<std::string>& pieces) {
    const auto amount = TextPieces::ReadInt(pieces[1]);
    if (!amount) return {kArgumentError};
    if (*amount < 1) return {kFirstArgumentError};
    CharacterInfo* c = GameData::Get().CurrentCharacter();
    if (!c) return {kArgumentError};
    // AddClamped in place of a plain +, which could overflow with a large amount.
    c->Coins = eng::AddClamped(c->Coins, *amount);
    if (auto* save = Save()) save->SavePlayerData();
    return {"金币增加 " + Red(*amount) + " 。", true};
}

// Works like SupportCoins, except that the save happens inside UpdateHearts, so the growth has to
// be raised before that call.
CommandConsole::Outcome CommandConsole::SupportGrowth(const std::vector<std::string>& pieces) {
    const auto amount = TextPieces::ReadInt(pieces[1]);
    if (!amount) return {kArgumentError};
    if (*amount < 1) return {kFirstArgumentError};
    CharacterInfo* c = GameData::Get().CurrentCharacter();
    if (!c) return {kArgumentError};
    c->Growth = eng::AddClamped(c->Growth, *amount);
    gc_.UpdateHearts();  // also saves the player data
    return {"成长值增加 " + Red(*amount) + " 。", true};
}
