/*
 * Turns the final counts into texts, messages and coins, and keeps the record's counters. EndGame
 * calls Decide, then CountEnd, then TasksToReport, which relies on the counters already including
 * the ended game.
 */
#include "scenes/chess/ChessResult.h"

#include "engine/math/Saturate.h"

namespace {

constexpr const char* kDrawText = "平局先手输";
constexpr const char* kLostText = "对方获胜";

std::string WonText(int bet) { return "己方获胜！金币 +" + std::to_string(bet); }

}  // namespace

ChessResult ChessResult::Decide(int selfCount, int otherCount, bool playerFirst, int bet) {
    ChessResult r;
    if (selfCount > otherCount) {
        r.won = true;
        r.tipsText = "己方获胜";
        r.messages = {{WonText(bet), 2.5f}};
    } else if (selfCount < otherCount) {
        r.tipsText = kLostText;
        r.messages = {{kLostText, 2.5f}};
    } else if (playerFirst) {
        r.tipsText = kDrawText;
        r.messages = {{kDrawText, 2.5f}, {kLostText, 2}};
        r.replayWithLastMessage = true;
    } else {
        r.won = true;
        r.tipsText = kDrawText;
        r.messages = {{kDrawText, 1.5f}, {WonText(bet), 2.5f}};
    }
    // The bet was taken at the start, so a bet of 10 pays 20 and leaves the player 10 ahead, the
    // number in WonText.
    if (r.won) r.coins = eng::MulClamped(2, bet);
    return r;
}

void ChessResult::CountStart(ChessRecord& record) { record.Started = eng::AddClamped(record.Started, 1); }

void ChessResult::CountEnd(ChessRecord& record, bool won) {
    if (won) {
        record.Wins = eng::AddClamped(record.Wins, 1);
        record.WinStreak = eng::AddClamped(record.WinStreak, 1);
    } else {
        record.Losses = eng::AddClamped(record.Losses, 1);
        record.WinStreak = 0;
    }
}

// A fifth win in a row reports 6, a tenth both 6 and 14. A loss does not lower Wins, so 13 is
// reported after lost games too.
std::vector<int> ChessResult::TasksToReport(const ChessRecord& record) {
    std::vector<int> ids;
    if (record.WinStreak > 4) ids.push_back(6);
    if (record.WinStreak > 9) ids.push_back(14);
    if (record.Wins > 0) ids.push_back(13);
    return ids;
}
