#pragma once
// How a chess game ends, decided from the piece counts: the state line, the big
// messages shown one after the other, the coins paid and what the record and
// the tasks hear. The player wins with more pieces; on a draw the side that
// moved first loses. A win pays twice the bet, paid as the game ends, also
// when its messages are still to come.
#include <string>
#include <vector>

#include "data/ChessRecord.h"

struct ChessResult {
    struct Message {
        std::string text;
        float seconds;
    };

    bool won = false;
    std::string tipsText;
    std::vector<Message> messages;
    // The replay button shows as the last message begins, instead of when it ends.
    bool replayWithLastMessage = false;
    int coins = 0;

    static ChessResult Decide(int selfCount, int otherCount, bool playerFirst, int bet);

    // The record's counters, each stopping at the largest int.
    static void CountStart(ChessRecord& record);
    static void CountEnd(ChessRecord& record, bool won);
    // The task ids an ended game reports, from the record after it.
    static std::vector<int> TasksToReport(const ChessRecord& record);
};
