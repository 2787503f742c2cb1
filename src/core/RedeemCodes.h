#pragma once
// The redeem-code panel: the typed code is cleaned and checked on the device
// (length, the day's attempts, codes already used), verified by the server and,
// once accepted, turned into a reward by its first four characters. A code is
// remembered in UsedGameKey only after a reward branch applied it.
//
// Only the answer to the check now pending is honoured, and only when it names
// the code sent; the verifying panel hides on every outcome, and no answer within
// kAnswerSeconds of sending ends the check with "连接超时".
#include <optional>
#include <string>

class GameControl;

class RedeemCodes {
public:
    static constexpr size_t kCodeLength = 12;
    static constexpr size_t kMaxTypedLength = 64;  // longer typed text is malformed at once
    static constexpr float kAnswerSeconds = 5;
    static constexpr const char* kWaitName = "VerifyKeyWait";

    explicit RedeemCodes(GameControl& gc) : gc_(gc) {}

    std::optional<std::string> enteredGameKey;
    std::string rewardCode;
    std::string codeRest;

    void OnGameKeyInputEdit(const std::string& text) { enteredGameKey = text; }
    void OnGameKeyCompleteBtnClick();
    void CheckGameKey();
    bool NormalizeGameKey();
    void VerifyGameKeyWhenConnected();
    void SendVerifyGameKey();
    // The server's answers.
    void OnGameKeyVerified(const std::string& code);
    void OnGameKeyRejected();
    // Grants the reward of the selector and records the code; false (nothing
    // recorded) for a selector outside the table.
    bool ApplyRedeemCode(const std::string& selector, const std::string& rest);

    bool checkPending() const { return pending_; }

private:
    void EndCheck();
    void ShowRejection();
    void GiveItem(int id, int count);
    void GiveCoins(int amount);
    void GiveAdSkips(int count);

    GameControl& gc_;
    bool pending_ = false;
    std::string sentCode_;
    int checkNumber_ = 0;  // tells a stale answer timer from the current one
};
