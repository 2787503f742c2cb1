/*
 * Chooses the machine's cell by narrowing a list in steps: the legal cells, those with the highest
 * or lowest score, those that leave the weakest reply, then a random draw. The given board is not
 * changed, so the caller has to place the returned cell itself.
 */
#include "scenes/chess/ChessMachine.h"

#include <algorithm>
#include <climits>

namespace {

// Small fixed lists: a board has at most cellCount cells to offer.
struct CellList {
    std::array<ChessCell, ChessBoard::cellCount> items{};
    int count = 0;
    void Add(ChessCell c) { items[count++] = c; }
    void Clear() { count = 0; }
};

}  // namespace

// Put, not Place, fills the cell, so player's pieces that a real placement would turn over still
// count as the player's in this estimate.
int ChessMachine::BestReplyScore(const ChessBoard& board, ChessCell candidate) {
    ChessBoard copy = board;
    copy.Put(candidate.x, candidate.y, ChessBoard::kMachine);
    int best = 0;
    for (int i = 0; i < ChessBoard::cellCount; ++i) {
        const ChessCell c = ChessBoard::CellOf(i);
        if (copy.IsLegalMove(c.x, c.y, ChessBoard::kPlayer))
            best = std::max(best, copy.MoveScore(c.x, c.y, ChessBoard::kPlayer));
    }
    return best;
}

std::optional<ChessCell> ChessMachine::ChooseCell(const ChessBoard& board, int curRound, eng::RandomSource& random) {
    // The legal cells in cell order, with the highest- and the lowest-scoring ones.
    CellList legal, highest, lowest;
    int high = INT_MIN, low = INT_MAX;
    for (int i = 0; i < ChessBoard::cellCount; ++i) {
        const ChessCell c = ChessBoard::CellOf(i);
        if (!board.IsLegalMove(c.x, c.y, ChessBoard::kMachine)) continue;
        legal.Add(c);
        const int score = board.MoveScore(c.x, c.y, ChessBoard::kMachine);
        // A new maximum empties the list before the cell is added, and a tie adds to it: scores 1,
        // 2, 2 leave the two cells with 2. The first legal cell enters both lists.
        if (score > high) highest.Clear(), high = score;
        if (score == high) highest.Add(c);
        if (score < low) lowest.Clear(), low = score;
        if (score == low) lowest.Add(c);
    }
    if (legal.count == 0) return std::nullopt;
    if (legal.count == 1) return legal.items[0];

    CellList candidates;
    if (curRound % 2 == 0) {
        candidates = highest;
    } else {
        for (int i = 0; i < lowest.count; ++i)
            if (board.IsExposedCell(lowest.items[i].x, lowest.items[i].y, ChessBoard::kMachine))
                candidates.Add(lowest.items[i]);
        // No lowest cell is exposed, so the whole list stays in play.
        if (candidates.count == 0) candidates = lowest;
    }
    if (candidates.count == 1) return candidates.items[0];

    // One move ahead: keep the candidates that leave the player the weakest best reply.
    CellList kept;
    int weakest = INT_MAX;
    for (int i = 0; i < candidates.count; ++i) {
        const int reply = BestReplyScore(board, candidates.items[i]);
        if (reply < weakest) kept.Clear(), weakest = reply;
        if (reply == weakest) kept.Add(candidates.items[i]);
    }
    // kept is never empty here, as the first reply is below INT_MAX. The generator is used only
    // when two or more candidates got this far.
    return kept.items[random.Range(0, kept.count)];
}
