// The machine's choice of cell: its pass, its only cell, the scores it plays
// for in even and odd rounds, the look-ahead and the fair draw.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "scenes/ChessPictures.h"
#include "scenes/chess/ChessMachine.h"

using chesstest::BoardOf;

// In the two boards that differ only by round, (1,4) turns (1,3) and scores 2, so the even round
// takes it. The odd round takes (2,3), which turns nothing and has a free cell opposite the
// player's piece.
TEST(ChessMachineTest, ChoosesByTheRoundsScoreAndLooksOneMoveAhead) {
    struct Case {
        const char* what;
        chesstest::Rows board;
        int round;
        std::optional<ChessCell> cell;
    } cases[] = {
        {"no player piece: it passes", {"......", "..x...", "..xx..", "......", "......", "......"}, 2, std::nullopt},
        {"the second move: the diagonal centre cell", {"......", "......", "..o...", "......", "......", "......"}, 1,
         ChessCell{3, 3}},
        {"even round: the cell that turns the most", {"......", "......", ".x....", ".o....", "......", "......"}, 2,
         ChessCell{1, 4}},
        {"odd round: the least-turning cell that lies exposed",
         {"......", "......", ".x....", ".o....", "......", "......"}, 3, ChessCell{2, 3}},
        {"six equal cells: the one that leaves the player the weakest reply",
         {"......", "......", "......", "....o.", "x.....", ".....o"}, 2, ChessCell{5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a new generator with the same seed, so its result does not depend on
        // the cases before it.
        eng::RandomSource random(7);
        EXPECT_EQ(ChessMachine::ChooseCell(BoardOf(c.board), c.round, random), c.cell);
    }
}

// The candidate is placed for the machine before the replies are scored. At (3,2), a reply at
// (3,1) sandwiches it against (3,3): 1 + 1 = 2. With no legal reply the result is 0.
TEST(ChessMachineTest, TheLookAheadTakesThePlayersBestReplyToEachCandidate) {
    struct Case {
        const char* what;
        chesstest::Rows board;
        ChessCell candidate;
        int best;
    } cases[] = {
        {"a reply at (3,1) turns the candidate back", {"o.....", "......", "......", "...o..", "......", "......"},
         {3, 2}, 2},
        {"replies beside it turn nothing", {"o.....", "......", "......", "......", "......", "......"}, {3, 2}, 1},
        {"a corner with both neighbours taken leaves no reply",
         {".o....", "o.....", "......", "......", "......", "......"}, {0, 0}, 0},
        {"the opening: the player's only reply is the diagonal centre cell",
         {"......", "......", "......", "......", "......", "......"}, {2, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChessMachine::BestReplyScore(BoardOf(c.board), c.candidate), c.best);
    }
}

TEST(ChessMachineTest, EqualCandidatesAreDrawnWithEqualChance) {
    // One generator serves all draws, as a new one with this seed each time would repeat the same
    // draw.
    eng::RandomSource random(11);
    std::map<std::pair<int, int>, int> drawn;
    for (int i = 0; i < 400; ++i) {
        std::optional<ChessCell> c = ChessMachine::ChooseCell(ChessBoard{}, 1, random);
        ASSERT_TRUE(c);
        ++drawn[{c->x, c->y}];
    }
    ASSERT_EQ(drawn.size(), 4u) << "the four centre cells and nothing else";
    for (auto [cell, n] : drawn) {
        EXPECT_TRUE(ChessBoard::IsCentre(cell.first, cell.second));
        // An even draw gives about 100 per cell. The margin of 40 is over four standard
        // deviations, and the fixed seed makes the result repeatable.
        EXPECT_GT(n, 60) << cell.first << "," << cell.second;
    }
}
