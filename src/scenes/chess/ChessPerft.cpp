/*
 * Walks the move tree to the given depth by recursion and sums the leaves, working on copies so
 * that sibling moves do not affect each other.
 */
#include "scenes/chess/ChessPerft.h"

namespace {

// The position after the side to move has placed (or passed).
ChessPosition After(ChessPosition p, const ChessBoard& board) {
    p.board = board;
    if (p.secondOfRound) p.board.ChangeOwners();
    p.toMove = -p.toMove;
    p.secondOfRound = !p.secondOfRound;
    return p;
}

}  // namespace

uint64_t CountPlacementSequences(const ChessPosition& from, int depth) {
    // The empty board gives 4 at depth 1 and still 4 at depth 2, as each opening has one answer.
    if (depth <= 0) return 1;
    uint64_t count = 0;
    bool moved = false;
    for (int i = 0; i < ChessBoard::cellCount; ++i) {
        const ChessCell c = ChessBoard::CellOf(i);
        if (!from.board.IsLegalMove(c.x, c.y, from.toMove)) continue;
        moved = true;
        ChessBoard next = from.board;
        next.Place(c.x, c.y, from.toMove);
        count += CountPlacementSequences(After(from, next), depth - 1);
    }
    if (!moved) count = CountPlacementSequences(After(from, from.board), depth - 1);
    return count;
}
