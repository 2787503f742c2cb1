// The chess rules against a plain reference written here from the rule text,
// sharing no code with the game: counts of placement sequences from fixed
// positions, and seeded random games compared after every placement.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "scenes/ChessPictures.h"
#include "scenes/chess/ChessPerft.h"

namespace {

// ---------------------------------------------------------------- the reference

namespace reference {

// A game as the rules describe it: a 6 by 6 board of 0 (free), 1 and -1, the
// cells played so far, whose placement comes next, and whether the other side
// has already placed in this round.
struct Game {
    int cell[6][6] = {};  // [x][y]
    int played = 0;
    int mover = 1;
    bool halfRound = false;
};

bool Inside(int x, int y) { return 0 <= x && x < 6 && 0 <= y && y < 6; }

// The four orthogonal neighbours and the cells two steps away.
const int kDx[4] = {0, 0, -1, 1};
const int kDy[4] = {-1, 1, 0, 0};

// The opponent check runs before the stage is known, since two of the three stages need it. For a
// piece at (2,2), the other side's second move finds (3,2) and (2,3) beside it, which leaves
// (3,3).
bool Legal(const Game& g, int x, int y, int colour) {
    if (g.cell[x][y] != 0) return false;
    const bool centre = (x == 2 || x == 3) && (y == 2 || y == 3);
    bool besideOpponent = false;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + kDx[d], ny = y + kDy[d];
        if (Inside(nx, ny) && g.cell[nx][ny] == -colour) besideOpponent = true;
    }
    if (g.played == 0) return centre;
    if (g.played == 1) return centre && !besideOpponent;
    return besideOpponent;
}

// How many pieces a placement of colour at (x, y) sandwiches; turns them when asked.
int Sandwiched(Game& g, int x, int y, int colour, bool turn) {
    int n = 0;
    for (int d = 0; d < 4; ++d) {
        const int mx = x + kDx[d], my = y + kDy[d], fx = x + 2 * kDx[d], fy = y + 2 * kDy[d];
        // Checking the far cell is enough, because the middle one lies between two cells of the
        // board. The check has to come first so that no cell outside the array is read.
        if (!Inside(fx, fy) || g.cell[fx][fy] != colour || g.cell[mx][my] != -colour) continue;
        ++n;
        // Turning at once is harmless to the count, as each direction reads only its own two
        // cells.
        if (turn) g.cell[mx][my] = colour;
    }
    return n;
}

int Score(const Game& g, int x, int y, int colour) {
    if (g.cell[x][y] != 0) return 0;
    // The helper takes a game it may change, so a const game needs a copy even though nothing is
    // turned here.
    Game copy = g;
    return 1 + Sandwiched(copy, x, y, colour, false);
}

// Cells come row by row from the top. The random games pick by index from this list, so changing
// the order would change which games a seed plays.
std::vector<std::pair<int, int>> LegalCells(const Game& g, int colour) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (Legal(g, x, y, colour)) out.push_back({x, y});
    return out;
}

// The mover places at (x, y), or passes with x < 0; the round's second move turns every piece.
void Move(Game& g, int x, int y) {
    if (x >= 0) {
        g.cell[x][y] = g.mover;
        ++g.played;
        Sandwiched(g, x, y, g.mover, true);
    }
    // The flag still tells which half this move was, so it is toggled only afterwards. A pass also
    // ends its half, and the change of owners follows it just the same.
    if (g.halfRound)
        for (auto& column : g.cell)
            for (int& v : column) v = -v;
    g.halfRound = !g.halfRound;
    g.mover = -g.mover;
}

// Counts the sequences of a given length by trying each legal cell on a copy. A side without a
// legal cell passes, and that pass uses up one level of depth as a single continuation.
uint64_t Count(const Game& g, int depth) {
    if (depth == 0) return 1;
    const auto cells = LegalCells(g, g.mover);
    if (cells.empty()) {
        Game next = g;
        Move(next, -1, -1);
        return Count(next, depth - 1);
    }
    uint64_t n = 0;
    for (auto [x, y] : cells) {
        Game next = g;
        Move(next, x, y);
        n += Count(next, depth - 1);
    }
    return n;
}

// Pieces in the picture count as played, so a position with two or more is past the opening rules.
// Rows are indexed by y first, the cell array by x first.
Game FromRows(const chesstest::Rows& rows, int mover, bool halfRound) {
    Game g;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const char m = rows[y][x];
            g.cell[x][y] = m == 'o' ? 1 : m == 'x' ? -1 : 0;
            if (g.cell[x][y] != 0) ++g.played;
        }
    g.mover = mover;
    g.halfRound = halfRound;
    return g;
}

}  // namespace reference

// ---------------------------------------------------------------- the counts

struct PerftCase {
    const char* what;
    chesstest::Rows board;
    int mover;
    bool secondOfRound;
    // The first entry is always 1, the empty sequence. The length of the list sets how deep the
    // case is searched.
    std::vector<uint64_t> counts;  // depth 0, 1, 2, ...
};

// The low counts can be checked by hand. From the empty board, 4 centre cells each leave one
// diagonal reply, giving 4 again; the next piece then has 4 free neighbours to choose from, giving
// 16. In the last case the player's pass gives 1, and the machine then has the 7 free cells around
// the three pieces.
const PerftCase kPerft[] = {
    {"empty board, the player first",
     {"......", "......", "......", "......", "......", "......"}, 1, false,
     {1, 4, 4, 16, 96, 472, 3512, 22480, 173360}},
    {"empty board, the machine first",
     {"......", "......", "......", "......", "......", "......"}, -1, false,
     {1, 4, 4, 16, 96, 472, 3512, 22480, 173360}},
    {"the third round begins",
     {"......", "......", "..xo..", "..ox..", "......", "......"}, 1, false,
     {1, 4, 28, 160, 1124, 6548, 55596, 423520, 3311244}},
    {"the machine ends a round",
     {"......", "......", "..ox..", "..x...", "......", "......"}, -1, true,
     {1, 2, 2, 16, 112, 556, 1984, 19100, 167088}},
    {"pieces in the corners, the player ends a round",
     {"x....o", "......", "......", "......", "......", "o....x"}, 1, true,
     {1, 4, 12, 92, 600, 3736, 19008, 173088, 1403424}},
    {"the player has no opposing piece and passes",
     {"......", "..o...", "..oo..", "......", "......", "......"}, 1, false,
     {1, 1, 7, 42, 214, 800, 7052, 55884, 347030}},
};

}  // namespace

TEST(ChessPerftTest, PlacementSequenceCountsAgreeWithTheReferenceAndTheTable) {
    for (const PerftCase& c : kPerft) {
        SCOPED_TRACE(c.what);
        // The same picture feeds both sides, so a difference in the counts comes from the rules
        // and not from the starting position.
        const ChessPosition position{chesstest::BoardOf(c.board), c.mover, c.secondOfRound};
        const reference::Game game = reference::FromRows(c.board, c.mover, c.secondOfRound);
        for (int depth = 0; depth < static_cast<int>(c.counts.size()); ++depth) {
            const uint64_t engine = CountPlacementSequences(position, depth);
            EXPECT_EQ(engine, reference::Count(game, depth)) << "depth " << depth;
            // The fixed numbers catch a change that alters the game's rules and the reference in
            // the same way, which comparing the two could not show.
            EXPECT_EQ(engine, c.counts[depth]) << "depth " << depth;
        }
    }
}

TEST(ChessPerftTest, SeededGamesAgreeWithTheReferenceAfterEveryPlacement) {
    // One generator runs through all the games, so each game depends on the draws of those before
    // it and a failing game is reached by running from the first.
    eng::RandomSource random(20240601);
    for (int gameNo = 0; gameNo < 200; ++gameNo) {
        SCOPED_TRACE(testing::Message() << "game " << gameNo);
        // The sides take turns at opening, so both are tested as first and as second mover.
        const int first = gameNo % 2 == 0 ? ChessBoard::kPlayer : ChessBoard::kMachine;
        ChessBoard board;
        reference::Game game;
        game.mover = first;
        // A pass uses up a move as well, so a game ends after 36 moves whether or not the board is
        // full.
        for (int move = 0; move < ChessBoard::cellCount; ++move) {
            const auto cells = reference::LegalCells(game, game.mover);
            // The board's legal cells and scores for both colours, cell by cell.
            for (int colour : {1, -1})
                for (int y = 0; y < 6; ++y)
                    for (int x = 0; x < 6; ++x) {
                        ASSERT_EQ(board.IsLegalMove(x, y, colour), reference::Legal(game, x, y, colour))
                            << "move " << move << " cell " << x << "," << y << " colour " << colour;
                        ASSERT_EQ(board.MoveScore(x, y, colour), reference::Score(game, x, y, colour))
                            << "move " << move << " cell " << x << "," << y << " colour " << colour;
                    }
            if (cells.empty()) {
                // Only the reference keeps track of whose move it is, so a pass has no counterpart
                // call on the board.
                reference::Move(game, -1, -1);
            } else {
                auto [x, y] = cells[random.Range(0, static_cast<int>(cells.size()))];
                // The board must be played first: the reference's move hands the turn to the other
                // side, and the mover read here would then be the wrong colour.
                board.Place(x, y, game.mover);
                reference::Move(game, x, y);
            }
            // Odd moves end a round. The reference changes the owners inside its own move, while
            // the board needs a separate call, also after a pass, before the two can be compared.
            if (move % 2 == 1) board.ChangeOwners();
            // The first difference ends the test, since every later move would start from boards
            // that no longer match.
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) ASSERT_EQ(board.At(x, y), game.cell[x][y]) << "after move " << move;
            ASSERT_EQ(board.played(), game.played);
        }
    }
}
