// How a chess game ends: the counts and the first mover decide the texts, the
// coins, the record, the analytics label and the tasks reported.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "scenes/chess/ChessResult.h"

// Each row plays one game's end in order: Decide turns the piece counts into a result, CountEnd
// books it, and TasksToReport reads the booked record. On equal counts the side that moved first
// loses, so 18:18 is lost when the player opened and won when the machine did. A win gives coins
// of twice the bet (150 gives 300), while its message shows the bet itself.
TEST(ChessResultTest, CountsAndFirstMoverDecideTextsCoinsRecordAndReports) {
    using Messages = std::vector<std::pair<std::string, float>>;
    // In before and after, CountEnd leaves the first field alone, adds one to the second on a win
    // or to the third on a loss; the fourth is the win streak, which a loss sets to 0.
    struct Case {
        int self, other;
        bool playerFirst;
        ChessRecord before;
        bool won;
        const char* tips;
        Messages messages;
        bool replayWithLast;
        int coins;
        ChessRecord after;
        std::vector<int> tasks;
    } cases[] = {
        {20, 16, true, {1, 0, 0, 0}, true, "己方获胜", {{"己方获胜！金币 +150", 2.5f}}, false, 300, {1, 1, 0, 1}, {13}},
        {16, 20, false, {1, 0, 0, 0}, false, "对方获胜", {{"对方获胜", 2.5f}}, false, 0, {1, 0, 1, 0}, {}},
        {18, 18, true, {1, 0, 0, 0}, false, "平局先手输", {{"平局先手输", 2.5f}, {"对方获胜", 2}}, true, 0, {1, 0, 1, 0}, {}},
        {18, 18, false, {1, 0, 0, 0}, true, "平局先手输", {{"平局先手输", 1.5f}, {"己方获胜！金币 +150", 2.5f}}, false,
         300, {1, 1, 0, 1}, {13}},
        // A loss after a first win still reports 13; streaks of five and ten report 6 and 14.
        {3, 9, true, {8, 4, 3, 4}, false, "对方获胜", {{"对方获胜", 2.5f}}, false, 0, {8, 4, 4, 0}, {13}},
        {9, 3, true, {8, 4, 3, 4}, true, "己方获胜", {{"己方获胜！金币 +150", 2.5f}}, false, 300, {8, 5, 3, 5}, {6, 13}},
        {9, 3, false, {20, 9, 3, 9}, true, "己方获胜", {{"己方获胜！金币 +150", 2.5f}}, false, 300, {20, 10, 3, 10},
         {6, 14, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.self << ":" << c.other << (c.playerFirst ? " player first" : " machine first")
                                        << ", streak " << c.before.WinStreak);
        const ChessResult r = ChessResult::Decide(c.self, c.other, c.playerFirst, 150);
        EXPECT_EQ(r.won, c.won);
        EXPECT_EQ(r.tipsText, c.tips);
        // Has to stop here on a mismatch: the loop runs to the result's size and would read past
        // the end of a shorter expected list.
        ASSERT_EQ(r.messages.size(), c.messages.size());
        for (size_t i = 0; i < r.messages.size(); ++i) {
            EXPECT_EQ(r.messages[i].text, c.messages[i].first);
            EXPECT_EQ(r.messages[i].seconds, c.messages[i].second);
        }
        EXPECT_EQ(r.replayWithLastMessage, c.replayWithLast);
        EXPECT_EQ(r.coins, c.coins);
        ChessRecord record = c.before;
        ChessResult::CountEnd(record, r.won);
        EXPECT_EQ(record, c.after);
        // Needs the record after CountEnd: a streak of 4 becomes 5 there, which makes task 6 due.
        EXPECT_EQ(ChessResult::TasksToReport(record), c.tasks);
    }
}

TEST(ChessResultTest, ABetOfNothingWinsNothingAndShowsIt) {
    const ChessResult r = ChessResult::Decide(10, 2, true, 0);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.coins, 0);
    EXPECT_EQ(r.messages.at(0).text, "己方获胜！金币 +0");
}

// The counters hold at INT_MAX, where a plain increment would overflow a signed int. The later
// loss still sets the streak to 0.
TEST(ChessResultTest, TheRecordsCountersStopAtTheLargestInt) {
    ChessRecord record{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    ChessResult::CountStart(record);
    ChessResult::CountEnd(record, true);
    EXPECT_EQ(record, (ChessRecord{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
    ChessResult::CountEnd(record, false);
    EXPECT_EQ(record, (ChessRecord{INT_MAX, INT_MAX, INT_MAX, 0}));
}
