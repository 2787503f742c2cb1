/*
 * Takes a typed code from the panel to its reward. The button handler checks the network,
 * CheckGameKey counts the attempt and runs the local checks, the two verify methods wait for a
 * connection and ask the server, and OnGameKeyVerified passes the accepted code to
 * ApplyRedeemCode. The check in progress lives in pending_, sentCode_ and checkNumber_; EndCheck
 * closes it, after which late answers and timers find nothing to act on.
 */
#include "core/RedeemCodes.h"

#include <algorithm>
#include <charconv>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/ItemRecord.h"
#include "data/LevelInfo.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "engine/core/Log.h"
#include "net/AppConfig.h"
#include "net/NetworkCheck.h"
#include "net/ServerConnection.h"
#include "net/ServiceRequests.h"
#include "ui/UIManager.h"

namespace {

void Tips(std::string text) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowTips(std::move(text));
}

void HideVerifying() {
    if (UIManager* ui = UIManager::Instance()) ui->VerifyingKeyPanel.SetActive(false);
}

// A selector read as a decimal number; 0 when it is not one.
int SelectorNumber(const std::string& text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be used up: "0150" gives 150, while "01a0" stops at the letter and gives
    // 0.
    return error == std::errc{} && end == text.data() + text.size() ? n : 0;
}

LevelInfo* Level(int id) {
    auto& levels = GameData::Get().Levels;
    // Uses find, so asking for an unknown level does not add an empty entry; callers must handle
    // the null.
    auto it = levels.find(id);
    return it == levels.end() ? nullptr : &it->second;
}

void SaveLevels() {
    if (auto* save = SaveLoadManager::Instance()) save->SaveLevelData();
}

struct ItemReward {
    const char* selector;
    int id;
    int count;
};
// Matched as text, leading zeros included. ApplyRedeemCode tests the number ranges 100 to 199 and
// 200 to 299 first, so an entry such as "0150" would not be reached here.
constexpr ItemReward kItemRewards[] = {
    {"0004", 1101000, 100}, {"0010", 4000002, 1}, {"0011", 2000300, 2}, {"0012", 2000011, 1},
    {"0013", 2000013, 1},   {"1001", 4000002, 1}, {"1002", 2000011, 1}, {"1003", 2000013, 1},
    {"1004", 1101000, 100}, {"1005", 2000126, 1},
};

}  // namespace

void RedeemCodes::OnGameKeyCompleteBtnClick() {
    if (!enteredGameKey || enteredGameKey->empty()) {
        Tips("兑换码为空！");
        return;
    }
    NetworkCheck::CheckNetwork([this] { CheckGameKey(); },
                               [] { Tips("验证兑换码需连接网络，请保证网络连接正常！"); });
}

void RedeemCodes::CheckGameKey() {
    const int left = GameSettings::RemainingGameKeyInputs();
    if (left <= 0) {
        Tips("今日剩余填写兑换码次数已用完，请明天再尝试！");
        return;
    }
    // The attempt is counted before the code is looked at, so a malformed or already used code
    // costs one too, while an empty field returned earlier and costs none. The message below shows
    // left - 1 because left was read before this count.
    GameSettings::CountGameKeyInput();
    if (!NormalizeGameKey()) {
        Tips("兑换码错误或无法在当前版本使用，请检查兑换码填写是否正确！\n今日剩余填写次数: " +
             std::to_string(left - 1) + " 次");
        return;
    }
    const auto& used = GameSettings::Get().UsedGameKey;
    // Works because NormalizeGameKey cleaned enteredGameKey in place: the list holds codes without
    // whitespace, so the typed form could miss a match.
    if (std::find(used.begin(), used.end(), *enteredGameKey) != used.end()) {
        Tips("你已经用过这个兑换码了，不能再次使用。");
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->VerifyingKeyPanel.SetActive(true);
    VerifyGameKeyWhenConnected();
}

bool RedeemCodes::NormalizeGameKey() {
    // Cleared first, so a failed call leaves no parts of an earlier code behind.
    rewardCode.clear();
    codeRest.clear();
    if (!enteredGameKey) return false;
    // Applies to the raw text, before whitespace is removed. "abcd 1234 5678" has 14 characters,
    // shrinks to 12 and splits into "abcd" and "12345678".
    if (enteredGameKey->size() > kMaxTypedLength) return false;
    std::string& key = *enteredGameKey;
    key.erase(std::remove_if(key.begin(), key.end(), [](char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r'; }),
              key.end());
    if (key.size() != kCodeLength) return false;
    rewardCode = key.substr(0, 4);
    codeRest = key.substr(4);
    return true;
}

void RedeemCodes::VerifyGameKeyWhenConnected() {
    pending_ = true;
    sentCode_ = rewardCode + codeRest;
    // Each check gets its own number, which the callbacks keep and compare later, so a callback
    // from an earlier check cannot end this one.
    const int check = ++checkNumber_;
    gc_.StopRoutine(kWaitName);
    ServerConnection::WhenConnected(
        gc_, kWaitName,
        [this] {
            // Sending does not finish the check: the panel hides, but pending_ stays true until an
            // answer or the timer ends it.
            SendVerifyGameKey();
            HideVerifying();
        },
        [this, check] {
            if (check != checkNumber_ || !pending_) return;
            Tips("连接超时");
            EndCheck();
        });
}

void RedeemCodes::SendVerifyGameKey() {
    VerifyGameKeyRequest& request = VerifyGameKeyRequest::Instance();
    request.codeRest = codeRest;
    request.rewardCode = rewardCode;
    // "1001" counts as numbered; "0004" reads as 4 and does not.
    request.isNumberedCode = SelectorNumber(rewardCode) >= 1000;
    request.SendRequest();
    // The answer must come within its own time limit, counted from the sending.
    const int check = checkNumber_;
    gc_.DelayInvoke(
        [this, check] {
            // The timer is not cancelled when an answer comes, so it must recognise that it is out
            // of date. If check 5 was answered, EndCheck moved the number to 6 and the timer
            // holding 5 returns.
            if (check != checkNumber_ || !pending_) return;
            Tips("连接超时");
            EndCheck();
        },
        kAnswerSeconds);
}

void RedeemCodes::OnGameKeyVerified(const std::string& code) {
    eng::Log::Info("兑换码验证成功");
    if (!pending_ || code != sentCode_ || code.size() != kCodeLength) {
        eng::Log::Warning("兑换码: 服务器的回答与待验证的兑换码不符");
        ShowRejection();
        EndCheck();
        return;
    }
    // Closed before the reward is given, so a repeated answer finds pending_ false and grants
    // nothing more.
    EndCheck();
    ApplyRedeemCode(code.substr(0, 4), code.substr(4, 8));
}

void RedeemCodes::OnGameKeyRejected() {
    ShowRejection();
    EndCheck();
}

void RedeemCodes::ShowRejection() {
    Tips("兑换码错误或者已被使用，请确保兑换码填写正确。\n如果有问题请联系开发者，官方玩家群: " +
         AppConfig::Get().PlayerGroupNumber);
}

void RedeemCodes::EndCheck() {
    pending_ = false;
    sentCode_.clear();
    // Raised here as well as at the start, so timers of the finished check stop matching at once.
    ++checkNumber_;
    HideVerifying();
}

void RedeemCodes::GiveCoins(int amount) {
    gc_.ChangeCoins(amount);
    Tips("金币 +" + std::to_string(amount) + "。");
}

void RedeemCodes::GiveAdSkips(int count) {
    GameSettings::Get().SkipAdCount += count;
    GameSettings::SaveSkipAdCount();
    Tips("可用广告跳过次数增加 " + std::to_string(count) + "。\n可前往设置界面查看剩余次数。");
}

void RedeemCodes::GiveItem(int id, int count) {
    ItemRecord item = ItemRecord::CreateItem(id, 1);
    // The name falls back to Name when FullName is empty.
    const std::string name = TextColors::ColorText(item.FullName.empty() ? item.Name : item.FullName, TextColors::Get().Red);
    gc_.AddToBackpack(item, count, true);
    Tips("获得" + name + " " + std::to_string(count) + " 个");
}

bool RedeemCodes::ApplyRedeemCode(const std::string& selector, const std::string& rest) {
    const int n = SelectorNumber(selector);
    bool applied = true;
    if (n >= 100 && n <= 199) {
        const int k = n - 100;
        // "0112" gives k = 12 and unlocks level 12 if that is within MaxLevelIndex. The single
        // level is tested first, so 99 stands for all levels only while MaxLevelIndex is below 99.
        if (k >= 1 && k <= LevelInfo::MaxLevelIndex) {
            if (gc_.IsLevelLocked(k))
                if (LevelInfo* level = Level(k)) level->Unlocked = 1;
            SaveLevels();
            Tips("关卡" + std::to_string(k) + "已解锁！");
        } else if (k == 99) {
            for (int id = 0; id <= LevelInfo::MaxLevelIndex; ++id)
                if (gc_.IsLevelLocked(id))
                    if (LevelInfo* level = Level(id)) level->Unlocked = 1;
            Tips("所有关卡已解锁！");
            SaveLevels();
        }
    } else if (n >= 200 && n <= 299) {
        const int k = n - 200;
        // The comparison is strict, here and in the loop below: MaxLevelIndex itself can be
        // unlocked by a code but not marked as passed. Level 0 is accepted, by "0200".
        if (k < LevelInfo::MaxLevelIndex) {
            if (LevelInfo* level = Level(k)) level->Passed = 1;
            SaveLevels();
            Tips("关卡" + std::to_string(k) + "已通关！");
        } else if (k == 99) {
            for (int id = 0; id < LevelInfo::MaxLevelIndex; ++id)
                if (LevelInfo* level = Level(id)) level->Passed = 1;
            Tips("所有关卡已通关！");
            SaveLevels();
        }
    } else {
        // Selectors that are not numbers read as 0 and also land here, where only an exact text
        // match counts.
        const auto item = std::find_if(std::begin(kItemRewards), std::end(kItemRewards),
                                       [&](const ItemReward& r) { return selector == r.selector; });
        if (item != std::end(kItemRewards)) GiveItem(item->id, item->count);
        else if (selector == "0001") GiveCoins(30000);
        else if (selector == "0005") GiveCoins(10000);
        else if (selector == "0006") GiveCoins(50000);
        else if (selector == "0002") GiveAdSkips(66);
        else if (selector == "0003") GiveAdSkips(100);
        else applied = false;
        if (auto* save = SaveLoadManager::Instance()) save->SavePackageItems();
    }
    HideVerifying();
    // Leaves before the code is recorded, so an unknown selector does not use it up.
    if (!applied) return false;
    gc_.CheckTasks(26);
    GameSettings::Get().UsedGameKey.push_back(selector + rest);
    GameSettings::SaveUsedGameKey();
    // Counted after the new code is added, so the third code already triggers this check.
    if (GameSettings::Get().UsedGameKey.size() >= 3) gc_.CheckTasks(31);
    return true;
}
