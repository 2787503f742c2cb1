// The chess rules, cell by cell: which cells are legal, what a placement turns
// over, how it scores, and the change of owners.
#include <gtest/gtest.h>

#include <vector>

#include "scenes/ChessPictures.h"

using chesstest::BoardOf;
using chesstest::Joined;
using chesstest::Picture;
using chesstest::Rows;

// The pictures cover three stages. With no piece played, the four centre cells are legal. With
// one, a centre cell is legal if it is not beside an opposing piece: after "o" at (2,2) the
// machine has only (3,3). From two pieces on, a cell must touch an opposing piece orthogonally.
TEST(ChessBoardTest, LegalCellsOfBothColoursOnEveryCell) {
    // The legal cells are marked "*" in the expected pictures.
    struct Case {
        const char* what;
        Rows board, player, machine;
    } cases[] = {
        {"empty: the centre square",
         {"......", "......", "......", "......", "......", "......"},
         {"......", "......", "..**..", "..**..", "......", "......"},
         {"......", "......", "..**..", "..**..", "......", "......"}},
        {"one piece: the second mover takes the diagonal centre cell",
         {"......", "......", "..o...", "......", "......", "......"},
         {"......", "......", "..o*..", "..**..", "......", "......"},
         {"......", "......", "..o...", "...*..", "......", "......"}},
        {"one machine piece on the other diagonal",
         {"......", "......", "...x..", "......", "......", "......"},
         {"......", "......", "...x..", "..*...", "......", "......"},
         {"......", "......", "..*x..", "..**..", "......", "......"}},
        {"two pieces: next to an opposing piece",
         {"......", "......", "..o...", "...x..", "......", "......"},
         {"......", "......", "..o*..", "..*x*.", "...*..", "......"},
         {"......", "..*...", ".*o*..", "..*x..", "......", "......"}},
        {"edges and corners: nothing beyond the board",
         {"x..x..", "......", "......", "o.....", "......", ".....o"},
         {"x**x*.", "*..*..", "......", "o.....", "......", ".....o"},
         {"x..x..", "......", "*.....", "o*....", "*....*", "....*o"}},
        {"next to an opposing piece, whether or not it turns anything; own pieces do not count",
         {"o.....", "x.....", "......", "....xo", "......", "......"},
         {"o.....", "x*....", "*...*.", "...*xo", "....*.", "......"},
         {"o*....", "x.....", ".....*", "....xo", ".....*", "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChessBoard b = BoardOf(c.board);
        // One picture per side compares all 36 cells at once, so a cell wrongly allowed shows up
        // as well as one wrongly refused.
        EXPECT_EQ(Picture(b, [&](int x, int y) { return b.IsLegalMove(x, y, ChessBoard::kPlayer); }), Joined(c.player));
        EXPECT_EQ(Picture(b, [&](int x, int y) { return b.IsLegalMove(x, y, ChessBoard::kMachine); }),
                  Joined(c.machine));
    }
}

TEST(ChessBoardTest, EveryCellAndDirectionTurnsExactlyASandwichedOpposingPiece) {
    // What a neighbouring cell holds, seen from the side that places. Off stands for a cell beyond
    // the edge, so that the edges run through the same loops as the inside.
    enum Content { Empty, Own, Opposing, Off };
    const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    int turned = 0;
    for (int i = 0; i < ChessBoard::cellCount; ++i) {
        const ChessCell at = ChessBoard::CellOf(i);
        for (const auto& s : steps) {
            // The middle cell is one step away and the far cell two steps in the same direction.
            // Either may lie outside the board, hence the checks on the next line before anything
            // is put there.
            const ChessCell mid{at.x + s[0], at.y + s[1]}, far{at.x + 2 * s[0], at.y + 2 * s[1]};
            const bool midOn = ChessBoard::OnBoard(mid.x, mid.y), farOn = ChessBoard::OnBoard(far.x, far.y);
            for (Content m : {Empty, Own, Opposing, Off})
                for (Content f : {Empty, Own, Opposing, Off}) {
                    // Off is kept only for a cell outside the board and the other contents only
                    // for one inside. With both cells on the board 9 combinations remain, with
                    // only the far one outside 3, and with both outside 1.
                    if ((m == Off) == midOn || (f == Off) == farOn) continue;  // a content this cell cannot have
                    SCOPED_TRACE(testing::Message() << "cell " << at.x << "," << at.y << " towards " << far.x
                                                    << "," << far.y << ", middle " << m << ", far " << f);
                    for (int colour : {ChessBoard::kPlayer, ChessBoard::kMachine}) {
                        ChessBoard b;
                        // Empty and Off put nothing, so a cell outside the board is never written
                        // to.
                        auto put = [&](ChessCell c, Content k) {
                            if (k == Own) b.Put(c.x, c.y, colour);
                            if (k == Opposing) b.Put(c.x, c.y, -colour);
                        };
                        put(mid, m);
                        put(far, f);
                        const int expected = m == Opposing && f == Own ? 1 : 0;
                        // The placing cell is still free at this point. The call has to leave the
                        // board as it was, because the placement below starts from the same board
                        // and still expects its piece to turn.
                        EXPECT_EQ(b.FlipBetween(at.x, at.y, far.x, far.y, colour), expected);

                        ChessBoard placed = b;
                        ChessTurns turns = placed.Place(at.x, at.y, colour);
                        ASSERT_EQ(turns.count, expected);
                        // The expected board is built with plain puts, which turn nothing, so
                        // comparing whole boards also catches a change in a cell that has nothing
                        // to do with this direction.
                        ChessBoard after = b;
                        after.Put(at.x, at.y, colour);
                        // The first item is looked at only when a turn is expected, since
                        // otherwise the list has no entry to compare.
                        if (expected) {
                            EXPECT_EQ(turns.items[0].turned, mid);
                            EXPECT_EQ(turns.items[0].far, far);
                            after.Put(mid.x, mid.y, colour);
                            ++turned;
                        }
                        EXPECT_EQ(placed, after) << "only the sandwiched piece changes";
                    }
                }
        }
    }
    // A far cell two steps away leaves 6 x 4 = 24 starting cells for each direction, and only one
    // combination of contents turns a piece there: 2 x 4 x 24 = 192. The total guards against
    // loops that skip cases and pass without checking anything.
    EXPECT_EQ(turned, 2 * 4 * 24) << "each colour and direction: the 24 cells with a far cell on the board";
}

// A turn needs exactly one opposing piece with an own piece right behind it, and each of the four
// directions counts by itself. In "ox*xo." both sides qualify, so the score is 1 + 2 = 3.
TEST(ChessBoardTest, MoveScoreIsOneForAFreeCellPlusOneForEachTurnedPiece) {
    // The scored cell is the "*", for the player.
    struct Case {
        const char* what;
        Rows board;
        int score;
    } cases[] = {
        {"occupied", {"......", "......", "..o...", "......", "......", "......"}, 0},
        {"free, nothing to turn", {"......", "......", "..*x..", "......", "......", "......"}, 1},
        {"two opposing pieces in a row stop the turn", {"......", "......", "..*xxo", "......", "......", "......"}, 1},
        {"an empty middle stops the turn", {"......", "......", "..*.o.", "......", "......", "......"}, 1},
        {"turns one", {"......", "......", "..*xo.", "......", "......", "......"}, 2},
        {"turns one, the other side's middle is free", {"......", "......", "o.*xo.", "......", "......", "......"}, 2},
        {"turns two", {"......", "......", "ox*xo.", "......", "......", "......"}, 3},
        {"turns three", {"..o...", "..x...", "ox*xo.", "......", "......", "......"}, 4},
        {"turns four", {"..o...", "..x...", "ox*xo.", "..x...", "..o...", "......"}, 5},
        {"a corner looks out of the board", {"*xo...", "x.....", "o.....", "......", "......", "......"}, 3},
        {"an edge looks out of the board", {"......", "......", "......", "......", "..o...", "oxx*xo"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChessBoard b = BoardOf(c.board);
        // Stays at -1 when the picture has no "*", which is so only in the occupied case.
        int x = -1, y = -1;
        for (int r = 0; r < ChessBoard::lineCount; ++r)
            for (int q = 0; q < ChessBoard::lineCount; ++q)
                if (c.board[r][q] == '*') x = q, y = r;
        // (2,2) is where the occupied case has its piece.
        if (x < 0) x = 2, y = 2;  // an occupied cell scores nothing
        EXPECT_EQ(b.MoveScore(x, y, ChessBoard::kPlayer), c.score);
        if (c.score > 0) {
            // The board above is const, so the placement is made on a second one built from the
            // same picture. A score of 3 means two turned pieces; the occupied case is left out,
            // as nothing may be placed there.
            EXPECT_EQ(BoardOf(c.board).Place(x, y, ChessBoard::kPlayer).count, c.score - 1)
                << "the score counts what a placement turns";
        }
    }
}

// Placing at (2,2) sandwiches (3,2) against (4,2). Once (3,2) has turned, (3,3) stands between it
// and (3,4), so a rule that spread from turned pieces would take (3,3) too.
TEST(ChessBoardTest, TurnedPiecesDoNotTurnTheirNeighbours) {
    ChessBoard b = BoardOf({"......", "......", "..*xo.", "...x..", "...o..", "......"});
    ChessTurns turns = b.Place(2, 2, ChessBoard::kPlayer);
    ASSERT_EQ(turns.count, 1);
    EXPECT_EQ(Picture(b), Joined({"......", "......", "..ooo.", "...x..", "...o..", "......"}))
        << "(3,2) turned; it does not go on to turn (3,3)";
    // Four pieces from the picture and the one placed. Turning a piece does not count as playing
    // it.
    EXPECT_EQ(b.played(), 5);
}

TEST(ChessBoardTest, TheChangeOfOwnersTurnsEveryPieceAndLeavesFreeCellsFree) {
    ChessBoard b = BoardOf({"o....x", "......", "..ox..", "..xo..", "......", "x....o"});
    b.ChangeOwners();
    EXPECT_EQ(Picture(b), Joined({"x....o", "......", "..xo..", "..ox..", "......", "o....x"}));
    EXPECT_EQ(b.played(), 8) << "nothing is played by the change";
    // The change is its own inverse, so a second one must restore the starting board.
    b.ChangeOwners();
    EXPECT_EQ(b, BoardOf({"o....x", "......", "..ox..", "..xo..", "......", "x....o"}));
}

TEST(ChessBoardTest, ExposedCellsLieBetweenAnOpposingPieceAndAFreeCell) {
    // "*" marks the cells that are exposed for the machine.
    const ChessBoard b = BoardOf({"o.....", "......", "..o...", "......", ".....o", "....oo"});
    // A machine piece on such a cell could be turned by the player's next placement: at (4,4) it
    // has a player piece at (5,4) and a free cell at (3,4). The test for a free cell keeps
    // occupied cells out of the picture.
    EXPECT_EQ(Picture(b, [&](int x, int y) { return b.At(x, y) == 0 && b.IsExposedCell(x, y, ChessBoard::kMachine); }),
              Joined({"o*....", "*.*...", ".*o*..", "..*..*", "....*o", "...*oo"}));
}

// Legality depends on the number of pieces played, so a put that counted a change of side would
// move the board past the second-move rule too early.
TEST(ChessBoardTest, APiecePutWithoutTurningCountsAsPlayedOnce) {
    ChessBoard b;
    b.Put(2, 2, ChessBoard::kMachine);
    EXPECT_EQ(b.played(), 1);
    b.Put(2, 2, ChessBoard::kPlayer);  // a piece changing side is not played again
    EXPECT_EQ(b.played(), 1);
    EXPECT_TRUE(b.IsLegalMove(3, 3, ChessBoard::kMachine)) << "the second-move rule now applies";
    // (2,3) is a centre cell but touches the player's piece at (2,2), which the second move must
    // not do.
    EXPECT_FALSE(b.IsLegalMove(2, 3, ChessBoard::kMachine));
}
